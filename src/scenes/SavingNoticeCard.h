#pragma once

#include "engine/World.h"

namespace scenes {

// The notice that progress cannot be saved right now, with its hidden card on a canvas of its
// own above every scene. Made once a run: a later scene finds it already there.
void addSavingNotice(engine::World& world);

}  // namespace scenes
