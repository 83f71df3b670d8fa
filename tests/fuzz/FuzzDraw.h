#pragma once

#include "engine/World.h"

namespace fuzz {

// Draws the world as the window does, with the game's own renderer into SDL's
// offscreen driver, so that what a damaged store holds (a label of 20,000
// letters, a sticker at a NaN position, a name that looks like a path) reaches
// the drawing code too. One window serves every input; with no window at all
// it draws nothing.
void drawFrame(engine::World& world);

}  // namespace fuzz
