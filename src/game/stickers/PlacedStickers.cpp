#include "game/stickers/PlacedStickers.h"

#include "engine/World.h"
#include "game/stickers/StickerPositionManager.h"

namespace placedStickers {

// The world's search already leaves out what is marked to go at the frame's end.
std::vector<engine::GameObject*> all(engine::World& world) { return world.findWithTag(kTag); }

void removeAll(engine::World& world) {
    // The order of a drop a moment ago is written while the stickers are here.
    if (auto* order = world.findComponent<StickerPositionManager>(true)) order->keepStackingOrder();
    for (engine::GameObject* o : all(world)) {
        o->setActive(false);
        world.destroy(*o);
    }
}

}  // namespace placedStickers
