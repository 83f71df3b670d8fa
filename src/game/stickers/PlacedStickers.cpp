#include "game/stickers/PlacedStickers.h"

#include "engine/World.h"

namespace placedStickers {

namespace {

bool isPlacedSticker(const engine::GameObject* o) {
    return o->tag == kTag && !o->markedForDestroy();
}

}  // namespace

// The world's search already leaves out what is marked to go at the frame's end.
std::vector<engine::GameObject*> all(engine::World& world) { return world.findWithTag(kTag); }

int topSticker(const engine::GameObject& parent, const engine::GameObject* except) {
    const auto& kids = parent.children();
    for (int i = static_cast<int>(kids.size()) - 1; i >= 0; --i)
        if (kids[static_cast<std::size_t>(i)] != except &&
            isPlacedSticker(kids[static_cast<std::size_t>(i)]))
            return i;
    return -1;
}

void putOnTop(engine::GameObject& sticker) {
    engine::GameObject* parent = sticker.parent();
    if (!parent) return;
    const int top = topSticker(*parent, &sticker);
    if (top > sticker.siblingIndex()) sticker.setSiblingIndex(top);
}

void removeAll(engine::World& world) {
    for (engine::GameObject* o : all(world)) {
        o->setActive(false);
        world.destroy(*o);
    }
}

}  // namespace placedStickers
