// The extras menu on the real main menu: it slides in and out under its
// animation's "OpenWindow", its backdrop follows, and each of its items
// leads to its panel.

#include <gtest/gtest.h>

#include <string>

#include "engine/Animator.h"
#include "game/stickers/MenuTaps.h"
#include "support/GameWorld.h"

using testing_support::GameWorld;
using testing_support::pressEscape;
using testing_support::tapAt;

namespace {

std::string shown(GameWorld& game, const std::string& field) {
    return game.value("shown additionalFeaturesManager." + field);
}

std::string openWindow(GameWorld& game) {
    return game.value("anim additionalFeaturesManager.AdditionalFeaturesMenu OpenWindow");
}

float drawnOffset(GameWorld& game) {
    return game.world().find("ExtrasMenu")->getComponent<engine::Animator>()->offset().x;
}

}  // namespace

TEST(additionalFeaturesManager, TheMenuSlidesInThenItsBackdropFollows) {
    GameWorld game;
    game.run("frames 1");
    EXPECT_EQ(shown(game, "AdditionalFeaturesMenu"), "false");
    EXPECT_EQ(shown(game, "theBlackBackGround"), "false");

    game.run("press additionalFeaturesManager.ExtrasButton");
    EXPECT_EQ(openWindow(game), "true");
    EXPECT_EQ(shown(game, "AdditionalFeaturesMenu"), "true");
    const float start = drawnOffset(game);
    EXPECT_GT(start, 0) << "it comes in from the right";
    game.run("wait 0.25");
    EXPECT_EQ(shown(game, "theBlackBackGround"), "false");
    EXPECT_LT(drawnOffset(game), start);
    game.run("wait 0.1");
    EXPECT_EQ(shown(game, "theBlackBackGround"), "true");
    game.run("wait 0.2");
    EXPECT_EQ(drawnOffset(game), 0) << "in place, and it stays";
    game.run("wait 1");
    EXPECT_EQ(drawnOffset(game), 0);

    // Closing hides the backdrop at once; the menu slides out, then goes.
    game.run("call additionalFeaturesManager.ExtrasButton");
    game.run("frames 1");
    EXPECT_EQ(openWindow(game), "false");
    EXPECT_EQ(shown(game, "theBlackBackGround"), "false");
    EXPECT_EQ(shown(game, "AdditionalFeaturesMenu"), "true");
    EXPECT_GT(drawnOffset(game), 0);
    game.run("wait 0.5");
    EXPECT_EQ(shown(game, "AdditionalFeaturesMenu"), "false");
}

TEST(additionalFeaturesManager, AQuickSecondTapLeavesNoBackdropBehind) {
    GameWorld game;
    game.run("frames 1");
    game.run("press additionalFeaturesManager.ExtrasButton");
    game.run("wait 0.1");
    game.run("call additionalFeaturesManager.ExtrasButton");
    EXPECT_EQ(openWindow(game), "false");
    game.run("wait 0.5");
    EXPECT_EQ(shown(game, "theBlackBackGround"), "false")
        << "the first tap's backdrop must not come over a closed menu";
    EXPECT_EQ(shown(game, "AdditionalFeaturesMenu"), "false");
    EXPECT_EQ(game.say("press additionalFeaturesManager.ExtrasButton"), "ok")
        << "the extras button can still be tapped";
}

TEST(additionalFeaturesManager, EachWayOutClosesTheMenu) {
    struct Case {
        const char* name;
        const char* close;  // a command
        const char* panel;  // the panel it opens, or ""
    };
    const Case kCases[] = {
        {"the backdrop", "press additionalFeaturesManager.ExtrasButton", ""},
        {"the close control", "", ""},
        {"how to play", "press LevelManager.tutorialDetails", "LevelManager.tutorialObj"},
        {"settings", "press LevelManager.settingsMenu", "LevelManager.settingsMenuObj"},
        {"more games", "press marketingManager.openMarket", "marketingManager.downloadGameScreen"},
    };
    for (const Case& c : kCases) {
        GameWorld game;
        game.run("frames 1");
        game.run("press additionalFeaturesManager.ExtrasButton");
        game.run("wait 0.5");
        ASSERT_EQ(shown(game, "theBlackBackGround"), "true") << c.name;
        if (*c.close) game.run(c.close);
        else tapAt(game, "ExtrasClose");
        EXPECT_EQ(openWindow(game), "false") << c.name;
        EXPECT_EQ(shown(game, "theBlackBackGround"), "false") << c.name;
        if (*c.panel) {
            EXPECT_EQ(game.value(std::string("shown ") + c.panel), "true") << c.name;
        }
        game.run("wait 0.5");
        EXPECT_EQ(shown(game, "AdditionalFeaturesMenu"), "false") << c.name;
    }

    GameWorld game;
    game.run("frames 1");
    game.run("press additionalFeaturesManager.ExtrasButton");
    game.run("wait 0.5");
    pressEscape(game);
    EXPECT_EQ(openWindow(game), "false") << "the back key";
    EXPECT_EQ(shown(game, "theBlackBackGround"), "false") << "the back key";
}

TEST(additionalFeaturesManager, TheOtherTogglesLeaveTheBackdropAsItIs) {
    GameWorld game;
    game.run("frames 1");
    game.run("call additionalFeaturesManager.ExtrasRightButton");
    EXPECT_EQ(openWindow(game), "true");
    game.run("wait 0.5");
    EXPECT_EQ(shown(game, "theBlackBackGround"), "false");
    game.run("call additionalFeaturesManager.openTheWindow");
    EXPECT_EQ(shown(game, "theBlackBackGround"), "true");
    game.run("call additionalFeaturesManager.ExtrasRightButton");
    EXPECT_EQ(openWindow(game), "false");
    EXPECT_EQ(shown(game, "theBlackBackGround"), "true");
    game.run("call additionalFeaturesManager.SwitchBackgroundOff");
    EXPECT_EQ(shown(game, "theBlackBackGround"), "false");
    game.run("call additionalFeaturesManager.ExtrasRightButton");
    game.run("call additionalFeaturesManager.closeExtrasButton");
    EXPECT_EQ(openWindow(game), "false");
}
