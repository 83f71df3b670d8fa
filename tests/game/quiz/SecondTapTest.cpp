#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <string>
#include <vector>

#include "engine/GameObject.h"
#include "game/quiz/GameManager.h"
#include "game/quiz/MistakeBook.h"
#include "game/race/CompetitionManager.h"
#include "support/GameWorld.h"
#include "support/SumTaps.h"

// A second tap of a double tap, or a finger still on the glass, lands on the next sum a few
// frames after it is shown. The quiz and the race take no answer in a sum's first 0.25 s
// (gentle mode: 0.3 s): such a tap tints nothing, costs no first-try credit, keeps no missed
// sum, pushes no car back and makes no sound. A tap once the sum has been seen is an answer.

using testing_support::GameWorld;
using testing_support::waitUntilSumSeen;

namespace {

using testing_support::kAnswerOps;

struct Mode {
    const char* what;
    bool race = false;
    int table = 1;          // the quiz's signs: 1 addition, 2 subtraction, 3 both
    bool gentle = false;    // gentle mode with little sums
    bool practise = false;  // the results' practise quiz of missed sums
};

const std::vector<Mode> kModes = {
    {"quiz, addition"},
    {"quiz, subtraction", false, 2},
    {"quiz, both signs", false, 3},
    {"quiz, gentle mode with little sums", false, 3, true},
    {"practise quiz of missed sums", false, 1, false, true},
    {"race", true},
};

std::string manager(const Mode& m) { return m.race ? "CompetitionManager." : "GameManager."; }

// From the menu into the quiz of five, or into the race, by the menus' own buttons.
void start(GameWorld& game, const Mode& m) {
    game.run("store set SelectedNumberOfQuestions int 0");
    game.run("store set table int " + std::to_string(m.table));
    if (m.gentle) game.run("store set gentleMode int 1");
    game.run("frames 2");
    if (m.race) {
        game.run("press LevelManager.CompetitionLevel");
        game.run("frames 1");
        ASSERT_EQ(game.value("scene"), "5 af_competitionMode");
    } else if (m.practise) {
        // Three missed sums, asked among two new ones.
        game.store().writeWithRecords({}, {{"missed", "3+4", "5;2024-10-30;0"},
                                           {"missed", "6+2", "9;2024-10-30;0"},
                                           {"missed", "5+5", "7;2024-10-31;0"}});
        game.finishQuiz(5, 5);
        game.run("press MistakeBook.practise");
        game.run("frames 1");
        ASSERT_EQ(game.value("get GameManager.totalQuestionsAsked"), "5");
    } else if (m.gentle) {
        game.run("load ac_diffuculty");
        game.run("frames 2");
        game.run("press GentleMode.chooseLittleSums");
        game.run("frames 1");
        ASSERT_EQ(game.value("get GameManager.littleSums"), "true");
    } else {
        game.run("load ad_AddSub");
        game.run("frames 1");
    }
    ASSERT_NE(game.value("scene").find(m.race ? "af_competitionMode" : "ad_AddSub"),
              std::string::npos);
}

void tap(GameWorld& game, const Mode& m, int tile) {
    game.run("press " + manager(m) + kAnswerOps[static_cast<std::size_t>(tile & 3)]);
}

// When the sum on screen was shown; -1 off the quiz or the race.
double sumShownAt(GameWorld& game, const Mode& m) {
    engine::World& world = game.world();
    if (m.race) {
        const auto* race = world.findComponent<CompetitionManager>();
        return race ? race->sumShownAt : -1;
    }
    const auto* quiz = world.findComponent<GameManager>();
    return quiz && quiz->role == GameManager::Role::Quiz ? quiz->sumShownAt : -1;
}

// Runs frames until the next sum is on screen (it was shown in the last frame run), or the
// quiz is over.
void untilNextSum(GameWorld& game, const Mode& m) {
    const double shownAt = sumShownAt(game, m);
    for (int f = 0; f < 600 && sumShownAt(game, m) == shownAt; ++f) game.run("frames 1");
}

float carX(GameWorld& game) { return game.world().find("PlayerCar")->transform.localPosition.x; }

}  // namespace

// A tap on a wrong tile when the sum has been shown for so many frames: a double tap 0.25 s
// after the right answer comes 5 frames into the next sum. The race's car, with its gauge
// empty, only moves when a wrong answer pushes it back.
TEST(SecondTap, ATapInANewSumsFirstQuarterSecondIsNoAnswer) {
    struct Age {
        int frames;
        bool answers;
        bool answersInGentleMode;
    };
    for (const Mode& m : kModes) {
        for (const Age age : {Age{5, false, false}, Age{14, false, false}, Age{15, true, false},
                              Age{18, true, true}}) {
            SCOPED_TRACE(std::string(m.what) + ", " + std::to_string(age.frames) + " frames in");
            GameWorld::Options options;
            options.seed = 11;
            GameWorld game(options);
            start(game, m);
            waitUntilSumSeen(game);
            tap(game, m, testing_support::rightTile(game));
            untilNextSum(game, m);
            if (age.frames > 1) game.run("frames " + std::to_string(age.frames - 1));
            if (m.race) {
                game.run("set CompetitionManager.answerCorrect false");
                game.run("set fuelMeter.speed 0");
                game.world().find("PlayerCar")->transform.localPosition.x = 0;
            }
            game.sounds();

            const int wrong = (testing_support::rightTile(game) + 1) % 4;
            tap(game, m, wrong);
            const bool answers = m.gentle ? age.answersInGentleMode : age.answers;
            const std::string tile = std::to_string(wrong);
            EXPECT_EQ(game.value("color " + manager(m) + "button" + std::to_string(wrong + 1)),
                      answers ? "1 0 0 1" : "1 1 1 1");
            EXPECT_EQ(game.value("shown " + manager(m) + "wrongMarks[" + tile + "]"),
                      answers ? "true" : "false");
            EXPECT_EQ(game.value("get " + manager(m) + "passedFirstTime"),
                      answers ? "false" : "true");
            const std::vector<std::string> sounds = game.sounds();
            if (answers) {
                EXPECT_NE(std::find(sounds.begin(), sounds.end(), "Wrong"), sounds.end());
            } else {
                EXPECT_TRUE(sounds.empty()) << sounds.front();
            }
            if (m.race) {
                game.run("wait 0.5");
                EXPECT_NEAR(carX(game), answers ? -10.0f : 0.0f, answers ? 1.0f : 0.0f);
            }
        }
    }
}

// A child who double taps every right answer, each second tap 0.25 s after the first, still
// answers every sum of the quiz at the first try, and the results keep no missed sum.
TEST(SecondTap, ADoubleTapOnEveryRightAnswerLeavesAPerfectQuiz) {
    for (const Mode& m : kModes) {
        if (m.race) continue;
        SCOPED_TRACE(m.what);
        GameWorld::Options options;
        options.seed = 4;
        GameWorld game(options);
        start(game, m);
        for (int q = 1; q <= 5; ++q) {
            SCOPED_TRACE("sum " + std::to_string(q));
            waitUntilSumSeen(game);
            const int right = testing_support::rightTile(game);
            tap(game, m, right);
            // The finger comes down again where it was, 5 frames into the next sum (0.25 s
            // after the right answer but for gentle mode's longer reveal): on a wrong tile or
            // the right one, or on the results screen.
            untilNextSum(game, m);
            game.run("frames 4");
            if (game.value("scene") == "3 ad_AddSub") {
                EXPECT_EQ(game.value("text GameManager.questionCounter"),
                          std::to_string(q + 1) + " / 5");
                tap(game, m, right);
                EXPECT_EQ(game.value("text GameManager.questionCounter"),
                          std::to_string(q + 1) + " / 5");
                EXPECT_EQ(game.value("get GameManager.revealing"), "false");
            }
        }
        game.run("frames 2");
        ASSERT_EQ(game.value("scene"), "4 ae_Results");
        EXPECT_EQ(game.value("get GameManager.passedFirstTimeCounter"), "5");
        ASSERT_EQ(MistakeBook::thisQuiz.size(), 5u);
        for (const MistakeBook::FirstTry& first : MistakeBook::thisQuiz) EXPECT_TRUE(first.right);
        EXPECT_EQ(game.value("shown MistakeBook.missedPanel"), "false");
    }
}

// In the race a double tap on the right answer does not push the child's car back, and the next
// sum still counts as answered right at the first try.
TEST(SecondTap, InTheRaceADoubleTapNeitherPushesTheCarBackNorCostsTheFirstTry) {
    const Mode race = kModes.back();
    GameWorld::Options options;
    options.seed = 4;
    GameWorld game(options);
    start(game, race);
    waitUntilSumSeen(game);
    const int right = testing_support::rightTile(game);
    tap(game, race, right);
    game.run("frames 14");
    ASSERT_EQ(game.value("get CompetitionManager.revealing"), "false") << "the next sum is shown";
    game.sounds();
    tap(game, race, right);
    EXPECT_TRUE(game.sounds().empty());
    waitUntilSumSeen(game);
    tap(game, race, testing_support::rightTile(game));
    EXPECT_EQ(game.sounds(), std::vector<std::string>{"Win"});
    game.run("wait 0.3");
    EXPECT_EQ(game.value("store get N2024111"), "int 2");
    EXPECT_EQ(game.value("store get D2024111"), "int 2");
}
