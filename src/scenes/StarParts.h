#pragma once

#include <string>
#include <vector>

#include "engine/Math.h"
#include "engine/World.h"
#include "game/services/GrownUpCheck.h"

class AdsInitializer;
class BonusStarManagerScript;
class starAchievementManager;

// Parts of the main menu about stars and ads, for the main menu's builder.
namespace scenes {

// The star counter at `at` on the canvas: a coin with the star total, which
// grows when stars come in, and the hidden not-enough-stars panel with the
// counter's second display. The sticker shop binds its buy controls to the
// counter's decreaseCoins.
starAchievementManager& addStarCounter(engine::World& world, engine::GameObject& canvas,
                                       engine::Vec2 at = {640, 200});

// The hidden bonus-star panel with its message, ten coins and its close control.
BonusStarManagerScript& addBonusStarPanel(engine::World& world, engine::GameObject& canvas);

// The object with the four ad components, kept for the whole run: the game
// ids, the test-mode flag and the ad-unit ids. The ad service starts a moment
// after the first main menu opens; that only loads ads, it shows none.
AdsInitializer& addAdComponents(engine::World& world);

// What the house-ad card shows: another title of ours.
struct HouseAdContent {
    std::string art;
    std::string title;
    std::string tagline;
    std::string storeUrl;
    std::vector<std::string> rewardedUnits;
};
HouseAdContent houseAdContent();

// The grown-ups' check in the game's art, wherever a link waits behind it.
game::GrownUpCheckLook grownUpCheckLook();

// Where a grown-up rates the game.
std::string rateStoreAddress();

}  // namespace scenes
