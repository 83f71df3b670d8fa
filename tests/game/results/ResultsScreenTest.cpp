#include <gtest/gtest.h>

#include <algorithm>
#include <climits>
#include <string>
#include <vector>

#include "game/quiz/GameManager.h"
#include "support/DriverProcess.h"
#include "support/GameWorld.h"
#include "support/SumTaps.h"

using testing_support::DriverSession;
using testing_support::GameWorld;

namespace {

using testing_support::kAnswerOps;
constexpr const char* kPanels[] = {"A_Plus", "A", "B_Plus", "B"};

int placeOfRightAnswer(DriverSession& game) { return testing_support::rightTile(game); }

int number(const std::string& okAnswer) {
    const auto space = okAnswer.rfind(' ');
    return std::stoi(okAnswer.substr(space + 1));
}

bool contains(const std::vector<std::string>& lines, const std::string& line) {
    return std::find(lines.begin(), lines.end(), line) != lines.end();
}

// The lines of a `log` answer. They follow its first line; a blank command
// line gets no answer of its own, so each one reads the next waiting line.
std::vector<std::string> readLog(DriverSession& game) {
    std::vector<std::string> lines;
    const std::string head = game.say("log");
    if (head.rfind("ok ", 0) != 0) {
        ADD_FAILURE() << "log answered: " << head;
        return lines;
    }
    for (int n = number(head); n > 0; --n) lines.push_back(game.say(""));
    return lines;
}

}  // namespace

// The whole road through the program: a real quiz of ten with three questions
// missed at the first tap, on 1 November 2024, then its results.
TEST(ResultsScreen, AQuizOfTenWithSevenFirstTryAnswers) {
    DriverSession game({"--clock", "2024-11-01 09:30:00", "--seed", "11"});
    ASSERT_TRUE(game.started());
    EXPECT_EQ(game.say("store set TotalCorrect int 20"), "ok");
    EXPECT_EQ(game.say("store set TotalQuestions int 30"), "ok");
    EXPECT_EQ(game.say("store set StarAward int 50"), "ok");
    EXPECT_EQ(game.say("press LevelManager.mathSignSelection 1"), "ok");
    EXPECT_EQ(game.say("frames 1"), "ok");
    EXPECT_EQ(game.say("press LevelManager.questionButtonSelection 1"), "ok");
    EXPECT_EQ(game.say("press LevelManager.DifficultySetting 0"), "ok");
    EXPECT_EQ(game.say("frames 1"), "ok");
    ASSERT_EQ(game.say("scene"), "ok 3 ad_AddSub");

    for (int q = 1; q <= 10; ++q) {
        SCOPED_TRACE("question " + std::to_string(q));
        const int right = placeOfRightAnswer(game);
        testing_support::waitForSumToAnswer(game);
        if (q <= 3) {
            EXPECT_EQ(game.say(std::string("press GameManager.") + kAnswerOps[(right + 1) % 4]),
                      "ok");
        }
        EXPECT_EQ(game.say(std::string("press GameManager.") + kAnswerOps[right]), "ok");
        EXPECT_EQ(game.say("wait 0.2"), "ok");
    }
    EXPECT_EQ(game.say("frames 1"), "ok");
    ASSERT_EQ(game.say("scene"), "ok 4 ae_Results");
    EXPECT_EQ(game.say("frames 1"), "ok");
    EXPECT_EQ(game.say("text resultsScript.resultsStarsCollectedText"), "ok / 10");
    EXPECT_EQ(game.say("text resultsScript.resultsText"), "ok 0");
    EXPECT_EQ(game.say("sprite resultsScript.stars[0]"), "ok ui/star_dull.svg")
        << "the stars light after the first step";
    EXPECT_EQ(game.say("store get N2024111"), "ok int 7") << "recorded on the first frame";
    EXPECT_EQ(game.say("store get D2024111"), "ok int 10");
    EXPECT_EQ(game.say("store get TotalCorrect"), "ok int 27");
    EXPECT_EQ(game.say("store get TotalQuestions"), "ok int 40");

    EXPECT_EQ(game.say("wait 1.6"), "ok");
    EXPECT_EQ(game.say("text resultsScript.resultsText"), "ok 7");
    for (const char* panel : kPanels)
        EXPECT_EQ(game.say(std::string("shown resultsScript.") + panel),
                  std::string(panel) == "B_Plus" ? "ok true" : "ok false")
            << panel;
    const char* sprites[] = {"ok ui/star_bright.svg", "ok ui/star_bright.svg",
                             "ok ui/star_dull.svg", "ok ui/star_dull.svg"};
    for (int s = 0; s < 4; ++s)
        EXPECT_EQ(game.say("sprite resultsScript.stars[" + std::to_string(s) + "]"), sprites[s])
            << s;
    const int total = number(game.say("store get StarAward"));
    EXPECT_GE(total, 50 + 8);
    EXPECT_LE(total, 50 + 24);
    EXPECT_EQ(game.say("text resultsScript.resultsStarsText"), "ok " + std::to_string(total));
    EXPECT_EQ(game.say("store get N2024111"), "ok int 7");
    EXPECT_EQ(game.say("store get D2024111"), "ok int 10");

    const std::vector<std::string> log = readLog(game);
    EXPECT_TRUE(contains(log, "| rate prompt requested: not yet (day 1 of use, 1 of 5 quizzes)"));
    EXPECT_EQ(game.say("quit"), "ok");
    EXPECT_EQ(game.finish(), 0);
}
