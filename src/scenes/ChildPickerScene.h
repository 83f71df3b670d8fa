#pragma once

#include <string>

#include "engine/Math.h"
#include "engine/Ui.h"
#include "engine/World.h"
#include "game/services/Profiles.h"

namespace scenes {

// The button that opens the children's picker, showing the monster and the
// colour of the child who plays now.
void addChildButton(engine::World& world, engine::GameObject& canvas, engine::Vec2 at);

// A child's monster on the child's colour, `size` big; `playing` gives the monster the
// chosen look. The caller binds its calls.
engine::Button& childTile(engine::World& world, engine::GameObject& parent, std::string name,
                          const game::ChildProfile& child, bool playing, engine::Vec2 at,
                          engine::Vec2 size);

}  // namespace scenes
