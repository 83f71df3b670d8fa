#pragma once

#include "engine/World.h"

class LevelManager;

namespace scenes {

// The menu's statistics panel, hidden: the calendar page with its month
// controls, the overall-results page with the ways to the report card and
// the table picker, and the two page buttons.
void addStatistics(engine::World& world, engine::GameObject& canvas, LevelManager& levels);

}  // namespace scenes
