#pragma once

#include "engine/World.h"

namespace game {

// Tells the world about the game's class-wide fields, so that the driver and
// the inspector can read them whichever scene is loaded.
void registerStatics(engine::World& world);

}  // namespace game
