#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/Clock.h"
#include "game/services/GrownUpCheck.h"
#include "game/services/InGameRatePrompt.h"
#include "game/services/RatePromptDialog.h"
#include "support/GameWorld.h"
#include "support/GrownUpCheck.h"

using game::InGameRatePrompt;
using testing_support::GameWorld;

namespace {

// 1 November 2024 plus `offset` days, across month and year ends.
engine::DateTime dayOf(int offset) {
    return engine::calendar::addSeconds({2024, 11, 1, 10, 0, 0, 5}, 86400LL * offset);
}

// One finished quiz on the day `offset` days after the first; true when the dialog opened.
bool finishedQuizOn(GameWorld& game, int offset) {
    game.clock().set(dayOf(offset));
    const bool before = game.ratePrompt().showing();
    game.ratePrompt().requestShow(game.world());
    game.run("frames 1");
    return !before && game.ratePrompt().showing();
}

std::string lastLine(GameWorld& game) {
    const std::vector<std::string> lines = game.log();
    return lines.empty() ? "" : lines.back();
}

void answerTheGrownUpCheck(GameWorld& game, bool right) {
    testing_support::answerGrownUpCheck(game, right);
    game.run("frames 1");
}

struct UseCase {
    const char* name;
    std::vector<int> days;  // the day of each finished quiz, from the first
    int shownAt;            // which request opens the dialog, or -1
};

class RatePromptConditions : public ::testing::TestWithParam<UseCase> {};

INSTANTIATE_TEST_SUITE_P(
    Uses, RatePromptConditions,
    ::testing::Values(UseCase{"SevenQuizzesOnTheFirstDay", {0, 0, 0, 0, 0, 0, 0}, -1},
                      UseCase{"FiveQuizzesByTheSecondDay", {0, 0, 1, 1, 1, 1}, -1},
                      UseCase{"FifthQuizOnTheThirdDay", {0, 2, 2, 2, 2}, 4},
                      UseCase{"FourQuizzesOverAMonth", {0, 10, 20, 30}, -1},
                      UseCase{"ThirdDayAfterFiveQuizzes", {0, 0, 0, 0, 0, 1, 2}, 6},
                      UseCase{"AcrossTheYearsEnd", {0, 58, 59, 60, 61}, 4}),
    [](const auto& info) { return std::string(info.param.name); });

// Not before the third day of use and the fifth finished quiz.
TEST_P(RatePromptConditions, OpensOnlyFromTheThirdDayAndTheFifthQuiz) {
    const UseCase c = GetParam();
    GameWorld game;
    int shownAt = -1;
    for (std::size_t k = 0; k < c.days.size(); ++k)
        if (finishedQuizOn(game, c.days[k]) && shownAt < 0) shownAt = static_cast<int>(k);
    EXPECT_EQ(shownAt, c.shownAt);
    EXPECT_EQ(game.say("shown name:Grown-up Check") == "ok true", c.shownAt >= 0);
}

// Opens the dialog the first time it may: five quizzes, the third on day 3.
void openFirstTime(GameWorld& game) {
    for (int day : {0, 0, 1, 2, 2}) finishedQuizOn(game, day);
    ASSERT_TRUE(game.ratePrompt().showing());
    EXPECT_EQ(game.value("shown name:Grown-up Check"), "true") << "the check comes first";
    EXPECT_EQ(game.say("shown name:Rate Prompt"), "error no active object named Rate Prompt");
    game.log();
}

// "Not now", the close controls and a failed grown-up check all wait 30 days.
TEST(RatePrompt, AsksAtMostOnceInThirtyDays) {
    for (const char* way : {"close the check", "wrong answer", "not now"}) {
        SCOPED_TRACE(way);
        GameWorld game;
        openFirstTime(game);
        const std::string w = way;
        if (w == "close the check") {
            game.run("press GrownUpCheck.close");
        } else if (w == "wrong answer") {
            answerTheGrownUpCheck(game, false);
        } else {
            answerTheGrownUpCheck(game, true);
            game.run("frames 1");
            game.run("press RatePromptDialog.later");
        }
        game.run("frames 1");
        EXPECT_FALSE(game.ratePrompt().showing());
        EXPECT_EQ(game.platform().lastUrl(), "") << "no store page";
        EXPECT_EQ(game.ratePrompt().answer(), InGameRatePrompt::Answer::None);
        EXPECT_FALSE(finishedQuizOn(game, 2 + 29));
        EXPECT_EQ(lastLine(game),
                  "rate prompt requested: not yet (shown 29 days ago, at most once in 30 days)");
        EXPECT_TRUE(finishedQuizOn(game, 2 + 30));
    }
}

// After the grown-up check, "Rate it" opens the store address of the
// settings, and "No, thanks" is final too: neither asks ever again.
TEST(RatePrompt, NeverAsksAgainAfterARatingOrANo) {
    struct Case {
        const char* op;
        InGameRatePrompt::Answer answer;
        const char* url;
        const char* never;
    };
    for (const Case& c : {Case{"rate", InGameRatePrompt::Answer::Rated, "https://sumstars.app/rate",
                               "rate prompt requested: never again (already rated)"},
                          Case{"never", InGameRatePrompt::Answer::Declined, "",
                               "rate prompt requested: never again (a grown-up said no)"}}) {
        SCOPED_TRACE(c.op);
        GameWorld game;
        openFirstTime(game);
        EXPECT_NE(game.say(std::string("press RatePromptDialog.") + c.op), "ok")
            << "the question waits behind the grown-up check";
        answerTheGrownUpCheck(game, true);
        EXPECT_EQ(game.value("shown name:Rate Prompt"), "true");
        game.run(std::string("press RatePromptDialog.") + c.op);
        game.run("frames 1");
        EXPECT_FALSE(game.ratePrompt().showing());
        EXPECT_EQ(game.ratePrompt().answer(), c.answer);
        EXPECT_EQ(game.platform().lastUrl(), c.url);
        for (int day : {40, 100, 400}) {
            EXPECT_FALSE(finishedQuizOn(game, day));
            EXPECT_EQ(lastLine(game), c.never);
        }
    }
}

// A store page that does not open is no rating: the answer stays open, the
// log says so, and the prompt asks again after its usual wait.
TEST(RatePrompt, AStorePageThatDidNotOpenIsNoRating) {
    GameWorld game;
    openFirstTime(game);
    game.platform().setLinksFail(true);
    answerTheGrownUpCheck(game, true);
    game.run("press RatePromptDialog.rate");
    game.run("frames 1");
    EXPECT_EQ(game.platform().lastUrl(), "https://sumstars.app/rate") << "it was asked for";
    EXPECT_EQ(game.ratePrompt().answer(), InGameRatePrompt::Answer::None);
    EXPECT_EQ(lastLine(game), "rate prompt: the store page could not be opened; it will ask again");
    EXPECT_FALSE(game.ratePrompt().showing());
    EXPECT_FALSE(finishedQuizOn(game, 2 + 29));
    game.platform().setLinksFail(false);
    EXPECT_TRUE(finishedQuizOn(game, 2 + 30));
}

// The prompt keeps its state in its own store; the game's key table gets none of it.
TEST(RatePrompt, KeepsItsStateApartFromTheGamesKeys) {
    GameWorld game;
    game.run("frames 2");  // the menu writes its settings
    const std::size_t gameKeys = game.store().size();
    openFirstTime(game);
    game.run("press GrownUpCheck.close");
    EXPECT_EQ(game.store().size(), gameKeys);
    for (std::string_view key : {InGameRatePrompt::kFirstDay, InGameRatePrompt::kFinishedQuizzes,
                                 InGameRatePrompt::kLastShownDay, InGameRatePrompt::kTimesShown}) {
        EXPECT_TRUE(game.rateStore().hasKey(key)) << key;
        EXPECT_FALSE(game.store().hasKey(key)) << key;
    }
    EXPECT_EQ(game.rateStore().getInt(InGameRatePrompt::kFinishedQuizzes), 5);
}

// The store address is a setting; a build without one never asks.
TEST(RatePrompt, OpensTheStoreAddressOfItsSettings) {
    for (const char* url : {"https://example.test/sum-stars", ""}) {
        SCOPED_TRACE(url);
        engine::MemoryStore own;
        engine::MemoryStore progress;
        engine::FixedClock clock({2024, 11, 1, 10, 0, 0, 5});
        engine::RecordingPlatform device;
        game::RatePromptSettings settings;
        settings.storeUrl = url;
        settings.minDaysOfUse = 1;
        settings.minFinishedQuizzes = 1;
        InGameRatePrompt prompt(own, settings);
        engine::SceneList list;
        list.add("Empty", [](engine::World&) {});
        engine::Services s;
        s.store = &progress;
        s.clock = &clock;
        s.platform = &device;
        s.ratePrompt = &prompt;
        engine::World world(std::move(list), s);
        world.start(0);
        world.ratePrompt().requestShow(world);
        world.step();
        if (std::string(url).empty()) {
            EXPECT_FALSE(prompt.showing());
            EXPECT_EQ(world.log().takeRecent().back(),
                      "rate prompt requested: never (no store address is set)");
            continue;
        }
        ASSERT_TRUE(prompt.showing());
        auto* check = world.findComponent<game::GrownUpCheck>();
        ASSERT_NE(check, nullptr);
        for (char d : std::to_string(check->first * check->second)) check->digit(d - '0');
        check->confirm();
        world.step();
        auto* dialog = world.findComponent<game::RatePromptDialog>();
        ASSERT_NE(dialog, nullptr);
        dialog->rate();
        world.step();
        EXPECT_EQ(device.lastUrl(), url);
        EXPECT_EQ(progress.size(), 0u);
    }
}

}  // namespace
