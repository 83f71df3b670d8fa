#include "game/stickers/PlacedStickers.h"

#include "engine/World.h"

namespace placedStickers {

std::vector<engine::GameObject*> all(engine::World& world) {
    std::vector<engine::GameObject*> out;
    for (engine::GameObject* o : world.findWithTag(kTag))
        if (!o->markedForDestroy()) out.push_back(o);
    return out;
}

void removeAll(engine::World& world) {
    for (engine::GameObject* o : all(world)) {
        o->setActive(false);
        world.destroy(*o);
    }
}

}  // namespace placedStickers
