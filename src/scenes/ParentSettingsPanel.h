#pragma once

#include "engine/World.h"

class LevelManager;

namespace scenes {

// The grown-ups' settings page over the whole canvas, with its letter pad for
// the child's name and its second question before a child's progress is
// forgotten, each above the one before so that back closes the top one first.
// It opens with `ParentSettings.open`. Add it after the panels it must cover.
void addParentSettings(engine::World& w, engine::GameObject& canvas, LevelManager& levels);

}  // namespace scenes
