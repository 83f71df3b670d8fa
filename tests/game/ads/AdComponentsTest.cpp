#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "game/ads/AdManagerInterAds.h"
#include "game/ads/AdManagerRewardedAds.h"
#include "game/ads/AdsInitializer.h"
#include "support/GameWorld.h"
#include "support/RecordingAdService.h"
#include "support/SumTaps.h"

using engine::AdCompletion;
using engine::AdError;
using testing_support::RecordingAdService;

namespace {

// The game's real scenes with an ad service that writes down every call and
// answers as the test says.
class AdWorld {
public:
    explicit AdWorld(engine::PlatformKind kind = engine::PlatformKind::Other,
                     bool autoAnswer = true)
        : game_({.ads = &ads, .ratePrompt = &rate, .kind = kind}) {
        // The service is first asked for once the menu has run a while.
        ads.autoAnswer = autoAnswer;
    }

    RecordingAdService ads;
    testing_support::RecordingRatePrompt rate;

    std::string say(std::string_view command) { return game_.say(command); }
    void run(std::string_view command) { EXPECT_EQ(say(command), "ok") << command; }
    std::vector<std::string> log() { return game_.log(); }
    engine::World& world() { return game_.world(); }
    // Runs the menu until the ad service's start-up has been asked for and answered.
    void startUp() {
        run("wait 0.6");
        run("frames 2");
    }
    void finishQuiz(int passed, int asked) {
        run("set GameManager.passedFirstTimeCounter " + std::to_string(passed));
        run("set GameManager.totalQuestionsAsked " + std::to_string(asked));
        run("load 4");
        run("wait 2");
    }

private:
    testing_support::GameWorld game_;
};

std::vector<std::string> adLines(std::vector<std::string> lines) {
    lines.erase(std::remove_if(lines.begin(), lines.end(),
                               [](const std::string& l) { return l.rfind("rate prompt", 0) == 0; }),
                lines.end());
    return lines;
}

struct PlatformCase {
    engine::PlatformKind kind;
    const char* name;
    const char* gameId;
    const char* interstitial;
    const char* rewarded;
    const char* banner;
};

class AdStartUp : public ::testing::TestWithParam<PlatformCase> {};

INSTANTIATE_TEST_SUITE_P(
    Platforms, AdStartUp,
    ::testing::Values(PlatformCase{engine::PlatformKind::IOS, "ios", "sumstars-ios",
                                   "iOS_Interstitial", "Rewarded_Video_IOS", "iOS_Banner"},
                      PlatformCase{engine::PlatformKind::Android, "android", "sumstars-android",
                                   "Android_Interstitial", "Rewarded_Video_Android", "banner"},
                      PlatformCase{engine::PlatformKind::Other, "other", "sumstars-android",
                                   "Android_Interstitial", "Rewarded_Video_Android", "banner"}),
    [](const auto& info) { return std::string(info.param.name); });

// The menu starts the service with the platform's game id; once it reports
// a complete start-up the rewarded, banner and interstitial units load, in
// that order, with the ids of the platform. Nothing is shown.
TEST_P(AdStartUp, StartsWithThePlatformsIdsAndLoadsTheUnits) {
    const PlatformCase c = GetParam();
    AdWorld game(c.kind);
    game.run("frames 1");
    EXPECT_EQ(game.ads.calls, std::vector<std::string>{"banner 5"})
        << "bottom centre, on the first frame";
    EXPECT_EQ(game.say("get AdManagerBannerAds._adUnitId"), std::string("ok ") + c.banner);
    game.startUp();
    EXPECT_EQ(game.ads.calls,
              (std::vector<std::string>{"banner 5", std::string("initialize ") + c.gameId + " live",
                                        std::string("load ") + c.rewarded,
                                        std::string("load ") + c.interstitial}));
    EXPECT_EQ(game.log(), (std::vector<std::string>{"GOT HERE: 0", "Ad service start-up complete.",
                                                    std::string("Loading Ad: ") + c.rewarded,
                                                    std::string("Loading Ad: ") + c.interstitial,
                                                    std::string("Ad Loaded: ") + c.rewarded}));
    game.run("wait 5");
    EXPECT_EQ(game.ads.calls.size(), 4u) << "no show at start-up";
}

// Every failure is one log line in the game's own words, and nothing is retried.
TEST(AdFailures, AreLoggedWithTheirOwnWordsAndNotRetried) {
    AdWorld game(engine::PlatformKind::Android, false);
    game.startUp();
    ASSERT_EQ(game.ads.calls.back(), "initialize sumstars-android live");
    game.ads.failStartUp(AdError::InternalError, "no network");
    game.run("frames 1");
    EXPECT_EQ(game.log(), (std::vector<std::string>{
                              "GOT HERE: 0",  // the wardrobe's first start
                              "Ad service start-up failed: INTERNAL_ERROR - no network"}));
    game.run("wait 1");
    EXPECT_EQ(game.ads.calls.back(), "initialize sumstars-android live")
        << "no load without a start-up";

    game.ads.completeStartUp();
    game.run("frames 1");
    game.log();
    game.ads.failLoad("Rewarded_Video_Android", AdError::NoFill, "nothing to show");
    game.ads.failLoad("Android_Interstitial", AdError::NoFill, "nothing to show");
    game.run("frames 1");
    EXPECT_EQ(game.log(),
              (std::vector<std::string>{
                  "Error loading Ad Unit Rewarded_Video_Android: NO_FILL - nothing to show",
                  "Error loading Ad Unit: Android_Interstitial - NO_FILL - nothing to show"}));

    const std::size_t calls = game.ads.calls.size();
    game.run("call AdManagerInterAds.ShowAd");
    game.run("call AdManagerRewardedAds.ShowAd");
    game.ads.failShow("Android_Interstitial", AdError::NotReady, "not loaded");
    game.ads.failShow("Rewarded_Video_Android", AdError::NotReady, "not loaded");
    game.run("frames 1");
    EXPECT_EQ(game.log(),
              (std::vector<std::string>{
                  "Showing Ad: Android_Interstitial", "Show Ad: Rewarded_Video_Android",
                  "Error showing Ad Unit Android_Interstitial: NOT_READY - not loaded",
                  "Error showing Ad Unit Rewarded_Video_Android: NOT_READY - not loaded"}));
    game.run("wait 2");
    EXPECT_EQ(game.ads.calls.size(), calls + 2) << "only the two shows";
}

struct EndCase {
    const char* name;
    const char* unit;
    AdCompletion completion;
    bool reloads;
};

class RewardedShowEnd : public ::testing::TestWithParam<EndCase> {};

INSTANTIATE_TEST_SUITE_P(
    Ends, RewardedShowEnd,
    ::testing::Values(EndCase{"Completed", "Rewarded_Video_Android", AdCompletion::Completed, true},
                      EndCase{"Skipped", "Rewarded_Video_Android", AdCompletion::Skipped, false},
                      EndCase{"Unknown", "Rewarded_Video_Android", AdCompletion::Unknown, false},
                      EndCase{"OtherUnit", "Android_Interstitial", AdCompletion::Completed, false}),
    [](const auto& info) { return std::string(info.param.name); });

// Only a completed showing of the unit's own ad is noted and followed by a
// new load (without the "Loading Ad" line); watching gives no reward.
TEST_P(RewardedShowEnd, OnlyACompletedShowingOfItsOwnUnitLoadsAgain) {
    const EndCase c = GetParam();
    AdWorld game;
    game.startUp();
    game.log();
    game.ads.autoAnswer = false;
    game.run("store set StarAward int 50");
    game.run("call AdManagerRewardedAds.ShowAd");
    EXPECT_EQ(game.ads.calls.back(), "show Rewarded_Video_Android");
    const std::size_t calls = game.ads.calls.size();
    game.ads.showStarted("Rewarded_Video_Android");
    auto* rewarded = AdManagerRewardedAds::instance;
    ASSERT_NE(rewarded, nullptr);
    rewarded->OnShowClick("Rewarded_Video_Android");
    rewarded->OnShowComplete(c.unit, c.completion);
    game.run("frames 2");
    std::vector<std::string> want{"Show Ad: Rewarded_Video_Android"};
    if (c.reloads) want.push_back("Rewarded ad completed: Rewarded_Video_Android");
    EXPECT_EQ(game.log(), want);
    EXPECT_EQ(game.ads.calls.size(), calls + (c.reloads ? 1 : 0));
    if (c.reloads) {
        EXPECT_EQ(game.ads.calls.back(), "load Rewarded_Video_Android");
    }
    EXPECT_EQ(game.say("store get StarAward"), "ok int 50") << "no reward";
}

// The interstitial is loaded once; a second showing goes to the service without a new load.
TEST(InterstitialUnit, TwoShowingsAskTheServiceTwiceWithoutANewLoad) {
    AdWorld game;
    game.startUp();
    game.finishQuiz(7, 10);
    game.run("press resultsScript.playIntnerstialVideo");
    game.run("frames 2");
    game.run("load 4");
    game.run("wait 2");
    game.run("press resultsScript.playIntnerstialVideo");
    game.run("frames 2");
    std::vector<std::string> inter;
    for (const std::string& call : game.ads.calls)
        if (call.find("Interstitial") != std::string::npos) inter.push_back(call);
    EXPECT_EQ(inter,
              (std::vector<std::string>{"load Android_Interstitial", "show Android_Interstitial",
                                        "show Android_Interstitial"}));
    const std::vector<std::string> lines = adLines(game.log());
    EXPECT_EQ(std::count(lines.begin(), lines.end(), "Showing Ad: Android_Interstitial"), 2);
}

// A later scene with its own copy of the ad object: the copy destroys itself,
// the first components stay, and the service is started only once.
TEST(AdComponents, ACopyInALaterSceneDestroysItselfAndKeepsTheFirst) {
    AdWorld game;
    game.startUp();
    AdManagerInterAds* first = AdManagerInterAds::instance;
    AdsInitializer* firstInit = AdsInitializer::instance;
    ASSERT_NE(first, nullptr);
    for (const char* scene : {"load 4", "load 0", "load 0"}) {
        game.run(scene);
        game.run("wait 1");
        EXPECT_EQ(AdManagerInterAds::instance, first);
        EXPECT_EQ(AdsInitializer::instance, firstInit);
        EXPECT_EQ(game.world().findComponents<AdManagerInterAds>().size(), 1u);
        EXPECT_EQ(game.world().findComponents<AdManagerRewardedAds>().size(), 1u);
        EXPECT_EQ(game.world().findComponents<AdsInitializer>().size(), 1u);
    }
    EXPECT_EQ(std::count_if(game.ads.calls.begin(), game.ads.calls.end(),
                            [](const std::string& c) { return c.rfind("initialize", 0) == 0; }),
              1);
}

// A notification reaches the game at the start of the next frame, never
// inside the call that caused it.
TEST(AdNotifications, ArriveOnALaterFrame) {
    AdWorld game;
    game.startUp();
    game.log();
    game.run("call AdManagerRewardedAds.ShowAd");
    EXPECT_EQ(game.log(), std::vector<std::string>{"Show Ad: Rewarded_Video_Android"});
    EXPECT_GT(game.ads.pending(), 0u);
    game.run("frames 1");
    EXPECT_EQ(game.log(),
              std::vector<std::string>{"Rewarded ad completed: Rewarded_Video_Android"});
    EXPECT_EQ(game.ads.pending(), 1u) << "the new load's answer waits for the frame after";
    game.run("frames 1");
    EXPECT_EQ(game.log(), std::vector<std::string>{"Ad Loaded: Rewarded_Video_Android"});
}

// A whole quiz played through the menus: the only show is asked for by the
// results screen's home control, after the count-up.
TEST(AdPlacement, NoAdDuringAQuizOnlyOnTheWayHome) {
    AdWorld game;
    game.run("frames 1");
    game.run("press LevelManager.mathSignSelection 1");
    game.run("frames 1");
    game.run("press LevelManager.questionButtonSelection 0");
    game.run("press LevelManager.DifficultySetting 0");
    game.run("frames 1");
    ASSERT_EQ(game.say("scene"), "ok 3 ad_AddSub");
    for (int q = 0; q < 40 && game.say("scene") == "ok 3 ad_AddSub"; ++q) {
        const std::string op = testing_support::rightAnswerOp(game);
        testing_support::waitForSumToAnswer(game);
        game.run("press GameManager." + op);
        game.run("wait 0.2");
    }
    game.run("frames 1");
    ASSERT_EQ(game.say("scene"), "ok 4 ae_Results");
    game.run("wait 3");
    auto shows = [&] {
        return std::count_if(game.ads.calls.begin(), game.ads.calls.end(),
                             [](const std::string& c) { return c.rfind("show", 0) == 0; });
    };
    EXPECT_EQ(shows(), 0);
    EXPECT_NE(std::find(game.ads.calls.begin(), game.ads.calls.end(), "load Android_Interstitial"),
              game.ads.calls.end())
        << "loaded while the player was busy";
    game.run("press resultsScript.playIntnerstialVideo");
    EXPECT_EQ(shows(), 1);
    EXPECT_EQ(game.ads.calls.back(), "show Android_Interstitial");
    game.run("frames 1");
    EXPECT_EQ(game.say("scene"), "ok 0 aa_Main Menu") << "the same control goes home";
}

// With house ads off, a unit asked to show shows nothing and says why.
TEST(AdPlacement, HouseAdsOffShowNothing) {
    AdWorld game;
    game.run("store set houseAds int 0");
    game.run("frames 1");
    game.run("wait 1");
    game.run("call AdManagerInterAds.ShowAd");
    game.run("call AdManagerRewardedAds.ShowAd");
    EXPECT_EQ(std::count_if(game.ads.calls.begin(), game.ads.calls.end(),
                            [](const std::string& c) { return c.rfind("show", 0) == 0; }),
              0);
}

}  // namespace
