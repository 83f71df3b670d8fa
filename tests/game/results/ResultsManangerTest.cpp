#include <gtest/gtest.h>

#include <array>
#include <string>
#include <vector>

#include "support/DriverProcess.h"
#include "support/GameWorld.h"

// The report card, the scene "Results": a row per table 1 to 12 and a final
// row, read from the card's float keys when the scene opens, and a control
// that sets them all to 0.

namespace {

using testing_support::GameWorld;

constexpr std::array<const char*, 13> kRows = {
    "Answer_One",    "Answer_Two",    "Answer_Three", "Answer_Four", "Answer_Five",
    "Answer_Six",    "Answer_Seven",  "Answer_Eight", "Answer_Nine", "Answer_Ten",
    "Answer_Eleven", "Answer_Twelve", "FinalAnswer"};
constexpr std::array<const char*, 12> kTables = {"one",  "two", "three",  "four",
                                                 "five", "six", "seven",  "eight",
                                                 "nine", "ten", "eleven", "twelve"};

std::string row(GameWorld& game, int k) {
    return game.value(std::string("text ResultsMananger.") + kRows[static_cast<std::size_t>(k)]);
}

void openCard(GameWorld& game) {
    game.run("load Results");
    game.run("frames 2");
}

TEST(ReportCard, AFreshGameShowsNoScoreOnAllThirteenRows) {
    GameWorld game;
    openCard(game);
    for (int k = 0; k < 13; ++k) EXPECT_EQ(row(game, k), "No Score") << kRows[k];
}

// Each row from its two keys, whole numbers without decimals; a row that a
// damaged store leaves without a sensible score shows "No Score".
TEST(ReportCard, EachRowShowsItsScoreFromItsKeys) {
    struct Case {
        std::string questions;  // the store's value of the row's keys, "" for none
        std::string right;
        const char* table;  // what a table row shows
        const char* final;  // what the final row shows from the same values
    };
    const std::vector<Case> cases = {
        {"float 10", "float 7", "7 / 10 = 70%", "7 / 10 = 70%"},
        {"float 8", "float 7", "7 / 8 = 88%", "7 / 8 = 88%"},
        {"float 8", "float 1", "1 / 8 = 12%", "1 / 8 = 12%"},
        {"float 2.5", "float 1", "1 / 2.5 = 40%", "1 / 2.5 = 40%"},
        // The table rows test the rounded percentage, the final row the questions.
        {"float 10", "float 0", "No Score", "0 / 10 = 0%"},
        {"float 1000", "float 2", "No Score", "2 / 1000 = 0%"},
        {"", "", "No Score", "No Score"},
        {"float 0", "float 5", "No Score", "No Score"},
        {"float 10", "float 12", "No Score", "No Score"},
        {"float -10", "float -7", "No Score", "No Score"},
        {"float 10", "float -7", "No Score", "No Score"},
        {"int 10", "int 7", "No Score", "No Score"},  // another kind reads as 0
        {"string 10", "float 7", "No Score", "No Score"},
    };
    for (const Case& c : cases) {
        for (int k = 0; k < 13; ++k) {
            SCOPED_TRACE(std::string(kRows[static_cast<std::size_t>(k)]) + ": " + c.right + " of " +
                         c.questions);
            const std::string questions =
                k < 12 ? kTables[static_cast<std::size_t>(k)] : "totalQuestions";
            const std::string right =
                k < 12 ? std::string(kTables[static_cast<std::size_t>(k)]) + "Corr"
                       : "totalCorrect";
            GameWorld game;
            if (!c.questions.empty()) game.run("store set " + questions + " " + c.questions);
            if (!c.right.empty()) game.run("store set " + right + " " + c.right);
            openCard(game);
            EXPECT_EQ(row(game, k), k < 12 ? c.table : c.final);
            for (int other = 0; other < 13; ++other)
                if (other != k) {
                    EXPECT_EQ(row(game, other), "No Score") << kRows[other];
                }
        }
    }
}

TEST(ReportCard, ResetWritesZeroToEveryKeyAndBlanksEveryRow) {
    GameWorld game;
    for (const char* t : kTables) {
        game.run(std::string("store set ") + t + " float 10");
        game.run(std::string("store set ") + t + "Corr float 9");
    }
    game.run("store set totalQuestions float 120");
    game.run("store set totalCorrect float 108");
    // The statistics' running totals, under keys that differ only in the first letter's case.
    game.run("store set TotalQuestions int 40");
    game.run("store set TotalCorrect int 30");
    openCard(game);
    for (int k = 0; k < 12; ++k) EXPECT_EQ(row(game, k), "9 / 10 = 90%");
    EXPECT_EQ(row(game, 12), "108 / 120 = 90%");
    EXPECT_EQ(game.value("get ResultsMananger.results[7]"), "90");

    game.run("press ResultsMananger.resetScore");
    for (int k = 0; k < 13; ++k) EXPECT_EQ(row(game, k), "No Score") << kRows[k];
    for (const char* t : kTables) {
        EXPECT_EQ(game.value(std::string("store get ") + t), "float 0") << t;
        EXPECT_EQ(game.value(std::string("store get ") + t + "Corr"), "float 0") << t;
    }
    EXPECT_EQ(game.value("store get totalQuestions"), "float 0");
    EXPECT_EQ(game.value("store get totalCorrect"), "float 0");
    EXPECT_EQ(game.value("get ResultsMananger.results[7]"), "90") << "left as it was";
    EXPECT_EQ(game.value("store get TotalQuestions"), "int 40") << "the running totals stay";
    EXPECT_EQ(game.value("store get TotalCorrect"), "int 30") << "the running totals stay";
    openCard(game);
    for (int k = 0; k < 13; ++k) EXPECT_EQ(row(game, k), "No Score") << kRows[k];
}

// Through the real program, the thirteen rows of a fresh game.
TEST(ReportCard, TheRealProgramShowsNoScoreOnAFreshGame) {
    std::string script = "load Results\nframes 2\n";
    for (const char* r : kRows) script += std::string("text ResultsMananger.") + r + "\n";
    const auto out = testing_support::runDriver(script + "quit\n");
    EXPECT_EQ(out.status, 0);
    ASSERT_EQ(out.lines.size(), 16u);
    for (std::size_t i = 2; i < 15; ++i) EXPECT_EQ(out.lines[i], "ok No Score") << kRows[i - 2];
}

}  // namespace
