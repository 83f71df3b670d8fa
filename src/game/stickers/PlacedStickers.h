#pragma once

#include <string_view>
#include <vector>

namespace engine {
class GameObject;
class World;
}  // namespace engine

// The stickers lying on the sticker book's open page: the active objects
// tagged "stickers", children of "Canvas". The templates they are made from
// carry the tag too but lie hidden, so they are never among them.
namespace placedStickers {

inline constexpr std::string_view kTag = "stickers";

// In drawing order, the one on top last.
std::vector<engine::GameObject*> all(engine::World& world);
// Hides every placed sticker at once; they are destroyed at the end of the
// frame. What they hold is already saved, the order a drop has just made too.
void removeAll(engine::World& world);

}  // namespace placedStickers
