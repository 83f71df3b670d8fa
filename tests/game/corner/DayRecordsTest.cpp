#include <gtest/gtest.h>

#include <string>

#include "game/quiz/DayRecords.h"
#include "support/GameWorld.h"
#include "support/SumTaps.h"

// What a day's sums were (kind and range) is kept from the quiz and the race in the table
// "days", beside the day keys; the missed sums count how often each was missed.

namespace {

using testing_support::GameWorld;
using testing_support::waitUntilSumSeen;

using testing_support::kAnswerOps;
using testing_support::rightTile;

GameWorld::Options soundsOn() {
    GameWorld::Options options;
    options.seed = 11;
    options.stored = {{"soundFX", engine::StoredValue{1}}, {"Musicing", engine::StoredValue{1}}};
    return options;
}

std::optional<DayRecords::Day> todaysRow(GameWorld& game) {
    const engine::RecordRows rows = game.store().readRecords(DayRecords::kTable);
    const auto it = rows.find("2024-11-01");
    if (it == rows.end()) return std::nullopt;
    return DayRecords::parse(it->second);
}

// A quiz of five in the range chosen; the first sum is first answered wrongly. The sum's id.
std::string playQuiz(GameWorld& game, int range, int signs) {
    game.run("store set Difficulty int " + std::to_string(range));
    game.run("store set table int " + std::to_string(signs));
    game.run("store set SelectedNumberOfQuestions int 0");
    game.run("frames 1");
    game.run("load ad_AddSub");
    game.run("frames 1");
    std::string missed;
    for (int q = 0; q < 5; ++q) {
        const int right = rightTile(game);
        if (q == 0) {
            missed = game.value("get GameManager.question1") +
                     (game.value("get GameManager.Addition_or_Subtraction") == "1" ? "+" : "-") +
                     game.value("get GameManager.question2");
            waitUntilSumSeen(game);
            game.run(std::string("press GameManager.") + kAnswerOps[(right + 1) % 4]);
            game.run("frames 2");
        }
        waitUntilSumSeen(game);
        game.run(std::string("press GameManager.") + kAnswerOps[right]);
        game.run("frames 10");
    }
    game.run("frames 1");
    EXPECT_EQ(game.value("scene"), "4 ae_Results");
    return missed;
}

}  // namespace

TEST(DayRecords, AQuizCountsItsKindsAndItsRangeWithTheDayKeys) {
    GameWorld game(soundsOn());
    playQuiz(game, 2, 3);
    const auto row = todaysRow(game);
    ASSERT_TRUE(row);
    EXPECT_EQ(row->all, (DayRecords::Count{5, 4}));
    EXPECT_EQ(game.value("store get D2024111"), "int 5");
    EXPECT_EQ(game.value("store get N2024111"), "int 4");
    EXPECT_EQ(row->ranges[2], (DayRecords::Count{5, 4})) << "the range 0-50";
    EXPECT_EQ(row->signs[0].asked + row->signs[1].asked, 5);
    EXPECT_EQ(row->signs[0].right + row->signs[1].right, 4);
    for (std::size_t r = 0; r < row->ranges.size(); ++r) {
        if (r == 2) continue;
        EXPECT_EQ(row->ranges[r], DayRecords::Count{}) << r;
    }

    // A second quiz adds to the day: only subtraction this time, in the first range.
    game.run("load aa_Main Menu");
    const DayRecords::Day before = *todaysRow(game);
    playQuiz(game, 0, 2);
    const auto after = todaysRow(game);
    ASSERT_TRUE(after);
    EXPECT_EQ(after->all, (DayRecords::Count{10, 8}));
    EXPECT_EQ(after->signs[0], before.signs[0]);
    EXPECT_EQ(after->signs[1].asked, before.signs[1].asked + 5);
    EXPECT_EQ(after->ranges[0], (DayRecords::Count{5, 4}));
}

TEST(DayRecords, EachRaceSumCountsAsARaceSumOfItsKind) {
    GameWorld game(soundsOn());
    game.run("frames 2");
    game.run("press LevelManager.CompetitionLevel");
    game.run("frames 2");
    ASSERT_EQ(game.value("scene"), "5 af_competitionMode");
    int added = 0;
    for (int s = 0; s < 3; ++s) {
        const int right = rightTile(game);
        if (game.value("get CompetitionManager.theMathSign") == "1") ++added;
        waitUntilSumSeen(game);
        if (s == 1)
            game.run(std::string("press CompetitionManager.") + kAnswerOps[(right + 1) % 4]);
        game.run(std::string("press CompetitionManager.") + kAnswerOps[right]);
        game.run("wait 0.3");
    }
    const auto row = todaysRow(game);
    ASSERT_TRUE(row);
    EXPECT_EQ(row->all, (DayRecords::Count{3, 2}));
    EXPECT_EQ(row->ranges[DayRecords::kRace], (DayRecords::Count{3, 2}));
    EXPECT_EQ(row->signs[0].asked, added);
    EXPECT_EQ(game.value("store get D2024111"), "int 3");
    EXPECT_EQ(game.value("store get N2024111"), "int 2");
}

TEST(DayRecords, AMissedSumCountsEveryMissAndReadsTheFirstFormAsOnce) {
    GameWorld game(soundsOn());
    const std::string id = playQuiz(game, 0, 1);
    const std::string first = game.store().readRecords("missed").at(id);
    EXPECT_EQ(first.substr(first.size() - 2), ";1") << first;

    // As the game kept it before it counted: no count, read as missed once.
    const std::string wrong = first.substr(0, first.find(';'));
    game.store().writeWithRecords({}, {{"missed", id, wrong + ";2024-10-20;1"}});
    game.run("load aa_Main Menu");
    game.run("frames 1");
    game.run("seed 11");
    EXPECT_EQ(playQuiz(game, 0, 1), id) << "the same sums again";
    EXPECT_EQ(game.store().readRecords("missed").at(id), wrong + ";2024-11-01;0;2");
}

TEST(DayRecords, ADamagedRowIsNeitherShownNorKeptFromCounting) {
    // Twenty counts, each a whole number, none right more often than asked.
    const std::string zeros = ";0;0;0;0;0;0;0;0;0;0;0;0;0;0;0;0;0";
    ASSERT_TRUE(DayRecords::parse("5;4" + zeros + ";0"));
    for (const std::string& text :
         {std::string(), std::string("5;4"), "x;1" + zeros, "4;5" + zeros + ";0",
          "-1;0" + zeros + ";0", "5;4" + zeros + ";0;0", "5;4" + zeros + ";"}) {
        SCOPED_TRACE(text);
        EXPECT_FALSE(DayRecords::parse(text));
        GameWorld game(soundsOn());
        game.store().writeWithRecords({}, {{DayRecords::kTable, "2024-11-01", text}});
        ASSERT_EQ(game.store().readRecords(DayRecords::kTable).at("2024-11-01"), text);
        playQuiz(game, 1, 1);
        const auto row = todaysRow(game);
        ASSERT_TRUE(row);
        EXPECT_EQ(row->all, (DayRecords::Count{5, 4}));
    }
}
