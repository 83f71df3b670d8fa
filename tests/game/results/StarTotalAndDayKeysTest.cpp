#include <gtest/gtest.h>

#include <climits>
#include <string>
#include <vector>

#include <algorithm>

#include "engine/Animator.h"
#include "game/ads/AdsInitializer.h"
#include "game/common/AudioManager.h"
#include "game/results/starAchievementManager.h"
#include "scenes/Common.h"
#include "scenes/Scenes.h"
#include "scenes/StarParts.h"
#include "support/GameWorld.h"

using testing_support::GameWorld;

namespace {

constexpr const char* kCounterLabels[] = {"_starCountBackground", "_starCountForeground",
                                          "_starCountBackground_2", "_starCountForeground_2"};

void expectCounterShows(GameWorld& game, const std::string& text) {
    for (const char* label : kCounterLabels)
        EXPECT_EQ(game.value(std::string("text starAchievementManager.") + label), text) << label;
}

// Plays the whole results screen of a quiz.
void finishAndCount(GameWorld& game, int passed, int asked) {
    game.finishQuiz(passed, asked);
    game.run("wait " + std::to_string(0.15 * (passed + 1) + 1));
}

struct DayCase {
    engine::DateTime date;
    const char* numerator;
    const char* denominator;
};

class DayKeys : public ::testing::TestWithParam<DayCase> {};

INSTANTIATE_TEST_SUITE_P(
    Dates, DayKeys,
    ::testing::Values(DayCase{{2024, 11, 1, 9, 0, 0, 5}, "N2024111", "D2024111"},
                      DayCase{{2024, 11, 11, 9, 0, 0, 1}, "N20241111", "D20241111"},
                      DayCase{{2024, 1, 11, 9, 0, 0, 4}, "N2024111", "D2024111"},
                      DayCase{{2024, 3, 5, 23, 59, 0, 2}, "N202435", "D202435"},
                      DayCase{{2024, 12, 25, 0, 0, 1, 3}, "N20241225", "D20241225"}),
    [](const auto& info) {
        const engine::DateTime& d = info.param.date;
        return std::to_string(d.year) + "_" + std::to_string(d.month) + "_" + std::to_string(d.day);
    });

// The first frame writes the quiz into the day keys of the local date and the totals.
TEST_P(DayKeys, TheQuizGoesToTheKeysOfTheLocalDate) {
    const DayCase c = GetParam();
    GameWorld game(c.date);
    game.run("store set TotalCorrect int 100");
    game.run("store set TotalQuestions int 200");
    game.finishQuiz(3, 5);
    EXPECT_EQ(game.value("get resultsScript.theDateNumerator"), c.numerator);
    EXPECT_EQ(game.value("get resultsScript.theDateDenominator"), c.denominator);
    EXPECT_EQ(game.store().getInt(c.numerator), 3);
    EXPECT_EQ(game.store().getInt(c.denominator), 5);
    EXPECT_EQ(game.store().getInt("TotalCorrect"), 103);
    EXPECT_EQ(game.store().getInt("TotalQuestions"), 205);
}

// 11 January and 1 November share a key, so it adds up both days; 11 November has its own.
TEST(DayKeysShared, ElevenJanuaryAndFirstNovemberAddUpInOneKey) {
    GameWorld game({2024, 1, 11, 9, 0, 0, 4});
    finishAndCount(game, 4, 5);
    game.run("clock 2024-11-01 10:00:00");
    game.run("load 0");
    game.run("frames 1");
    finishAndCount(game, 7, 10);
    game.run("clock 2024-11-11 10:00:00");
    game.run("load 0");
    game.run("frames 1");
    finishAndCount(game, 2, 5);
    EXPECT_EQ(game.store().getInt("N2024111"), 11);
    EXPECT_EQ(game.store().getInt("D2024111"), 15);
    EXPECT_EQ(game.store().getInt("N20241111"), 2);
    EXPECT_EQ(game.store().getInt("D20241111"), 5);
}

// Two quizzes in one run: each results scene adds its own quiz once, and the
// ad components of the second results scene do not start the ads again.
TEST(SecondResultsScene, AddsOnlyItsOwnQuiz) {
    GameWorld game;
    game.run("frames 1");
    finishAndCount(game, 7, 10);
    game.run("press resultsScript.restart");
    game.run("frames 1");
    finishAndCount(game, 5, 5);
    EXPECT_EQ(game.store().getInt("N2024111"), 12);
    EXPECT_EQ(game.store().getInt("D2024111"), 15);
    EXPECT_EQ(game.store().getInt("TotalCorrect"), 12);
    EXPECT_EQ(game.store().getInt("TotalQuestions"), 15);
    EXPECT_EQ(game.world().findComponents<AdsInitializer>().size(), 1u);
    int startUps = 0;
    for (const std::string& line : game.log()) startUps += line == "Ad service start-up complete.";
    EXPECT_EQ(startUps, 1);
}

// A total that would pass the largest 32-bit integer stays there instead of
// turning negative; so do the day keys and the running totals.
TEST(StarTotal, StaysAtTheLargestIntegerInsteadOfTurningNegative) {
    GameWorld game;
    game.run("store set StarAward int " + std::to_string(INT_MAX - 2));
    game.run("store set TotalCorrect int " + std::to_string(INT_MAX - 1));
    game.run("store set TotalQuestions int " + std::to_string(INT_MAX));
    game.run("store set N2024111 int " + std::to_string(INT_MAX - 3));
    finishAndCount(game, 10, 10);
    EXPECT_EQ(game.store().getInt("StarAward"), INT_MAX);
    EXPECT_EQ(game.value("text resultsScript.resultsStarsText"), std::to_string(INT_MAX));
    EXPECT_EQ(game.store().getInt("TotalCorrect"), INT_MAX);
    EXPECT_EQ(game.store().getInt("TotalQuestions"), INT_MAX);
    EXPECT_EQ(game.store().getInt("N2024111"), INT_MAX);
    EXPECT_EQ(game.store().getInt("D2024111"), 10);
    game.run("load 0");
    game.run("frames 2");
    expectCounterShows(game, "X " + std::to_string(INT_MAX));
}

struct DamagedTotalCase {
    const char* name;
    const char* stored;  // the kind and value, as `store set` takes them
    int shown;
    bool readable;
};

class DamagedStarTotal : public ::testing::TestWithParam<DamagedTotalCase> {};

INSTANTIATE_TEST_SUITE_P(
    Stored, DamagedStarTotal,
    ::testing::Values(DamagedTotalCase{"Negative", "int -50", 0, true},
                      DamagedTotalCase{"Text", "string 500", 500, true},
                      DamagedTotalCase{"TextWithSpaces", "string  42 ", 42, true},
                      DamagedTotalCase{"NegativeText", "string -7", 0, true},
                      DamagedTotalCase{"DecimalText", "string 12.75", 12, true},
                      DamagedTotalCase{"HugeText", "string 99999999999999999999999999", INT_MAX,
                                       true},
                      DamagedTotalCase{"HugeExponentText", "string 1e999", INT_MAX, true},
                      DamagedTotalCase{"TinyExponentText", "string 1e-999", 0, true},
                      DamagedTotalCase{"Float", "float 250", 250, true},
                      DamagedTotalCase{"HugeFloat", "float 2.5e9", INT_MAX, true},
                      DamagedTotalCase{"NegativeFloat", "float -3.5", 0, true},
                      DamagedTotalCase{"NotANumber", "string abc", 0, false},
                      DamagedTotalCase{"NumberAndWord", "string 12 stars", 0, false},
                      DamagedTotalCase{"Infinity", "string inf", 0, false}),
    [](const auto& info) { return std::string(info.param.name); });

// A total a damaged store holds as text, as a float, or below 0 shows as the
// count it stands for; the menu makes no starting grant over it, and a quiz
// adds to that count and keeps it as the integer the game writes.
TEST_P(DamagedStarTotal, ShowsTheCountItHoldsAndAQuizAddsToIt) {
    const DamagedTotalCase c = GetParam();
    GameWorld game;
    game.run(std::string("store set StarAward ") + c.stored);
    const std::string stored = game.value("store get StarAward");
    game.run("load 0");  // a menu that opens on this total
    game.run("frames 1");
    expectCounterShows(game, "X " + std::to_string(c.shown));
    EXPECT_EQ(game.value("store get StarAward"), stored) << "the menu leaves the value as it is";
    game.log();

    finishAndCount(game, 4, 5);
    const std::string after = game.value("store get StarAward");
    ASSERT_EQ(after.rfind("int ", 0), 0u) << after;
    const long long total = std::stoll(after.substr(4));
    const long long steps = 5;
    EXPECT_GE(total, std::min<long long>(c.shown + steps, INT_MAX));
    EXPECT_LE(total, std::min<long long>(c.shown + 3 * steps, INT_MAX));
    EXPECT_EQ(game.value("text resultsScript.resultsStarsText"), std::to_string(total));
    const std::vector<std::string> log = game.log();
    const bool said = std::any_of(log.begin(), log.end(), [](const std::string& l) {
        return l.rfind("StarAward held a value that is not a number", 0) == 0;
    });
    EXPECT_EQ(said, !c.readable)
        << "only a value that is no number is replaced, and never silently";

    game.run("press LevelManager.homeScreen");
    game.run("frames 2");
    expectCounterShows(game, "X " + std::to_string(total));
}

// Spending reads the damaged total as the count it stands for.
TEST(DamagedStarTotalSpending, SpendsFromTheCountATextTotalHolds) {
    GameWorld game;
    game.run("store set StarAward string 500");
    game.run("load 0");
    game.run("frames 1");
    game.run("call starAchievementManager.decreaseCoins 120");
    EXPECT_EQ(game.value("store get StarAward"), "int 380");
    EXPECT_EQ(game.value("get starAchievementManager.canPurchase"), "true");
    expectCounterShows(game, "X 380");

    game.run("store set StarAward int -50");
    game.run("call starAchievementManager.decreaseCoins 1");
    EXPECT_EQ(game.value("shown starAchievementManager.lowCoinsScreen"), "true");
    EXPECT_EQ(game.value("store get StarAward"), "int -50") << "nothing spent, nothing written";
}

// The day keys and running totals a damaged store holds as text, a float or
// below 0 are added to as the counts they stand for.
TEST(DamagedDayKeys, AreAddedToAsTheCountsTheyHold) {
    GameWorld game;
    game.run("store set N2024111 string 7");
    game.run("store set D2024111 float 10");
    game.run("store set TotalCorrect int -4");
    game.run("store set TotalQuestions string 2.5e9");
    game.finishQuiz(3, 5);
    EXPECT_EQ(game.value("store get N2024111"), "int 10");
    EXPECT_EQ(game.value("store get D2024111"), "int 15");
    EXPECT_EQ(game.value("store get TotalCorrect"), "int 3");
    EXPECT_EQ(game.value("store get TotalQuestions"), "int " + std::to_string(INT_MAX));
}

// First run of the game: the star counter grants 100 stars on its first frame.
TEST(StarTotal, TheFirstStarCounterGrantsOneHundredStars) {
    GameWorld game;
    EXPECT_FALSE(game.store().hasKey("StarAward"));
    expectCounterShows(game, "X 0");
    game.run("frames 1");
    EXPECT_EQ(game.store().getInt("StarAward"), 100);
    expectCounterShows(game, "X 100");
}

// A quiz finished before any star counter ran creates the total with the
// stars it earned; the grant of 100 never comes after that.
TEST(StarTotal, AQuizBeforeAnyCounterMeansNoStartingGrant) {
    GameWorld game;
    game.finishQuiz(2, 5);  // the menu's counter never reaches its first frame
    game.run("wait 1.5");
    const int earned = game.store().getInt("StarAward");
    EXPECT_GE(earned, 3);
    EXPECT_LE(earned, 9);
    game.run("press LevelManager.homeScreen");
    game.run("frames 2");
    ASSERT_EQ(game.value("scene"), "0 aa_Main Menu");
    EXPECT_EQ(game.store().getInt("StarAward"), earned);
    expectCounterShows(game, "X " + std::to_string(earned));
}

struct SpendCase {
    int total, cost;
    bool spent;
};

class SpendingGate : public ::testing::TestWithParam<SpendCase> {};

INSTANTIATE_TEST_SUITE_P(Costs, SpendingGate,
                         ::testing::Values(SpendCase{30, 30, true}, SpendCase{30, 31, false},
                                           SpendCase{100, 25, true}, SpendCase{0, 0, true},
                                           SpendCase{0, 1, false}),
                         [](const auto& info) {
                             return std::to_string(info.param.total) + "Cost" +
                                    std::to_string(info.param.cost);
                         });

// A cost the total covers is paid and opens the gate; one it does not cover
// shows the not-enough-stars panel and changes nothing.
TEST_P(SpendingGate, PaysOrShowsTheNotEnoughStarsPanel) {
    const SpendCase c = GetParam();
    GameWorld game;
    game.run("store set StarAward int " + std::to_string(c.total));
    game.run("load 0");  // a menu that opens on this total
    game.run("frames 1");
    ASSERT_EQ(game.value("shown starAchievementManager.lowCoinsScreen"), "false");
    game.run("call starAchievementManager.decreaseCoins " + std::to_string(c.cost));
    game.run("frames 1");
    const int left = c.spent ? c.total - c.cost : c.total;
    EXPECT_EQ(game.store().getInt("StarAward"), left);
    EXPECT_EQ(game.value("get starAchievementManager.canPurchase"), c.spent ? "true" : "false");
    EXPECT_EQ(game.value("shown starAchievementManager.lowCoinsScreen"),
              c.spent ? "false" : "true");
    expectCounterShows(game, "X " + std::to_string(left));
    if (!c.spent) {
        game.run("press starAchievementManager.closeLowCoinScreen");
        EXPECT_EQ(game.value("shown starAchievementManager.lowCoinsScreen"), "false");
    }
}

// The gate lasts until the shop clears it or a new star counter is made.
TEST(SpendingGateLife, ANewStarCounterClearsTheGate) {
    GameWorld game;
    game.run("frames 1");
    game.run("call starAchievementManager.decreaseCoins 10");
    EXPECT_EQ(game.value("get starAchievementManager.canPurchase"), "true");
    game.run("load 0");
    game.run("frames 1");
    EXPECT_EQ(game.value("get starAchievementManager.canPurchase"), "false");
    EXPECT_EQ(game.store().getInt("StarAward"), 90);
}

// A scene other than the main menu that shows the star counter.
void buildStarScene(engine::World& w) {
    scenes::addSoundPlayer(w);
    engine::GameObject& canvas = scenes::addCanvas(w);
    scenes::addStarCounter(w, canvas);
}

// On the main menu a refresh only rewrites the labels; elsewhere it also
// fires the star animation twice, 0.4 s apart, and plays "gotCoin" when the
// sound effects are on.
TEST(StarCounterRefresh, AnimatesEverywhereButOnTheMainMenu) {
    engine::SceneList list;
    list.add("aa_Main Menu", scenes::buildMainMenu);
    list.add("Stars", buildStarScene);
    GameWorld game({.scenes = std::move(list)});
    engine::World& world = game.world();
    engine::MemoryStore& store = game.store();
    world.step();
    game.run("set SceneManagerSystem.soundToggle true");
    store.setInt("StarAward", 250);
    auto* menuCounter = world.findComponent<starAchievementManager>();
    ASSERT_NE(menuCounter, nullptr);
    world.takeSoundsPlayed();
    menuCounter->increaseStarCount();
    for (int f = 0; f < 60; ++f) world.step();
    EXPECT_EQ(menuCounter->_starCountForeground->text, "X 250");
    EXPECT_EQ(menuCounter->theAnim->triggerCount("PlayStarTrigger"), 0);
    EXPECT_TRUE(world.takeSoundsPlayed().empty());

    world.loadScene(1);
    world.step();
    auto* counter = world.findComponent<starAchievementManager>();
    ASSERT_NE(counter, nullptr);
    world.takeSoundsPlayed();
    store.setInt("StarAward", 260);
    counter->increaseStarCount();
    EXPECT_EQ(counter->_starCountBackground_2->text, "X 260");
    for (int f = 0; f < 2; ++f) world.step();
    EXPECT_EQ(world.takeSoundsPlayed(), std::vector<std::string>{"gotCoin"});
    EXPECT_EQ(counter->theAnim->triggerCount("PlayStarTrigger"), 1);
    for (int f = 0; f < 18; ++f) world.step();  // 0.33 s after the first
    EXPECT_EQ(counter->theAnim->triggerCount("PlayStarTrigger"), 1);
    for (int f = 0; f < 6; ++f) world.step();  // 0.43 s
    EXPECT_EQ(counter->theAnim->triggerCount("PlayStarTrigger"), 2);

    // With the sound effects off the star still grows, in silence.
    game.run("set SceneManagerSystem.soundToggle false");
    counter->increaseStarCount();
    for (int f = 0; f < 30; ++f) world.step();
    EXPECT_EQ(counter->theAnim->triggerCount("PlayStarTrigger"), 4);
    EXPECT_TRUE(world.takeSoundsPlayed().empty());
}

// Five coins of ten, all different, collected one by one from 1 s after the
// panel is filled, 0.2 s apart; each adds the star the panel promises.
TEST(BonusStarPanel, ShowsFiveDifferentCoinsAndCollectsThemOneByOne) {
    GameWorld game;
    game.run("store set StarAward int 100");
    game.run("frames 1");
    EXPECT_EQ(game.value("shown BonusStarManagerScript.got5StarsScreen"), "false");
    game.run("set BonusStarManagerScript.got5StarsBool true");
    game.run("frames 1");
    EXPECT_EQ(game.log(), (std::vector<std::string>{"GOT HERE: 0", "This happened"}));
    EXPECT_EQ(game.value("get BonusStarManagerScript.got5StarsBool"), "false");
    EXPECT_EQ(game.value("shown BonusStarManagerScript.got5StarsScreen"), "true");
    EXPECT_EQ(game.value("text BonusStarManagerScript.bonusPointsWhite"),
              "YOU GOT AN ADDITIONAL 5 STARS KEEP IT UP");
    EXPECT_EQ(game.value("text BonusStarManagerScript.bonusPointsBlack"),
              "YOU GOT AN ADDITIONAL 5 STARS KEEP IT UP");

    ASSERT_EQ(game.value("get BonusStarManagerScript._CoinsToActivate"), "5");
    std::vector<std::string> picked;
    for (int k = 0; k < 5; ++k)
        picked.push_back(
            game.value("get BonusStarManagerScript._CoinsToActivate[" + std::to_string(k) + "]"));
    std::vector<std::string> unique = picked;
    std::sort(unique.begin(), unique.end());
    EXPECT_EQ(std::unique(unique.begin(), unique.end()), unique.end()) << "no coin twice";
    int shown = 0;
    for (int k = 0; k < 10; ++k) {
        const bool on =
            game.value("shown BonusStarManagerScript._coins[" + std::to_string(k) + "]") == "true";
        const bool wanted =
            std::find(picked.begin(), picked.end(), std::to_string(k)) != picked.end();
        EXPECT_EQ(on, wanted) << "coin " << k;
        shown += on;
    }
    EXPECT_EQ(shown, 5);

    const double filled = game.world().unscaledTime();
    std::vector<double> refreshes;
    std::string last = game.value("text starAchievementManager._starCountForeground");
    while (game.world().unscaledTime() - filled < 2.5) {
        game.run("frames 1");
        const std::string now = game.value("text starAchievementManager._starCountForeground");
        if (now != last) refreshes.push_back(game.world().unscaledTime() - filled);
        last = now;
    }
    ASSERT_EQ(refreshes.size(), 5u);
    for (std::size_t k = 0; k < refreshes.size(); ++k)
        EXPECT_NEAR(refreshes[k], 1.0 + 0.2 * static_cast<double>(k), 1.0 / 60 + 1e-9) << k;
    EXPECT_EQ(last, "X 105");
    EXPECT_EQ(game.store().getInt("StarAward"), 105);
    game.run("press BonusStarManagerScript.bonusStarScreen");
    EXPECT_EQ(game.value("shown BonusStarManagerScript.got5StarsScreen"), "false");
}

}  // namespace
