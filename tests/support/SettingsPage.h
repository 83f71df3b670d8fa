#pragma once

#include <string>

#include "support/GrownUpCheck.h"

namespace testing_support {

// Past the grown-ups' lock of the scene and its check: where the scene has the
// grown-ups' corner, it opens first, and its "Settings" button opens the
// settings page over it.
template <class Game>
void openSettingsPage(Game& game) {
    game.run("press GentleMode.openGrownUps");
    answerGrownUpCheck(game, true);
    game.run("frames 1");
    if (game.say("shown GrownUpsCorner.cornerPanel") != "ok true") return;
    if (game.say("press ParentSettings.open").rfind("ok", 0) != 0)
        game.run("press GrownUpsCorner.openSettings");
    game.run("frames 1");
}

}  // namespace testing_support
