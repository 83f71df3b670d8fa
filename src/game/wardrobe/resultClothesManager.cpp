#include "game/wardrobe/resultClothesManager.h"

void resultClothesManager::onFirstFrame() { figures.dressAll(world()); }

void resultClothesManager::describe(engine::Describer& d) { figures.describe(d); }
