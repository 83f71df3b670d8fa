#include <gtest/gtest.h>

#include <string>

#include "engine/Input.h"
#include "game/shell/PlaySession.h"

using testing_support::PlaySession;

namespace {

void pressKey(PlaySession& game, engine::Key key) {
    engine::InputEvent e;
    e.kind = engine::InputEvent::Kind::KeyDown;
    e.key = key;
    game.world().queueInput(e);
    game.run("frames 1");
}

}  // namespace

TEST(BackKey, ClosesTheOpenPanelFirstThenStaysOnTheMainMenu) {
    for (engine::Key key : {engine::Key::Escape, engine::Key::Back}) {
        PlaySession game;
        game.run("frames 1");
        game.run("press LevelManager.settingsMenu");
        ASSERT_EQ(game.value("shown LevelManager.settingsMenuObj"), "true");
        pressKey(game, key);
        EXPECT_EQ(game.value("shown LevelManager.settingsMenuObj"), "false");
        pressKey(game, key);
        pressKey(game, key);
        EXPECT_EQ(game.value("scene"), "0 aa_Main Menu") << "the back key never leaves the game";
    }
}

TEST(BackKey, GoesHomeFromEveryOtherScene) {
    for (const char* scene : {"ab_TypeTable", "ac_diffuculty", "ad_AddSub", "ae_Results",
                              "af_competitionMode", "Settings"}) {
        SCOPED_TRACE(scene);
        PlaySession game;
        game.run(std::string("load ") + scene);
        game.run("frames 2");
        pressKey(game, engine::Key::Escape);
        game.run("frames 1");
        EXPECT_EQ(game.value("scene"), "0 aa_Main Menu");
    }
}
