#pragma once

#include <vector>

#include "engine/Math.h"

namespace engine {
class GameObject;
}  // namespace engine

// The part of the sticker book's page a finger can reach: the screen, less
// the tray and the controls drawn over the stickers. A sticker is kept whole
// inside it, and a new one is given a free place in it.
namespace pageArea {

// A rectangle in the canvas's units, y up.
struct Box {
    engine::Vec2 min;
    engine::Vec2 max;
};

// The rectangle an element covers, in the units of `canvas` (an ancestor).
Box boxOf(const engine::GameObject& element, const engine::GameObject& canvas);

// The nearest centre to `at` where a sticker of half size `half` lies whole
// inside `page` and over none of `covered`; touching an edge is allowed. Where
// no such centre exists, the nearest one inside `page`.
engine::Vec2 nearestFree(engine::Vec2 at, engine::Vec2 half, const Box& page,
                         const std::vector<Box>& covered);

// A centre for a new sticker of half size `half`, as near `start` as can be,
// where it lies whole inside `page`, over none of `covered` and over none of
// `others` (the stickers already there). On a page with no room left, the
// place where it covers the others least. The same page always gives the
// same place.
engine::Vec2 freePlace(engine::Vec2 start, engine::Vec2 half, const Box& page,
                       const std::vector<Box>& covered, const std::vector<Box>& others);

}  // namespace pageArea
