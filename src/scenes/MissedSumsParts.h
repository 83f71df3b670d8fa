#pragma once

#include "engine/World.h"

class MistakeBook;

namespace scenes {

// On the results screen: a card listing the sums the quiz missed at the first try, each
// with its right answer, and the control that starts a quiz of the child's missed sums.
MistakeBook& addMissedSums(engine::World& world, engine::GameObject& canvas);

}  // namespace scenes
