#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "engine/Animator.h"
#include "game/stickers/MenuTaps.h"
#include "support/GameWorld.h"
#include "support/GrownUpCheck.h"
#include "support/SettingsPage.h"
#include "support/SumTaps.h"

using testing_support::GameWorld;

namespace {

// The settings scene, or the main menu's settings panel.
void openSettings(GameWorld& game, bool scene) {
    game.run("frames 1");
    if (scene) {
        game.run("load Settings");
        game.run("frames 2");
    } else {
        game.run("press LevelManager.settingsMenu");
    }
}

// The animator of the named object, found among hidden objects too; a still
// one when there is none, so that a missing animator fails the checks only.
const engine::Animator& animatorOf(GameWorld& game, const char* name) {
    static const engine::Animator kNone;
    const engine::Animator* found = nullptr;
    game.world().forEachObject(
        [&](engine::GameObject& o) {
            if (!found && o.name == name) found = o.getComponent<engine::Animator>();
        },
        true);
    EXPECT_NE(found, nullptr) << name;
    return found ? *found : kNone;
}

}  // namespace

// The two switches sit behind the grown-ups' check, and each keeps its own key.
TEST(GentleSettings, TheSwitchesOpenOnlyForTheRightAnswerAndKeepTheirOwnKeys) {
    for (bool scene : {true, false}) {
        for (bool right : {false, true}) {
            SCOPED_TRACE(std::string(scene ? "settings scene, " : "menu's panel, ") +
                         (right ? "right answer" : "wrong answer"));
            GameWorld game;
            openSettings(game, scene);
            const std::string where = game.value("scene");
            EXPECT_EQ(game.value("shown GentleMode.grownUpsPanel"), "false");
            if (right) {
                testing_support::openSettingsPage(game);
            } else {
                game.run("press GentleMode.openGrownUps");
                testing_support::answerGrownUpCheck(game, false);
                game.run("frames 1");
            }
            ASSERT_EQ(game.value("shown GentleMode.grownUpsPanel"), right ? "true" : "false");
            if (!right) {
                EXPECT_EQ(game.say("press ParentSettings.switchGentle").rfind("error", 0), 0u);
                continue;
            }
            EXPECT_EQ(game.value("shown GentleMode.gentleMarks[1]"), "true") << "off at first";
            game.run("press ParentSettings.switchGentle");
            EXPECT_EQ(game.value("store get gentleMode"), "int 1");
            EXPECT_EQ(game.value("shown GentleMode.gentleMarks[0]"), "true");
            EXPECT_EQ(game.value("shown GentleMode.gentleMarks[1]"), "false");
            EXPECT_EQ(game.value("store get calmMotion"), "absent") << "its own switch";
            game.run("press ParentSettings.switchCalm");
            EXPECT_EQ(game.value("store get calmMotion"), "int 1");
            game.run("press ParentSettings.switchGentle");
            EXPECT_EQ(game.value("store get gentleMode"), "int 0");
            EXPECT_EQ(game.value("store get Difficulty"), "absent");
            testing_support::pressEscape(game);
            EXPECT_EQ(game.value("shown GentleMode.grownUpsPanel"), "false");
            EXPECT_EQ(game.value("scene"), where) << "back closed the grown-ups' panel only";
            if (!scene) {
                EXPECT_EQ(game.value("shown LevelManager.settingsMenuObj"), "true");
            }
        }
    }
}

// With calm motion the mascot does not jump at a right answer, the glow round
// a right tile keeps still, and the extras menu fades in where it rests
// instead of sliding.
TEST(GentleSettings, CalmMotionStopsTheJumpAndFadesInsteadOfSliding) {
    for (bool calm : {false, true}) {
        SCOPED_TRACE(calm ? "calm" : "moving");
        GameWorld game;
        if (calm) game.run("store set calmMotion int 1");
        game.run("store set gentleMode int 1");
        game.run("frames 1");
        game.run("load ad_AddSub");
        game.run("frames 2");
        game.run("wait 0.4");
        const int right = testing_support::rightTile(game);
        for (int wrong : {1, 2})
            game.run(std::string("press GameManager.") +
                     testing_support::kAnswerOps[(right + wrong) % 4]);
        game.run("frames 24");
        const std::string glow = "Glow" + std::to_string(right + 1);
        EXPECT_EQ(animatorOf(game, glow.c_str()).scale() > 1.001f, !calm) << "the glow breathes";
        game.run(std::string("press GameManager.") + testing_support::kAnswerOps[right]);
        game.run("frames 12");
        EXPECT_EQ(animatorOf(game, "Mascot").offset().y > 1, !calm);

        game.run("load aa_Main Menu");
        game.run("frames 2");
        game.run("press additionalFeaturesManager.ExtrasButton");
        game.run("frames 6");
        const engine::Animator& menu = animatorOf(game, "ExtrasMenu");
        const float away = std::abs(menu.offset().x) + std::abs(menu.offset().y);
        EXPECT_EQ(away > 1, !calm);
        EXPECT_EQ(menu.alpha() < 1 && menu.alpha() > 0, calm);
    }
}
