#pragma once

#include "engine/World.h"

namespace game {

// Tells the world about the game's class-wide fields, so that the driver and
// the inspector can read them whichever scene is loaded, and the game can
// start them afresh (`World::resetStatics`) as it does for another child.
void registerStatics(engine::World& world);

// Puts the game's class-wide fields back to their values at program start, as
// a fresh run of the game has them. The kept instances are not among them:
// each clears its own when its object is destroyed.
void resetStatics();

}  // namespace game
