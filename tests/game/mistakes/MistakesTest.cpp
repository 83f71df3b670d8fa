#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <string>
#include <vector>

#include "engine/ProgressStore.h"
#include "platform/sqlite/SqliteStore.h"
#include "support/DriverProcess.h"
#include "support/GameWorld.h"
#include "support/SumTaps.h"

using engine::RecordRows;
using testing_support::GameWorld;

namespace {

using testing_support::kAnswerOps;

// One sum as the quiz showed it, and what a first try answered.
struct Asked {
    std::string id;     // "7+5"
    std::string shown;  // "7 + 5 = 12"
    std::string wrong;  // the wrong option tapped first, or "" for a right first try
};

int field(GameWorld& game, const std::string& name) {
    return std::stoi(game.value("get GameManager." + name));
}

// Plays the quiz on screen to its end: sum k is first answered wrongly when `wrongFirst(k)`,
// then rightly.
template <class WrongFirst>
std::vector<Asked> play(GameWorld& game, WrongFirst wrongFirst) {
    std::vector<Asked> asked;
    for (int k = 0; game.value("scene") == "3 ad_AddSub"; ++k) {
        const int a = field(game, "question1");
        const int b = field(game, "question2");
        const int sign = field(game, "Addition_or_Subtraction");
        const int right = testing_support::rightTile(game);
        const std::string op = sign > 0 ? "+" : "-";
        Asked sum{std::to_string(a) + op + std::to_string(b),
                  std::to_string(a) + " " + op + " " + std::to_string(b) + " = " +
                      std::to_string(a + sign * b),
                  ""};
        testing_support::waitUntilSumSeen(game);
        if (wrongFirst(k)) {
            const int wrong = (right + 1) % 4;
            sum.wrong = game.value("text GameManager.Option" + std::to_string(wrong + 1));
            game.run(std::string("press GameManager.") +
                     kAnswerOps[static_cast<std::size_t>(wrong)]);
        }
        game.run(std::string("press GameManager.") + kAnswerOps[static_cast<std::size_t>(right)]);
        // Past the longest reveal and the next sum's settling, in gentle mode too.
        game.run("wait 1.6");
        asked.push_back(sum);
        if (k > 40) break;
    }
    return asked;
}

void startQuiz(GameWorld& game) {
    game.run("store set SelectedNumberOfQuestions int 0");  // five sums
    game.run("frames 1");
    game.run("load ad_AddSub");
    game.run("frames 1");
    ASSERT_EQ(game.value("scene"), "3 ad_AddSub");
}

RecordRows missed(GameWorld& game) { return game.store().readRecords("missed"); }

std::string text(GameWorld& game, const std::string& ref) { return game.value("text " + ref); }

}  // namespace

TEST(Mistakes, SumsMissedAtTheFirstTryAreKeptWithTheDayAndShownWithTheirRightAnswer) {
    GameWorld game;
    startQuiz(game);
    const std::vector<Asked> asked = play(game, [](int k) { return k == 1 || k == 3; });
    ASSERT_EQ(asked.size(), 5u);
    ASSERT_EQ(game.value("scene"), "4 ae_Results");
    game.run("frames 1");

    RecordRows expected;
    for (const Asked& a : asked)
        if (!a.wrong.empty()) expected[a.id] = a.wrong + ";2024-11-01;0;1";
    EXPECT_EQ(missed(game), expected);
    EXPECT_EQ(game.value("store get TotalQuestions"), "int 5");

    EXPECT_EQ(game.value("shown MistakeBook.missedPanel"), "true");
    EXPECT_EQ(text(game, "name:MissedSum0"), asked[1].shown);
    EXPECT_EQ(text(game, "name:MissedSum1"), asked[3].shown);
    EXPECT_EQ(text(game, "name:MissedSum2"), "");
    EXPECT_EQ(text(game, "name:MissedMore"), "");
    EXPECT_EQ(game.value("shown MistakeBook.practiseButton"), "true");

    // Coming back to the results screen saves nothing twice.
    game.run("load ae_Results");
    game.run("frames 2");
    EXPECT_EQ(missed(game), expected);
}

TEST(Mistakes, APerfectQuizShowsNoMissedSumsAndPractiseOnlyWhenEarlierOnesWait) {
    for (const bool earlier : {false, true}) {
        SCOPED_TRACE(earlier ? "with earlier mistakes" : "with none");
        GameWorld game;
        if (earlier) game.store().writeWithRecords({}, {{"missed", "3+4", "8;2024-10-30;0"}});
        startQuiz(game);
        play(game, [](int) { return false; });
        game.run("frames 1");
        EXPECT_EQ(game.value("shown MistakeBook.missedPanel"), "false");
        EXPECT_EQ(game.value("shown MistakeBook.practiseButton"), earlier ? "true" : "false");
    }
}

// The practise quiz asks the most recent missed sums among new ones; a sum answered right at
// the first try twice in a row leaves the list, and a wrong first try starts its count again.
TEST(Mistakes, APractiseQuizAsksRecentMissedSumsAndTwoRightInARowTakeOneOff) {
    GameWorld game({.seed = 11});
    std::vector<engine::RecordChange> rows;
    // Ten missed sums on ten days; the two oldest wait for a later practise.
    for (int d = 1; d <= 10; ++d)
        rows.push_back({"missed", std::to_string(d) + "+" + std::to_string(d + 20),
                        "1;2024-10-" + std::string(d < 10 ? "0" : "") + std::to_string(d) + ";0"});
    game.store().writeWithRecords({}, rows);
    game.finishQuiz(5, 5);
    ASSERT_EQ(game.value("shown MistakeBook.practiseButton"), "true");
    game.run("press MistakeBook.practise");
    ASSERT_EQ(game.value("scene"), "3 ad_AddSub");
    EXPECT_EQ(game.value("get GameManager.totalQuestionsAsked"), "10");

    const std::string stubborn = "10+30";
    std::vector<Asked> asked;
    auto practise = [&](bool missStubborn) {
        std::vector<std::string> ids;
        const auto sums = play(game, [&](int) {
            const bool isStubborn = field(game, "question1") == 10 &&
                                    field(game, "question2") == 30 &&
                                    field(game, "Addition_or_Subtraction") == 1;
            return missStubborn && isStubborn;
        });
        for (const Asked& a : sums) ids.push_back(a.id);
        return ids;
    };
    std::vector<std::string> first = practise(true);
    ASSERT_EQ(first.size(), 10u);
    for (int d = 3; d <= 10; ++d) {
        const std::string id = std::to_string(d) + "+" + std::to_string(d + 20);
        EXPECT_EQ(std::count(first.begin(), first.end(), id), 1) << id;
    }
    game.run("frames 1");
    RecordRows after = missed(game);
    EXPECT_EQ(after.size(), 10u);
    EXPECT_EQ(after["5+25"], "1;2024-10-05;1;1") << "a row with no count was missed once";
    EXPECT_EQ(after["1+21"], "1;2024-10-01;0");
    EXPECT_EQ(after[stubborn].substr(after[stubborn].size() - 15), ";2024-11-01;0;2")
        << "missed twice now";

    // The second time, the seven answered right twice in a row leave; the one missed again
    // (now the most recent) and the two oldest stay.
    game.run("press MistakeBook.practise");
    ASSERT_EQ(game.value("scene"), "3 ad_AddSub");
    const std::vector<std::string> second = practise(false);
    EXPECT_EQ(std::count(second.begin(), second.end(), stubborn), 1);
    game.run("frames 1");
    after = missed(game);
    EXPECT_EQ(after.size(), 3u);
    EXPECT_EQ(after.count("1+21"), 1u);
    EXPECT_EQ(after.count("2+22"), 1u);
    ASSERT_EQ(after.count(stubborn), 1u);
    EXPECT_EQ(after[stubborn].substr(after[stubborn].size() - 4), ";1;2");
}

TEST(Mistakes, RowsThatAreNoSumOfTheGameAreLeftAloneAndNeverAsked) {
    GameWorld game({.seed = 5});
    const std::vector<engine::RecordChange> damaged = {
        {"missed", "abc", "1;2024-10-01;0"},   {"missed", "7+5", "not a row"},
        {"missed", "3-9", "2;2024-10-01;0"},   {"missed", "99999+1", "1;2024-10-01;0"},
        {"missed", "+4", "1;2024-10-01;0"},    {"missed", "4+4", "-1;2024-10-01;0"},
        {"missed", "6+6", "11;2024-10-02;-3"}, {"missed", "2+2", "5;2024-10-02;0"},
    };
    game.store().writeWithRecords({}, damaged);
    game.finishQuiz(5, 5);
    game.run("press MistakeBook.practise");
    ASSERT_EQ(game.value("scene"), "3 ad_AddSub");
    // The one good row and four new sums.
    EXPECT_EQ(game.value("get GameManager.totalQuestionsAsked"), "5");
    const std::vector<Asked> asked = play(game, [](int) { return false; });
    EXPECT_EQ(
        std::count_if(asked.begin(), asked.end(), [](const Asked& a) { return a.id == "2+2"; }), 1);
    for (const Asked& a : asked) {
        EXPECT_NE(a.id, "3-9");
        EXPECT_NE(a.id, "99999+1");
    }
    game.run("frames 1");
    RecordRows left = missed(game);
    EXPECT_EQ(left["abc"], "1;2024-10-01;0");
    EXPECT_EQ(left["7+5"], "not a row");
    EXPECT_EQ(left["2+2"], "5;2024-10-02;1;1");
}

// With little sums, the practise quiz asks the missed little sums, and no larger one.
TEST(Mistakes, LittleSumsPractiseOnlyTheMissedLittleSums) {
    GameWorld game({.seed = 9,
                    .stored = {{"gentleMode", engine::StoredValue{1}},
                               {"littleSums", engine::StoredValue{1}}}});
    game.store().writeWithRecords({}, {{"missed", "3+4", "1;2024-10-30;0"},
                                       {"missed", "30+40", "1;2024-10-31;0"},
                                       {"missed", "9+5", "1;2024-10-31;0"}});
    game.finishQuiz(5, 5);
    game.run("press MistakeBook.practise");
    ASSERT_EQ(game.value("scene"), "3 ad_AddSub");
    EXPECT_EQ(game.value("get GameManager.littleSums"), "true");
    EXPECT_EQ(game.value("get GameManager.totalQuestionsAsked"), "5");
    game.run("wait 1");
    std::vector<std::string> ids;
    for (const Asked& a : play(game, [](int) { return false; })) ids.push_back(a.id);
    EXPECT_EQ(std::count(ids.begin(), ids.end(), "3+4"), 1);
    EXPECT_EQ(std::count(ids.begin(), ids.end(), "30+40"), 0);
    EXPECT_EQ(std::count(ids.begin(), ids.end(), "9+5"), 0);
}

// Through the real program on a real progress file: the missed sum is in the file with the
// day's counts the next time the game starts.
TEST(Mistakes, TheRealGameKeepsAMissedSumInItsProgressFile) {
    const std::string path = testing_support::tempPath("mistakes") + "/progress.db";
    {
        testing_support::DriverSession game(
            {"--store", path, "--clock", "2025-03-14 10:30:00", "--seed", "3"});
        ASSERT_TRUE(game.started());
        auto value = [&](const std::string& command) {
            const std::string answer = game.say(command);
            EXPECT_EQ(answer.rfind("ok", 0), 0u) << command << ": " << answer;
            return answer.size() > 3 ? answer.substr(3) : std::string();
        };
        value("frames 2");
        value("load ad_AddSub");
        value("frames 1");
        value("set GameManager.totalQuestionsAsked 1");
        value("frames 1");
        const int right = testing_support::rightTile(game);
        const int a = std::stoi(value("get GameManager.question1"));
        const int b = std::stoi(value("get GameManager.question2"));
        const std::string id = std::to_string(a) + "+" + std::to_string(b);
        const int wrong = (right + 1) % 4;
        const std::string given = value("text GameManager.Option" + std::to_string(wrong + 1));
        testing_support::waitForSumToAnswer(game);
        value(std::string("press GameManager.") + kAnswerOps[static_cast<std::size_t>(wrong)]);
        value(std::string("press GameManager.") + kAnswerOps[static_cast<std::size_t>(right)]);
        value("wait 1");
        EXPECT_EQ(value("scene"), "4 ae_Results");
        value("frames 2");
        EXPECT_EQ(value("text name:MissedSum0"),
                  std::to_string(a) + " + " + std::to_string(b) + " = " + std::to_string(a + b));
        EXPECT_EQ(game.say("quit"), "ok");
        EXPECT_EQ(game.finish(), 0);

        engine::Log log;
        auto store = platform::SqliteStore::open(path, log);
        EXPECT_EQ(store->readRecords("missed"), (RecordRows{{id, given + ";2025-03-14;0;1"}}));
        EXPECT_EQ(store->getInt("TotalQuestions"), 1);
    }
}
