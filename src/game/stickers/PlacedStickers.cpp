#include "game/stickers/PlacedStickers.h"

#include "engine/World.h"

namespace placedStickers {

// The world's search already leaves out what is marked to go at the frame's end.
std::vector<engine::GameObject*> all(engine::World& world) { return world.findWithTag(kTag); }

void removeAll(engine::World& world) {
    for (engine::GameObject* o : all(world)) {
        o->setActive(false);
        world.destroy(*o);
    }
}

}  // namespace placedStickers
