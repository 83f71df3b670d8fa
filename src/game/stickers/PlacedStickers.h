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
// Puts a placed sticker over every other placed sticker (and under the
// book's controls and whatever opens over the book).
void putOnTop(engine::GameObject& sticker);
// The sibling index of the top-most placed sticker under `parent` other than
// `except`, or -1.
int topSticker(const engine::GameObject& parent, const engine::GameObject* except);
// Hides every placed sticker at once; they are destroyed at the end of the
// frame. What they hold must be saved already (`saveAndLoadManager::clearPage`).
void removeAll(engine::World& world);

}  // namespace placedStickers
