#include <gtest/gtest.h>

#include <string>

#include "support/DriverProcess.h"
#include "support/SumTaps.h"

using testing_support::DriverSession;

namespace {

using testing_support::rightAnswerOp;

}  // namespace

// A fresh game, played through the driver alone from the main menu to the
// results: ten questions, each answered right at the first tap. A press that
// changes the scene leaves the new one ready for the next command.
TEST(QuizRoad, TenRightAnswersFromAFreshGameReachTheResults) {
    DriverSession game;
    ASSERT_TRUE(game.started());
    EXPECT_EQ(game.say("scene"), "ok 0 aa_Main Menu");
    EXPECT_EQ(game.say("press LevelManager.mathSignSelection 1"), "ok");
    EXPECT_EQ(game.say("scene"), "ok 2 ac_diffuculty");
    EXPECT_EQ(game.say("press LevelManager.questionButtonSelection 1"), "ok");
    EXPECT_EQ(game.say("press LevelManager.DifficultySetting 0"), "ok");
    ASSERT_EQ(game.say("scene"), "ok 3 ad_AddSub");
    EXPECT_EQ(game.say("store get table"), "ok int 1");
    EXPECT_EQ(game.say("store get Difficulty"), "ok int 0");
    EXPECT_EQ(game.say("store get SelectedNumberOfQuestions"), "ok int 1");

    for (int q = 1; q <= 10; ++q) {
        SCOPED_TRACE("question " + std::to_string(q));
        EXPECT_EQ(game.say("text GameManager.questionCounter"),
                  "ok " + std::to_string(q) + " / 10");
        EXPECT_EQ(game.say("text GameManager.questionPassedCounter"),
                  "ok " + std::to_string(q - 1) + " / 10");
        EXPECT_EQ(game.say("text GameManager.mathSignText"), "ok +");
        testing_support::waitForSumToAnswer(game);
        EXPECT_EQ(game.say("press GameManager." + rightAnswerOp(game)), "ok");
        EXPECT_EQ(game.say("get GameManager.passedFirstTimeCounter"), "ok " + std::to_string(q));
        EXPECT_EQ(game.say("wait 0.2"), "ok");
    }
    EXPECT_EQ(game.say("frames 1"), "ok");
    EXPECT_EQ(game.say("scene"), "ok 4 ae_Results");
    EXPECT_EQ(game.say("get GameManager.passedFirstTimeCounter"), "ok 10");
    EXPECT_EQ(game.say("get GameManager.totalQuestionsAsked"), "ok 10");
    EXPECT_EQ(game.say("quit"), "ok");
    EXPECT_EQ(game.finish(), 0);
}
