#pragma once

#include "engine/Math.h"
#include "engine/World.h"

class LevelManager;
class marketingManager;

namespace scenes {

// The lock on `lockParent` at `lockAt` that opens the grown-ups' check, and
// the panel with the gentle-mode and calm-motion switches it opens, over the
// whole canvas. Add it after the panels it must cover. Gives the scene's panel about our
// other game.
marketingManager& addGrownUpsCorner(engine::World& w, engine::GameObject& canvas,
                                    engine::GameObject& lockParent, engine::Vec2 lockAt,
                                    LevelManager& levels);

}  // namespace scenes
