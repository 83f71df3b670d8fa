#pragma once

#include "engine/Math.h"
#include "engine/World.h"

namespace scenes {

// The button that opens the children's picker, showing the monster and the
// colour of the child who plays now.
void addChildButton(engine::World& world, engine::GameObject& canvas, engine::Vec2 at);

}  // namespace scenes
