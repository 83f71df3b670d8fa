#pragma once

#include "engine/Scene.h"

namespace scenes {

// Every scene of the game, in the build order of game/shell/SceneNames.h.
engine::SceneList buildList();

}  // namespace scenes
