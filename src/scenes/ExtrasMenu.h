#pragma once

#include "engine/Math.h"
#include "engine/World.h"

class LevelManager;
class additionalFeaturesManager;
class marketingManager;

// The main menu's extras menu, for the main menu's builder.
namespace scenes {

// The extras button at `at` on the canvas. Build it among the menu's controls.
additionalFeaturesManager& addExtrasButton(engine::World& world, engine::GameObject& canvas,
                                           engine::Vec2 at);

// The hidden extras menu, which slides in from the right edge over a dark
// backdrop: how to play, settings and more games. A tap on the backdrop, the
// menu's close control or the back key slides it out again. Build it after
// the panels its items open.
void addExtrasMenu(engine::World& world, engine::GameObject& canvas,
                   additionalFeaturesManager& extras, LevelManager& levels,
                   marketingManager& market);

}  // namespace scenes
