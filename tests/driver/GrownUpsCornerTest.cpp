#include <gtest/gtest.h>

#include <string>

#include "support/DriverGame.h"
#include "support/GrownUpCheck.h"
#include "support/SumTaps.h"

// The grown-ups' corner of the real program with two children on their own progress files:
// each child's tab shows that child's days and missed sums only.

namespace {

struct Game : testing_support::DriverGame {
    explicit Game(const std::string& store)
        : DriverGame({"--store", store, "--clock", "2024-11-05 10:00:00", "--seed", "3"}) {}

    int rightBox() { return testing_support::rightTile(*this); }
    // A quiz of five sums; the first `wrongFirst` are first answered wrongly. The sum missed
    // first, as the corner writes it ("7 + 5 = 12"), or "" when none was.
    std::string playQuiz(int wrongFirst) {
        run("store set SelectedNumberOfQuestions int 0");
        run("load ad_AddSub");
        run("frames 1");
        std::string missed;
        for (int q = 0; q < 5; ++q) {
            testing_support::waitForSumToAnswer(*this);
            if (q < wrongFirst) {
                const int a = std::stoi(value("get GameManager.question1"));
                const int b = std::stoi(value("get GameManager.question2"));
                const bool add = value("get GameManager.Addition_or_Subtraction") == "1";
                if (missed.empty())
                    missed = std::to_string(a) + (add ? " + " : " - ") + std::to_string(b) + " = " +
                             std::to_string(add ? a + b : a - b);
                run(std::string("press GameManager.") +
                    testing_support::kAnswerOps[(rightBox() + 1) % 4]);
                run("frames 2");
            }
            run(std::string("press GameManager.") + testing_support::kAnswerOps[rightBox()]);
            run("frames 10");
        }
        run("frames 1");
        EXPECT_EQ(value("scene"), "4 ae_Results");
        run("load aa_Main Menu");
        run("frames 1");
        return missed;
    }
    void openCorner() {
        run("press LevelManager.settingsMenu");
        run("press GentleMode.openGrownUps");
        testing_support::answerGrownUpCheck(*this, true);
        run("frames 1");
        ASSERT_EQ(value("shown GrownUpsCorner.cornerPanel"), "true");
    }
    void closeCorner() {
        run("press GrownUpsCorner.close");
        run("press LevelManager.closeSettings");
    }
};

}  // namespace

TEST(GrownUpsCorner, EachChildsTabShowsOnlyThatChildsDaysAndMistakes) {
    const std::string dir = testing_support::tempPath("grown-ups-corner");
    Game game(dir + "/progress.db");
    game.run("frames 1");
    const std::string firstMissed = game.playQuiz(1);
    ASSERT_FALSE(firstMissed.empty());

    game.run("press ChildPicker.switchChild");
    game.run("press ChildPicker.addChild");
    testing_support::answerGrownUpCheck(game, true);
    game.run("frames 1");
    game.run("press ChildPicker.choose 2");
    ASSERT_EQ(game.value("scene"), "0 aa_Main Menu");
    game.playQuiz(0);
    game.playQuiz(0);

    // Opened by the second child, the corner shows the second child first.
    game.openCorner();
    EXPECT_EQ(game.value("get GrownUpsCorner.shownChild"), "2");
    EXPECT_EQ(game.value("shown GrownUpsCorner.tabMarks[1]"), "true");
    EXPECT_EQ(game.value("shown GrownUpsCorner.tabMarks[0]"), "false");
    EXPECT_EQ(game.value("text GrownUpsCorner.todayLabel"), "Today: 10 of 10");
    EXPECT_EQ(game.value("text GrownUpsCorner.missedLines[0]"), "No missed sums to practise");
    EXPECT_EQ(game.value("text GrownUpsCorner.splitLines[0]").find("none yet"), std::string::npos);

    game.run("press GrownUpsCorner.showChild 1");
    EXPECT_EQ(game.value("get GrownUpsCorner.shownChild"), "1");
    EXPECT_EQ(game.value("shown GrownUpsCorner.tabMarks[0]"), "true");
    EXPECT_EQ(game.value("shown GrownUpsCorner.tabMarks[1]"), "false");
    EXPECT_EQ(game.value("text GrownUpsCorner.todayLabel"), "Today: 4 of 5");
    EXPECT_EQ(game.value("text GrownUpsCorner.missedLines[0]"), firstMissed + ", missed once");
    EXPECT_EQ(game.value("text GrownUpsCorner.missedLines[1]"), "");
    // The ranges say where the sums were asked: the first range, five sums, four right.
    EXPECT_EQ(game.value("text GrownUpsCorner.splitLines[2]"), "0-10: 4 of 5 right, 80%");

    // Showing the first child changed neither child's progress nor who plays.
    game.closeCorner();
    EXPECT_EQ(game.value("store get D2024115"), "int 10");
    game.openCorner();
    EXPECT_EQ(game.value("get GrownUpsCorner.shownChild"), "2");
    EXPECT_EQ(game.value("text GrownUpsCorner.todayLabel"), "Today: 10 of 10");
    EXPECT_EQ(game.value("text GrownUpsCorner.missedLines[0]"), "No missed sums to practise");
    EXPECT_EQ(game.driver.finish(), 0);
}
