#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/Input.h"
#include "game/services/InGameRatePrompt.h"
#include "game/shell/PlaySession.h"
#include "support/GameWorld.h"
#include "support/GrownUpCheck.h"
#include "support/SettingsPage.h"

using testing_support::GameWorld;
using testing_support::PlaySession;

namespace {

template <class Game>
void pressKey(Game& game, engine::Key key = engine::Key::Escape) {
    engine::InputEvent e;
    e.kind = engine::InputEvent::Kind::KeyDown;
    e.key = key;
    game.world().queueInput(e);
    game.run("frames 1");
}

bool shown(GameWorld& game, const std::string& ref) {
    const std::string a = game.say("shown " + ref);
    return a == "ok true";
}

// Starts the ads on the menu, and lets the rate prompt's conditions hold.
void toResults(GameWorld& game) {
    using game::InGameRatePrompt;
    const auto today = InGameRatePrompt::dayNumber(game.clock().now());
    game.rateStore().setInt(InGameRatePrompt::kFirstDay, today - 10);
    game.rateStore().setInt(InGameRatePrompt::kFinishedQuizzes, 10);
    game.run("wait 0.6");
    game.run("frames 2");
    game.finishQuiz(9, 10);
    game.run("wait 2");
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

// Each panel of the menu closes on back the way its own close control closes
// it: whatever the control tidies away goes too, and the menu works again.
TEST(BackKey, ClosesAMenuPanelAsItsCloseControlDoes) {
    struct Case {
        const char* name;
        const char* open;
        std::vector<const char*> gone;
    };
    for (const Case& c :
         {Case{"my progress",
               "call LevelManager.calendarScreen",
               {"LevelManager.calandarScreen", "LevelManager.overResultsButton",
                "LevelManager.trackRecordButton", "LevelManager.theBlackBackGround"}},
          Case{"how to play", "press LevelManager.tutorialDetails", {"LevelManager.tutorialObj"}},
          Case{"settings", "press LevelManager.settingsMenu", {"LevelManager.settingsMenuObj"}}}) {
        SCOPED_TRACE(c.name);
        GameWorld game;
        game.run("frames 1");
        game.run(c.open);
        EXPECT_TRUE(shown(game, c.gone.front()));
        pressKey(game);
        for (const char* ref : c.gone) EXPECT_FALSE(shown(game, ref)) << ref;
        EXPECT_EQ(game.value("scene"), "0 aa_Main Menu");
        game.run("press LevelManager.mathSignSelection 1");  // the menu takes taps again
    }
}

// Two panels open, one over the other: back closes the top one only.
TEST(BackKey, ClosesOnlyTheTopPanel) {
    GameWorld game;
    game.run("frames 1");
    game.run("press LevelManager.settingsMenu");
    testing_support::openSettingsPage(game);
    game.run("press ParentSettings.otherGame");
    pressKey(game);
    EXPECT_FALSE(shown(game, "marketingManager.downloadGameScreen"));
    EXPECT_TRUE(shown(game, "ParentSettings.settingsPanel"));
    pressKey(game);
    EXPECT_FALSE(shown(game, "ParentSettings.settingsPanel"));
    EXPECT_TRUE(shown(game, "LevelManager.settingsMenuObj"));
}

// The rate prompt's grown-ups' check and its question close on back, and the
// results stay on screen under them.
TEST(BackKey, ClosesTheRatePromptsCheckAndItsQuestion) {
    for (bool passCheck : {false, true}) {
        SCOPED_TRACE(passCheck ? "the question" : "the check");
        GameWorld game;
        toResults(game);
        ASSERT_TRUE(game.ratePrompt().showing());
        ASSERT_TRUE(shown(game, "name:Grown-up Check"));
        if (passCheck) {
            testing_support::answerGrownUpCheck(game, true);
            game.run("frames 1");
            ASSERT_TRUE(shown(game, "name:Rate Prompt"));
        }
        game.log();
        pressKey(game);
        game.run("frames 1");
        EXPECT_FALSE(game.ratePrompt().showing());
        EXPECT_FALSE(shown(game, "name:Grown-up Check"));
        EXPECT_FALSE(shown(game, "name:Rate Prompt"));
        EXPECT_EQ(game.log(), std::vector<std::string>{"rate prompt: closed (not now)"});
        EXPECT_EQ(game.value("scene"), "4 ae_Results");
        pressKey(game);
        game.run("frames 1");
        EXPECT_EQ(game.value("scene"), "0 aa_Main Menu") << "then back goes home as before";
    }
}

// The rate prompt, which a grown-up opens from the settings page past the
// grown-ups' check, closes on back, and the settings page stays under it.
TEST(BackKey, ClosesTheRatePromptOverTheSettingsPage) {
    GameWorld game;
    game.run("frames 1");
    game.run("press LevelManager.settingsMenu");
    testing_support::openSettingsPage(game);
    ASSERT_TRUE(shown(game, "ParentSettings.settingsPanel"));
    game.run("press ParentSettings.rateGame");
    game.run("frames 1");
    ASSERT_TRUE(game.ratePrompt().showing());
    ASSERT_TRUE(shown(game, "name:Rate Prompt"));
    game.log();
    pressKey(game);
    game.run("frames 1");
    EXPECT_FALSE(game.ratePrompt().showing());
    EXPECT_FALSE(shown(game, "name:Rate Prompt"));
    EXPECT_EQ(game.log(), std::vector<std::string>{"rate prompt: closed (not now)"});
    EXPECT_TRUE(shown(game, "ParentSettings.settingsPanel"));
    pressKey(game);
    EXPECT_FALSE(shown(game, "ParentSettings.settingsPanel"));
    EXPECT_TRUE(shown(game, "LevelManager.settingsMenuObj"));
}

// A house ad holds back until its close control shows: before that, back does
// nothing at all, not even to the scene under it; after, it closes the card.
TEST(BackKey, ClosesAHouseAdOnceItsCloseControlShows) {
    GameWorld game;
    toResults(game);
    pressKey(game);  // closes the rate prompt's check
    game.run("frames 1");
    game.run("call AdManagerRewardedAds.ShowAd");
    game.run("frames 1");
    ASSERT_TRUE(shown(game, "name:House Ad"));
    pressKey(game);
    game.run("frames 1");
    EXPECT_TRUE(shown(game, "name:House Ad")) << "no close control yet";
    EXPECT_EQ(game.value("scene"), "4 ae_Results") << "and the press reaches nothing below";
    game.run("wait 5");
    ASSERT_TRUE(shown(game, "HouseAdCard.closeButton"));
    game.log();
    pressKey(game);
    game.run("frames 2");
    EXPECT_FALSE(shown(game, "name:House Ad"));
    EXPECT_FALSE(game.ads().showing());
    EXPECT_EQ(game.value("scene"), "4 ae_Results");
    EXPECT_EQ(game.log(), std::vector<std::string>{}) << "closed early: skipped, nothing noted";
}

// The grown-ups' check opened from a house ad closes on back and leaves the card.
TEST(BackKey, ClosesTheCheckOverAHouseAd) {
    GameWorld game;
    toResults(game);
    pressKey(game);
    game.run("press resultsScript.playIntnerstialVideo");
    game.run("frames 1");
    ASSERT_TRUE(shown(game, "name:House Ad"));
    game.run("press HouseAdCard.askGrownUp");
    ASSERT_TRUE(shown(game, "name:Grown-up Check"));
    pressKey(game);
    game.run("frames 1");
    EXPECT_FALSE(shown(game, "name:Grown-up Check"));
    EXPECT_TRUE(shown(game, "name:House Ad"));
    EXPECT_EQ(game.platform().lastUrl(), "");
}
