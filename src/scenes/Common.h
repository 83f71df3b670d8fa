#pragma once

#include <string>

#include "engine/World.h"

namespace scenes {

// The camera every scene draws its world through, fitted to 16:10.
engine::GameObject& addMainCamera(engine::World& world);
// The scene's user-interface root, named "Canvas".
engine::GameObject& addCanvas(engine::World& world);

}  // namespace scenes
