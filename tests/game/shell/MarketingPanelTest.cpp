#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "scenes/StarParts.h"
#include "support/GameWorld.h"
#include "support/GrownUpCheck.h"
#include "support/SettingsPage.h"

using testing_support::GameWorld;

namespace {

void openPanel(GameWorld& game) {
    game.run("frames 1");
    game.run("press LevelManager.settingsMenu");
    testing_support::openSettingsPage(game);
    game.run("press ParentSettings.otherGame");
    ASSERT_EQ(game.value("shown marketingManager.downloadGameScreen"), "true");
}

}  // namespace

// The panel shows the other title itself, in its own art, not the mascot of
// this game.
TEST(MarketingPanel, ShowsTheOtherTitle) {
    GameWorld game;
    openPanel(game);
    const scenes::HouseAdContent other = scenes::houseAdContent();
    EXPECT_EQ(game.value("sprite name:MarketingArt"), other.art);
    EXPECT_EQ(other.art, "ui/letter_lanterns.svg");
    EXPECT_EQ(game.value("text name:MarketingTitle"), other.title);
}

// "Get it" opens only the grown-ups' check; the store page opens for the right
// answer alone, and a page that could not open is logged, not passed over.
TEST(MarketingPanel, TheStoreLinkWaitsBehindTheGrownUpsCheck) {
    struct Case {
        const char* name;
        bool right;
        bool linksFail;
        const char* url;
        std::vector<std::string> log;
    };
    for (const Case& c :
         {Case{"wrong answer", false, false, "", {}},
          Case{"right answer", true, false, "https://sumstars.app/letter-lanterns", {}},
          Case{"link fails",
               true,
               true,
               "https://sumstars.app/letter-lanterns",
               {"marketingManager: the store page could not be opened"}}}) {
        SCOPED_TRACE(c.name);
        GameWorld game;
        openPanel(game);
        game.platform().setLinksFail(c.linksFail);
        game.log();
        game.run("press marketingManager.showOtherGame");
        EXPECT_EQ(game.platform().lastUrl(), "") << "the tap opens only the check";
        EXPECT_NE(game.say("press LevelManager.closeSettings"), "ok") << "the check covers all";
        testing_support::answerGrownUpCheck(game, c.right);
        game.run("frames 1");
        EXPECT_EQ(game.platform().lastUrl(), c.url);
        EXPECT_EQ(game.log(), c.log);
        EXPECT_EQ(game.value("shown marketingManager.downloadGameScreen"), "true");
    }
}

// The menu's "More games" buttons and the grown-ups' settings page open the panel while
// house ads are on; with them off, none of the three shows, and the panel stays shut.
TEST(MarketingPanel, HouseAdsOffHideEveryWayToIt) {
    GameWorld game;
    game.run("frames 1");
    auto moreGames = [&](int i) {
        return game.value("shown marketingManager.moreGamesButtons[" + std::to_string(i) + "]");
    };
    game.run("press additionalFeaturesManager.ExtrasButton");
    game.run("wait 0.5");
    EXPECT_EQ(moreGames(1), "true") << "in the extras menu";
    game.run("press additionalFeaturesManager.ExtrasButton");
    game.run("wait 0.5");
    game.run("press LevelManager.settingsMenu");
    EXPECT_EQ(moreGames(0), "true") << "on the settings panel";
    testing_support::openSettingsPage(game);
    EXPECT_EQ(game.value("shown ParentSettings.otherGameButton"), "true");
    game.run("press ParentSettings.switchHouseAds");
    EXPECT_EQ(game.value("shown ParentSettings.otherGameButton"), "false");
    EXPECT_NE(game.say("press ParentSettings.otherGame"), "ok");
    game.run("call ParentSettings.otherGame");
    EXPECT_EQ(game.value("shown marketingManager.downloadGameScreen"), "false");
    game.run("press ParentSettings.close");
    game.run("press GrownUpsCorner.close");
    EXPECT_EQ(moreGames(0), "false") << "gone from the settings panel";
    game.run("call marketingManager.openMarket");
    EXPECT_EQ(game.value("shown marketingManager.downloadGameScreen"), "false");
    game.run("press LevelManager.closeSettings");
    game.run("press additionalFeaturesManager.ExtrasButton");
    game.run("wait 0.5");
    EXPECT_EQ(moreGames(1), "false") << "gone from the extras menu";
}
