#pragma once

#include "engine/Scene.h"

namespace scenes {

// Every scene of the game, in the build order of game/common/SceneNames.h.
engine::SceneList buildList();
// The children's picker, which comes after them.
int childPickerIndex();

}  // namespace scenes
