#include "game/wardrobe/levelClothesManager.h"

void levelClothesManager::onFirstFrame() { figures.dressAll(world()); }

void levelClothesManager::describe(engine::Describer& d) { figures.describe(d); }
