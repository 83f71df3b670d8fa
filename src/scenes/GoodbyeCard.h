#pragma once

#include "engine/World.h"

class LevelManager;

namespace scenes {

// The card that says goodbye kindly once the day's play time is up, with the
// mascot, a way on to the children's picker or the menu, and a lock for a
// grown-up who lets the child play on. Add it after everything it must cover.
void addGoodbyeCard(engine::World& w, engine::GameObject& canvas, LevelManager& levels,
                    bool guardsQuiz);

}  // namespace scenes
