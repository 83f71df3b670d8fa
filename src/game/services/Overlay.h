#pragma once

#include <string>

#include "engine/Math.h"
#include "engine/Ui.h"
#include "engine/World.h"
#include "game/services/GrownUpCheck.h"

// The pieces of a full-screen card that one of the game's services lays over the
// game: the house-ad card, the rate prompt's dialog and their grown-ups' check.
namespace game::overlay {

// A canvas of its own over the whole screen, drawn above the game's.
engine::GameObject& root(engine::World& world, std::string name, int sortOrder);
// An element with a rectangle, placed relative to its parent's centre.
engine::GameObject& element(engine::World& world, engine::GameObject& parent, std::string name,
                            engine::Vec2 at, engine::Vec2 size);
engine::Image& picture(engine::GameObject& object, const std::string& sprite);
// A label in a box `ems` text sizes wide and one line high.
engine::Text& label(engine::World& world, engine::GameObject& parent, std::string name,
                    std::string text, engine::Vec2 at, float size, float ems);

}  // namespace game::overlay
