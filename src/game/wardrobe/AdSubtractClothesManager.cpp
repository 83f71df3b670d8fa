#include "game/wardrobe/AdSubtractClothesManager.h"

#include "engine/Random.h"
#include "engine/World.h"

namespace {

// Shows the pack's object `chosen` and hides the other two.
void showOne(const std::array<engine::Ref<engine::GameObject>, 3>& pack, int chosen) {
    for (std::size_t i = 0; i < pack.size(); ++i)
        if (engine::GameObject* o = pack[i].get()) o->setActive(static_cast<int>(i) == chosen);
}

}  // namespace

void AdSubtractClothesManager::onCreate() { figures.dressAll(world()); }

void AdSubtractClothesManager::onFirstFrame() {
    const int a = world().random().range(0, 2);
    const int b = world().random().range(0, 2);
    showOne(MonstersPackOne, a);
    showOne(MonstersPackTwo, b);
}

void AdSubtractClothesManager::describe(engine::Describer& d) {
    figures.describe(d);
    d.field("MonstersPackOne", MonstersPackOne);
    d.field("MonstersPackTwo", MonstersPackTwo);
}
