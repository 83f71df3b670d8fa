#include "game/wardrobe/competitionClothesManager.h"

void competitionClothesManager::onFirstFrame() { setClothes(); }

void competitionClothesManager::setClothes() { figures.dressAll(world()); }

void competitionClothesManager::describe(engine::Describer& d) {
    d.op("setClothes", &competitionClothesManager::setClothes);
    figures.describe(d);
}
