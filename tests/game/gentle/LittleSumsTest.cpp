#include <gtest/gtest.h>

#include <string>

#include "support/GameWorld.h"
#include "support/SumTaps.h"

using testing_support::GameWorld;

namespace {

int number(GameWorld& game, const std::string& command) { return std::stoi(game.value(command)); }

#if defined(__SANITIZE_ADDRESS__)
// The checked build runs the scene code some forty times slower; it looks for
// memory faults, which a tenth of the sums meets as well.
constexpr int kSumsOfMixedSigns = 10'000;
#else
constexpr int kSumsOfMixedSigns = 100'000;
#endif

// Gentle mode on, the sign mode and range picked on the menus, and the quiz started.
void startQuiz(GameWorld& game, int table) {
    game.run("store set gentleMode int 1");
    game.run("store set SelectedNumberOfQuestions int 0");
    game.run("frames 1");
    game.run("load ab_TypeTable");
    game.run("frames 2");
    game.run("press LevelManager.mathSignSelection " + std::to_string(table));
    game.run("frames 1");
    game.run("press GentleMode.chooseLittleSums");
    game.run("frames 1");
    ASSERT_EQ(game.value("scene"), "3 ad_AddSub");
}

}  // namespace

TEST(LittleSums, AHundredThousandSumsOfEverySignKeepAnswersAndOptionsFromZeroToTen) {
    for (int table : {1, 2, 3}) {
        SCOPED_TRACE("sign mode " + std::to_string(table));
        GameWorld::Options options;
        options.seed = 11;
        GameWorld game(options);
        startQuiz(game, table);
        game.run("set GameManager.totalQuestionsAsked 1000000");
        const int questions = table == 3 ? kSumsOfMixedSigns : kSumsOfMixedSigns / 5;
        int highest = 0;
        for (int q = 0; q < questions; ++q) {
            game.run("set GameManager.newQuestion true");
            game.run("frames 1");
            const int answer = number(game, "get GameManager.answer");
            ASSERT_GE(answer, 0) << "question " << q;
            ASSERT_LE(answer, 10) << "question " << q;
            highest = std::max(highest, answer);
            for (int o = 1; o <= 4; ++o) {
                const int shown =
                    std::stoi(game.value("text GameManager.Option" + std::to_string(o)));
                ASSERT_GE(shown, 0);
                ASSERT_LE(shown, 10);
            }
        }
        EXPECT_EQ(highest, table == 2 ? 5 : 10) << "the first quizzes take away from 5 at most";
    }
}

TEST(LittleSums, TheFirstThreeQuizzesKeepOperandsWithinFiveAndDifficultyKeepsItsRange) {
    GameWorld::Options options;
    options.seed = 3;
    options.stored = {{"Difficulty", 3}};
    GameWorld game(options);
    for (int quiz = 1; quiz <= 5; ++quiz) {
        SCOPED_TRACE("quiz " + std::to_string(quiz));
        startQuiz(game, 1);
        game.run("set GameManager.totalQuestionsAsked 1000000");
        int biggest = 0;
        for (int q = 0; q < 300; ++q) {
            game.run("set GameManager.newQuestion true");
            game.run("frames 1");
            biggest = std::max({biggest, number(game, "get GameManager.question1"),
                                number(game, "get GameManager.question2")});
        }
        EXPECT_EQ(biggest, quiz <= 3 ? 5 : 10);
        EXPECT_EQ(game.value("store get Difficulty"), "int 3");
        EXPECT_EQ(game.value("store get littleSumsQuizzes"), "int " + std::to_string(quiz));
        game.run("load aa_Main Menu");
        game.run("frames 2");
    }
}

TEST(LittleSums, TheTileShowsInGentleModeOnlyAndAnotherRangeTakesItsPlace) {
    GameWorld game;
    auto openRanges = [&game] {
        game.run("load ac_diffuculty");
        game.run("frames 2");
    };
    openRanges();
    EXPECT_EQ(game.value("shown GentleMode.littleSumsTile"), "false");
    EXPECT_EQ(game.say("press GentleMode.chooseLittleSums").rfind("error", 0), 0u);

    game.run("store set gentleMode int 1");
    openRanges();
    EXPECT_EQ(game.value("shown GentleMode.littleSumsTile"), "true");
    EXPECT_EQ(game.value("shown GentleMode.littleSumsMark"), "false");
    game.run("press GentleMode.chooseLittleSums");
    EXPECT_EQ(game.value("store get littleSums"), "int 1");
    openRanges();
    EXPECT_EQ(game.value("shown GentleMode.littleSumsMark"), "true");
    EXPECT_EQ(game.value("shown LevelManager.rangeMarks[0]"), "false") << "one range is chosen";

    game.run("press LevelManager.DifficultySetting 2");
    EXPECT_EQ(game.value("store get littleSums"), "int 0");
    EXPECT_EQ(game.value("store get Difficulty"), "int 2");
    game.run("frames 1");
    EXPECT_EQ(number(game, "get GameManager.UpperLimit"), 51) << "the chosen range asks again";
    EXPECT_EQ(game.value("get GameManager.littleSums"), "false");
}

// The results and the calendar count a little-sums quiz like any other.
TEST(LittleSums, AQuizIsCountedByTheResultsAndTheCalendar) {
    GameWorld game;
    startQuiz(game, 3);
    for (int q = 0; q < 5; ++q) {
        game.run("wait 0.4");
        game.run("press GameManager." + testing_support::rightAnswerOp(game));
        game.run("wait 1.3");
    }
    game.run("frames 2");
    ASSERT_EQ(game.value("scene"), "4 ae_Results");
    game.run("wait 6");
    EXPECT_EQ(game.value("store get TotalQuestions"), "int 5");
    EXPECT_EQ(game.value("store get TotalCorrect"), "int 5");
    EXPECT_EQ(game.value("store get D2024111"), "int 5");
    EXPECT_EQ(game.value("store get N2024111"), "int 5");
}
