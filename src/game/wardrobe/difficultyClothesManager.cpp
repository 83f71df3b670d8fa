#include "game/wardrobe/difficultyClothesManager.h"

void difficultyClothesManager::onFirstFrame() { figures.dressAll(world()); }

void difficultyClothesManager::describe(engine::Describer& d) { figures.describe(d); }
