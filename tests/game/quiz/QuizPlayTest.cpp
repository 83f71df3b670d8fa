#include <gtest/gtest.h>

#include <array>
#include <set>
#include <string>

#include "support/GameWorld.h"
#include "support/SumTaps.h"

using testing_support::GameWorld;
using testing_support::waitUntilSumSeen;

namespace {

using testing_support::kAnswerOps;
constexpr const char* kGreen = "0 1 0 1";
constexpr const char* kRed = "1 0 0 1";
constexpr const char* kWhite = "1 1 1 1";

// A quiz of the chosen length, entered from the main menu's first frame, as
// the menus would leave it.
struct Quiz {
    GameWorld game;

    explicit Quiz(int lengthChoice, bool soundOn = true) {
        game.run("store set SelectedNumberOfQuestions int " + std::to_string(lengthChoice));
        if (!soundOn) game.run("store set soundFX int 0");
        game.run("frames 1");
        game.run("load ad_AddSub");
        game.run("frames 1");
        EXPECT_EQ(game.value("scene"), "3 ad_AddSub");
        game.sounds();
    }
    int right() { return testing_support::rightTile(game); }
    // A tap once the sum on screen has been seen (at once during a reveal).
    void tap(int button) {
        waitUntilSumSeen(game);
        game.run(std::string("press GameManager.") + kAnswerOps[static_cast<std::size_t>(button)]);
    }
    std::string colour(int button) {
        return game.value("color GameManager.button" + std::to_string(button + 1));
    }
    bool shown(const std::string& ref) { return game.value("shown " + ref) == "true"; }
};

}  // namespace

TEST(QuizPlay, AQuizOfFiveRightAnswersCountsUpAndOpensTheResults) {
    Quiz quiz(0);
    for (int q = 1; q <= 5; ++q) {
        SCOPED_TRACE("question " + std::to_string(q));
        EXPECT_EQ(quiz.game.value("text GameManager.questionCounter"), std::to_string(q) + " / 5");
        EXPECT_EQ(quiz.game.value("text GameManager.questionPassedCounter"),
                  std::to_string(q - 1) + " / 5");
        quiz.tap(quiz.right());
        quiz.game.run("frames 10");
    }
    // The frame after the last reveal shows the final count and asks for the results.
    EXPECT_EQ(quiz.game.value("text GameManager.questionPassedCounter"), "5 / 5");
    EXPECT_EQ(quiz.game.value("text GameManager.questionCounter"), "5 / 5");
    EXPECT_EQ(quiz.game.value("scene"), "3 ad_AddSub");
    quiz.game.run("frames 1");
    EXPECT_EQ(quiz.game.value("scene"), "4 ae_Results");
    EXPECT_EQ(quiz.game.value("get GameManager.passedFirstTimeCounter"), "5");
    EXPECT_EQ(quiz.game.value("get GameManager.totalQuestionsAsked"), "5");
}

// Wrong taps tint their buttons red with a cross and cost the first-try
// credit; the right tap tints green with a tick, whitens the others and
// plays "Win". With the sound effects off the same happens in silence.
TEST(QuizPlay, WrongTapsThenTheRightOne) {
    for (bool soundOn : {true, false}) {
        SCOPED_TRACE(soundOn ? "sound on" : "sound off");
        Quiz quiz(1, soundOn);
        const int right = quiz.right();
        const int wrongA = (right + 1) % 4;
        const int wrongB = (right + 2) % 4;
        quiz.tap(wrongA);
        quiz.tap(wrongB);
        EXPECT_EQ(quiz.colour(wrongA), kRed);
        EXPECT_EQ(quiz.colour(wrongB), kRed);
        EXPECT_TRUE(quiz.shown("GameManager.wrongMarks[" + std::to_string(wrongA) + "]"));
        EXPECT_TRUE(quiz.shown("GameManager.wrongMarks[" + std::to_string(wrongB) + "]"));
        EXPECT_FALSE(quiz.shown("GameManager.rightMarks[" + std::to_string(wrongA) + "]"));
        EXPECT_EQ(quiz.colour(right), kWhite);
        EXPECT_EQ(quiz.game.value("get GameManager.passedFirstTime"), "false");
        EXPECT_EQ(quiz.game.value("get GameManager.sumCounter"), "1") << "the question stays";
        const std::vector<std::string> wrongSounds =
            soundOn ? std::vector<std::string>{"Wrong", "Wrong"} : std::vector<std::string>{};
        EXPECT_EQ(quiz.game.sounds(), wrongSounds);

        quiz.tap(right);
        for (int b = 0; b < 4; ++b) {
            EXPECT_EQ(quiz.colour(b), b == right ? kGreen : kWhite) << b;
            EXPECT_EQ(quiz.shown("GameManager.rightMarks[" + std::to_string(b) + "]"), b == right)
                << b;
            EXPECT_FALSE(quiz.shown("GameManager.wrongMarks[" + std::to_string(b) + "]")) << b;
        }
        const std::vector<std::string> winSounds =
            soundOn ? std::vector<std::string>{"Win"} : std::vector<std::string>{};
        EXPECT_EQ(quiz.game.sounds(), winSounds);
        EXPECT_EQ(quiz.game.value("get GameManager.passedFirstTimeCounter"), "0");
        quiz.game.run("frames 10");
        EXPECT_EQ(quiz.game.value("text GameManager.questionCounter"), "2 / 10");
        EXPECT_EQ(quiz.game.value("text GameManager.questionPassedCounter"), "0 / 10");
        EXPECT_EQ(quiz.game.value("get GameManager.passedFirstTime"), "true");
        for (int b = 0; b < 4; ++b) EXPECT_EQ(quiz.colour(b), kWhite) << b;
        EXPECT_FALSE(quiz.shown("GameManager.rightMarks[" + std::to_string(right) + "]"));
    }
}

// The next question comes on the frame after the 0.15 s reveal; taps in
// between, on any button, change nothing, so no question counts twice.
TEST(QuizPlay, TheRevealLastsAFewFramesAndIgnoresTaps) {
    Quiz quiz(0);
    const int right = quiz.right();
    quiz.tap(right);
    EXPECT_EQ(quiz.game.value("get GameManager.revealing"), "true");
    quiz.tap(right);
    quiz.tap((right + 1) % 4);
    EXPECT_EQ(quiz.colour((right + 1) % 4), kWhite);
    EXPECT_EQ(quiz.game.value("get GameManager.passedFirstTimeCounter"), "1");
    EXPECT_EQ(quiz.game.sounds(), std::vector<std::string>{"Win"});
    quiz.game.run("frames 7");  // nine frames since the tap: the wait of 0.15 s is over
    EXPECT_EQ(quiz.game.value("get GameManager.newQuestion"), "true");
    EXPECT_EQ(quiz.colour(right), kWhite);
    EXPECT_EQ(quiz.game.value("get GameManager.sumCounter"), "1");
    // A tap on the frame that makes the next question still belongs to the old one.
    quiz.tap(right);
    EXPECT_EQ(quiz.game.value("get GameManager.sumCounter"), "2");
    EXPECT_EQ(quiz.game.value("get GameManager.passedFirstTimeCounter"), "1");
    EXPECT_EQ(quiz.game.value("text GameManager.questionCounter"), "2 / 5");
    EXPECT_TRUE(quiz.game.sounds().empty());
}

TEST(QuizPlay, TheFigureJumpsAfterARightAnswerForAboutASecond) {
    Quiz quiz(0);
    EXPECT_EQ(quiz.game.value("anim dot.anim jumping"), "false");
    quiz.tap((quiz.right() + 1) % 4);
    EXPECT_EQ(quiz.game.value("anim dot.anim jumping"), "false") << "a wrong answer makes no jump";
    quiz.tap(quiz.right());
    EXPECT_EQ(quiz.game.value("get dot.questionCorrectAnimation"), "true");
    EXPECT_EQ(quiz.game.value("anim dot.anim jumping"), "true") << "the tap's own frame";
    quiz.game.run("frames 10");  // the next question is asked and clears the request
    EXPECT_EQ(quiz.game.value("get dot.questionCorrectAnimation"), "false");
    EXPECT_EQ(quiz.game.value("get GameManager.sumCounter"), "2");
    quiz.game.run("frames 57");
    EXPECT_EQ(quiz.game.value("anim dot.anim jumping"), "true");
    quiz.game.run("frames 5");
    EXPECT_EQ(quiz.game.value("anim dot.anim jumping"), "false");
    quiz.game.run("wait 2");
    EXPECT_EQ(quiz.game.value("anim dot.anim jumping"), "false");
}

TEST(QuizPlay, AFreshGameAsksFiveSumsToTenAndTheButtonsStepBack) {
    GameWorld game;
    game.run("load ad_AddSub");
    game.run("frames 1");
    EXPECT_EQ(game.value("get GameManager.totalQuestionsAsked"), "5");
    EXPECT_EQ(game.value("store get table"), "int 1");
    EXPECT_EQ(game.value("store get Difficulty"), "absent")
        << "an absent range reads as 0 and is valid";
    EXPECT_EQ(game.value("get GameManager.UpperLimit"), "11");
    EXPECT_EQ(game.value("text GameManager.mathSignText"), "+");
    EXPECT_EQ(game.value("text GameManager.questionCounter"), "1 / 5");
    game.run("call GameManager.NextButton");
    game.run("frames 1");
    EXPECT_EQ(game.value("scene"), "4 ae_Results");
    game.run("load ad_AddSub");
    game.run("frames 1");
    game.run("press GameManager.BackButton");
    game.run("frames 1");
    EXPECT_EQ(game.value("scene"), "2 ac_diffuculty");
    EXPECT_EQ(game.value("store get numberOfTimesPlayed"), "int 0")
        << "the quiz's buttons count nothing";
}

TEST(QuizPlay, TheQuizShowsTheStarTotal) {
    GameWorld game;
    game.run("store set StarAward int 123");
    game.run("load ad_AddSub");
    game.run("frames 1");
    EXPECT_EQ(game.value("text GameManager.resultsStarsText"), "123");
}

TEST(QuizPlay, MixedModeDrawsASignForEveryQuestion) {
    GameWorld game;
    game.run("store set table int 3");
    game.run("store set Difficulty int 1");
    game.run("store set SelectedNumberOfQuestions int 3");
    game.run("seed 9");
    game.run("load ad_AddSub");
    game.run("frames 1");
    std::set<std::string> seen;
    for (int q = 0; q < 20; ++q) {
        const std::string sign = game.value("text GameManager.mathSignText");
        const int a = std::stoi(game.value("get GameManager.question1"));
        const int b = std::stoi(game.value("get GameManager.question2"));
        EXPECT_EQ(std::stoi(game.value("get GameManager.answer")), sign == "+" ? a + b : a - b);
        seen.insert(sign);
        waitUntilSumSeen(game);
        game.run("press GameManager." + testing_support::rightAnswerOp(game));
        game.run("frames 10");
    }
    EXPECT_EQ(seen, (std::set<std::string>{"+", "-"}));
}
