#pragma once

#include "engine/World.h"

class LevelManager;
class marketingManager;

namespace scenes {

// The grown-ups' settings page over the whole canvas, with its letter pad for
// the child's name and its second question before a child's progress is
// forgotten, each above the one before so that back closes the top one first.
// It opens with `ParentSettings.open`. Add it after the panels it must cover. Gives the
// scene's panel about our other game, which the page opens too.
marketingManager& addParentSettings(engine::World& w, engine::GameObject& canvas,
                                    LevelManager& levels);

}  // namespace scenes
