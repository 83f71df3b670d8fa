#include <gtest/gtest.h>

#include <string>

#include "engine/Input.h"
#include "support/GameWorld.h"
#include "support/GrownUpCheck.h"
#include "support/SettingsPage.h"

using testing_support::GameWorld;

namespace {

void openSettingsPage(GameWorld& game) {
    game.run("press LevelManager.settingsMenu");
    testing_support::openSettingsPage(game);
    ASSERT_EQ(game.value("shown ParentSettings.settingsPanel"), "true");
}

int storedInt(GameWorld& game, const std::string& key) {
    const std::string v = game.value("store get " + key);
    return v.rfind("int ", 0) == 0 ? std::stoi(v.substr(4)) : -1;
}

}  // namespace

// Each switch of the settings page writes its own key, shows a tick or a cross
// by what the key holds, and reads the key back when the page opens again.
TEST(ParentSettings, EachSwitchWritesItsKeyAndReadsItBack) {
    struct Case {
        const char* op;
        const char* key;
        int mark;  // the tick's index among the marks
        const char* before;
        const char* after;
    };
    const Case cases[] = {
        {"switchMusic", "Musicing", 0, "int 1", "int 0"},
        {"switchSound", "soundFX", 2, "int 1", "int 0"},
        {"switchHouseAds", "houseAds", 4, "absent", "int 0"},
        {"switchGentle", "gentleMode", 6, "absent", "int 1"},
        {"switchCalm", "calmMotion", 8, "absent", "int 1"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.op);
        GameWorld game;
        game.run("frames 2");
        openSettingsPage(game);
        const std::string tick = "shown ParentSettings.switchMarks[" + std::to_string(c.mark) + "]";
        const std::string cross =
            "shown ParentSettings.switchMarks[" + std::to_string(c.mark + 1) + "]";
        EXPECT_EQ(game.value("store get " + std::string(c.key)), c.before);
        const bool onBefore = std::string(c.before) == "int 1" || c.mark == 4;
        EXPECT_EQ(game.value(tick), onBefore ? "true" : "false");
        EXPECT_EQ(game.value(cross), onBefore ? "false" : "true");
        game.run(std::string("press ParentSettings.") + c.op);
        EXPECT_EQ(game.value("store get " + std::string(c.key)), c.after);
        EXPECT_EQ(game.value(tick), onBefore ? "false" : "true");
        EXPECT_EQ(game.value(cross), onBefore ? "true" : "false");
        // Read back on a fresh scene.
        game.run("load Settings");
        game.run("frames 2");
        testing_support::openSettingsPage(game);
        EXPECT_EQ(game.value(tick), onBefore ? "false" : "true");
    }
}

// The menu's own music and sound switches and the page's stay in step.
TEST(ParentSettings, MusicAndSoundStayInStepWithTheMenusSwitches) {
    GameWorld game;
    game.run("frames 2");
    game.run("press LevelManager.settingsMenu");
    game.run("press LevelManager.music");
    game.run("press LevelManager.soundEff");
    testing_support::openSettingsPage(game);
    EXPECT_EQ(game.value("shown ParentSettings.switchMarks[1]"), "true") << "music off";
    EXPECT_EQ(game.value("shown ParentSettings.switchMarks[3]"), "true") << "sound off";
    game.run("press ParentSettings.switchMusic");
    game.run("press ParentSettings.switchSound");
    EXPECT_EQ(game.value("store get Musicing"), "int 1");
    EXPECT_EQ(game.value("store get soundFX"), "int 1");
    EXPECT_EQ(game.value("get SceneManagerSystem.soundToggle"), "true");
    EXPECT_EQ(game.value("sprite LevelManager.musicControl"), "ui/music_on.svg");
}

// A music key the game never writes (a damaged store) reads as off, and the
// page's switch turns the music on from it, with the menu's look and its sound.
TEST(ParentSettings, AMusicKeyOfAnotherValueSwitchesOnFromOff) {
    GameWorld game;
    game.run("frames 2");
    game.run("store set Musicing int 5");
    game.run("press LevelManager.settingsMenu");
    testing_support::openSettingsPage(game);
    EXPECT_EQ(game.value("shown ParentSettings.switchMarks[1]"), "true") << "off";
    game.run("press ParentSettings.switchMusic");
    EXPECT_EQ(game.value("store get Musicing"), "int 1");
    EXPECT_EQ(game.value("shown ParentSettings.switchMarks[0]"), "true");
    EXPECT_EQ(game.value("sprite LevelManager.musicControl"), "ui/music_on.svg");
}

// The daily limit: chosen with big buttons, one tick on the chosen one.
TEST(ParentSettings, TheDailyLimitIsChosenWithOneTick) {
    GameWorld game;
    game.run("frames 2");
    openSettingsPage(game);
    EXPECT_EQ(game.value("shown ParentSettings.limitMarks[0]"), "true") << "no limit at first";
    game.run("press ParentSettings.chooseLimit 2");
    EXPECT_EQ(storedInt(game, "dailyLimitMinutes"), 30);
    for (int k = 0; k < 5; ++k)
        EXPECT_EQ(game.value("shown ParentSettings.limitMarks[" + std::to_string(k) + "]"),
                  k == 2 ? "true" : "false");
    game.run("press ParentSettings.chooseLimit 0");
    EXPECT_EQ(storedInt(game, "dailyLimitMinutes"), 0);
}

// Whole seconds played add up across two quizzes in the day's key.
TEST(PlayTime, AddsUpAcrossTwoQuizzes) {
    GameWorld game;
    game.run("frames 2");
    int before = 0;
    for (int seconds : {30, 20}) {
        game.run("load ad_AddSub");
        game.run("frames 2");
        game.run("wait " + std::to_string(seconds));
        game.finishQuiz(5, 5);
        game.run("frames 1");
        const int played = storedInt(game, "playSeconds2024-11-01");
        EXPECT_GE(played - before, seconds);
        EXPECT_LE(played - before, seconds + 2);
        before = played;
    }
}

// At the limit the results screen says goodbye after the count-up, and no
// quiz starts that day; under the limit neither happens; a grown-up past the
// check lets the child play on.
TEST(PlayTime, AtTheLimitTheResultsSayGoodbyeAndNoQuizStarts) {
    for (bool atLimit : {false, true}) {
        SCOPED_TRACE(atLimit ? "at the limit" : "under it");
        GameWorld game;
        game.run("store set dailyLimitMinutes int 15");
        game.run(std::string("store set playSeconds2024-11-01 int ") + (atLimit ? "880" : "300"));
        game.run("frames 2");
        game.run("load ad_AddSub");
        game.run("frames 2");
        EXPECT_EQ(game.value("shown PlayClock.goodbyeCard"), "false") << "never mid-quiz";
        game.run("wait 30");
        EXPECT_EQ(game.value("shown PlayClock.goodbyeCard"), "false") << "never mid-quiz";
        game.finishQuiz(3, 5);
        game.run("frames 2");
        EXPECT_EQ(game.value("shown PlayClock.goodbyeCard"), "false") << "not before the count-up";
        game.run("wait 3");
        EXPECT_EQ(game.value("shown PlayClock.goodbyeCard"), atLimit ? "true" : "false");
        game.run("load ad_AddSub");
        game.run("frames 2");
        EXPECT_EQ(game.value("shown PlayClock.goodbyeCard"), atLimit ? "true" : "false");
        if (!atLimit) continue;
        game.run("press PlayClock.goodbye");
        game.run("frames 1");
        EXPECT_EQ(game.value("scene"), "0 aa_Main Menu") << "one child: the menu";
        game.run("load ad_AddSub");
        game.run("frames 2");
        game.run("press PlayClock.letPlayOn");
        testing_support::answerGrownUpCheck(game, true);
        game.run("frames 1");
        EXPECT_EQ(game.value("shown PlayClock.goodbyeCard"), "false");
        game.run("load ad_AddSub");
        game.run("frames 2");
        EXPECT_EQ(game.value("shown PlayClock.goodbyeCard"), "false") << "for the rest of the day";
    }
}

// A keyboard types on the letter pad as its keys do: letters and spaces, a
// capital at the start of each word, no more letters than the name may have.
TEST(ParentSettings, AKeyboardTypesOnTheLetterPad) {
    GameWorld game;
    game.run("frames 2");
    openSettingsPage(game);
    game.run("press ParentSettings.openNamePad");
    engine::InputEvent typed;
    typed.kind = engine::InputEvent::Kind::Text;
    typed.text = "anna-BELLE 7 Maria";
    game.world().queueInput(typed);
    game.run("frames 1");
    EXPECT_EQ(game.value("get ParentSettings.typed"), "Annabell");
    engine::InputEvent back;
    back.kind = engine::InputEvent::Kind::KeyDown;
    back.key = engine::Key::Backspace;
    game.world().queueInput(back);
    game.run("frames 1");
    EXPECT_EQ(game.value("get ParentSettings.typed"), "Annabel");
    EXPECT_EQ(game.value("text ParentSettings.typedText"), "Annabel");
    game.run("press ParentSettings.closeNamePad");
    game.world().queueInput(typed);
    game.run("frames 1");
    EXPECT_EQ(game.value("get ParentSettings.typed"), "Annabel") << "a closed pad types nothing";
}

// No race begins once the day's time is up either: the card shows before the
// start and the race's clock stands still under it.
TEST(PlayTime, AtTheLimitNoRaceBegins) {
    GameWorld game;
    game.run("store set dailyLimitMinutes int 15");
    game.run("store set playSeconds2024-11-01 int 900");
    game.run("frames 2");
    game.run("load af_competitionMode");
    game.run("frames 2");
    EXPECT_EQ(game.value("shown PlayClock.goodbyeCard"), "true");
    const std::string clock = game.value("get CompetitionManager.targetTime");
    game.run("frames 30");
    EXPECT_EQ(game.value("get CompetitionManager.targetTime"), clock) << "the clock stands still";
    game.run("press PlayClock.goodbye");
    game.run("frames 1");
    EXPECT_EQ(game.value("scene"), "0 aa_Main Menu");
    EXPECT_EQ(game.world().timeScale(), 1.0f) << "the menu's time runs again";
}
