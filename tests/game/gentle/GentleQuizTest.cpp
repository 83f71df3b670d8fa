#include <gtest/gtest.h>

#include <array>
#include <string>

#include "support/DriverProcess.h"
#include "support/SumTaps.h"

using testing_support::DriverSession;

namespace {

using testing_support::kAnswerOps;

std::string value(DriverSession& game, const std::string& command) {
    const std::string a = game.say(command);
    EXPECT_EQ(a.rfind("ok", 0), 0u) << command << ": " << a;
    return a.size() > 3 ? a.substr(3) : "";
}

// The real program on a quiz of ten with gentle mode as given, and fixed sums.
struct DrivenQuiz {
    DriverSession game{{"--seed", "7"}};

    explicit DrivenQuiz(bool gentle) {
        EXPECT_TRUE(game.started());
        if (gentle) value(game, "store set gentleMode int 1");
        value(game, "store set SelectedNumberOfQuestions int 1");
        value(game, "frames 1");
        value(game, "load ad_AddSub");
        value(game, "frames 1");
        EXPECT_EQ(value(game, "scene"), "3 ad_AddSub");
    }
    std::string get(const std::string& c) { return value(game, c); }
    int right() { return testing_support::rightTile(game); }
    void tap(int button) {
        get(std::string("press GameManager.") + kAnswerOps[static_cast<std::size_t>(button)]);
    }
    std::string firstTries() { return get("text GameManager.questionPassedCounter"); }
    std::string asked() { return get("text GameManager.questionCounter"); }
};

}  // namespace

TEST(GentleQuiz, ATapSoonAfterARightAnswerOrAtTheStartOfTheNextSumChangesNothing) {
    DrivenQuiz quiz(true);
    value(quiz.game, "wait 0.4");
    const int right = quiz.right();
    const std::string sum =
        quiz.get("get GameManager.question1") + " " + quiz.get("get GameManager.question2");
    quiz.tap(right);
    EXPECT_EQ(quiz.firstTries(), "0 / 10") << "counted when the next sum shows";
    EXPECT_EQ(quiz.get("shown GameManager.flyingStar"), "true") << "a star flies to the counter";
    value(quiz.game, "wait 0.2");
    for (int b = 0; b < 4; ++b) quiz.tap(b);
    EXPECT_EQ(quiz.get("get GameManager.question1") + " " + quiz.get("get GameManager.question2"),
              sum);
    EXPECT_EQ(quiz.asked(), "1 / 10");
    EXPECT_EQ(quiz.get("color GameManager.button" + std::to_string(right + 1)), "0 1 0 1");
    EXPECT_EQ(quiz.get("shown GameManager.wrongMarks[" + std::to_string((right + 1) % 4) + "]"),
              "false");

    // The right answer holds for 1.2 s; then the next sum, whose first 0.3 s ignore taps.
    value(quiz.game, "wait 0.9");
    EXPECT_EQ(quiz.asked(), "1 / 10") << "still showing the answered sum";
    value(quiz.game, "wait 0.15");
    EXPECT_EQ(quiz.asked(), "2 / 10");
    EXPECT_EQ(quiz.firstTries(), "1 / 10");
    quiz.tap(quiz.right());
    EXPECT_EQ(quiz.get("get GameManager.revealing"), "false") << "too soon after the sum showed";
    value(quiz.game, "wait 0.3");
    quiz.tap(quiz.right());
    EXPECT_EQ(quiz.get("get GameManager.revealing"), "true");
}

TEST(GentleQuiz, TwoWrongTapsMakeTheRightTileGlowUntilTheNextSum) {
    DrivenQuiz quiz(true);
    value(quiz.game, "wait 0.4");
    const int right = quiz.right();
    const std::string glow = "shown GameManager.glowMarks[" + std::to_string(right) + "]";
    quiz.tap((right + 1) % 4);
    EXPECT_EQ(quiz.get(glow), "false") << "one wrong tap is not enough";
    quiz.tap((right + 2) % 4);
    EXPECT_EQ(quiz.get(glow), "true");
    for (int b = 0; b < 4; ++b) {
        const std::string shown =
            quiz.get("shown GameManager.glowMarks[" + std::to_string(b) + "]");
        EXPECT_EQ(shown, b == right ? "true" : "false");
    }
    quiz.tap(right);
    value(quiz.game, "wait 1.3");
    EXPECT_EQ(quiz.asked(), "2 / 10");
    EXPECT_EQ(quiz.firstTries(), "0 / 10");
    for (int b = 0; b < 4; ++b)
        EXPECT_EQ(quiz.get("shown GameManager.glowMarks[" + std::to_string(b) + "]"), "false");
}

// With gentle mode off the quiz keeps its quick timings and shows no glow or star: the next
// sum 0.15 s after a right answer, and a tap that counts once the sum is 0.25 s old.
TEST(GentleQuiz, OffTheQuizKeepsItsTimings) {
    DrivenQuiz quiz(false);
    value(quiz.game, "wait 0.25");
    const int right = quiz.right();
    quiz.tap((right + 1) % 4);
    quiz.tap((right + 2) % 4);
    EXPECT_EQ(quiz.get("shown GameManager.glowMarks[" + std::to_string(right) + "]"), "false");
    quiz.tap(right);
    EXPECT_EQ(quiz.get("shown GameManager.flyingStar"), "false");
    value(quiz.game, "wait 0.2");
    EXPECT_EQ(quiz.asked(), "2 / 10");
    // The sum has been shown for 3 frames: too soon for any tap.
    quiz.tap(quiz.right());
    EXPECT_EQ(quiz.get("get GameManager.revealing"), "false") << "too soon after the sum showed";
    // At 15 frames, 0.25 s, the tap counts: sooner than gentle mode's 0.3 s.
    value(quiz.game, "frames 11");
    quiz.tap(quiz.right());
    EXPECT_EQ(quiz.get("get GameManager.revealing"), "true");
}
