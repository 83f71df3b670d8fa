#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "game/stickers/StickerBookPlay.h"
#include "support/GameWorld.h"

using testing_support::GameWorld;

namespace {

struct Purchase {
    int stars;
    bool bought;
    const char* says = "";  // on the not-enough-stars panel
};

class Buying : public ::testing::TestWithParam<Purchase> {};

INSTANTIATE_TEST_SUITE_P(
    Totals, Buying,
    ::testing::Values(Purchase{20, true}, Purchase{19, false, "You need 1 more star."},
                      Purchase{21, true}, Purchase{0, false, "You need 20 more stars."}),
    [](const auto& info) { return "Stars" + std::to_string(info.param.stars); });

TEST_P(Buying, APriceOfTwentyNeedsTwentyStars) {
    GameWorld game(sticker_play::onTheSecond({{"StarAward", GetParam().stars}}));
    sticker_play::openBook(game);
    const std::string design = sticker_play::designCosting(game, 20);
    ASSERT_FALSE(design.empty());
    game.sounds();
    game.run("press shopManager.purchaseButton " + design);
    const Purchase p = GetParam();
    const std::vector<std::string> sounds = game.sounds();
    EXPECT_EQ(std::count(sounds.begin(), sounds.end(), "gotCoin"), p.bought ? 1 : 0);
    EXPECT_EQ(game.value("store get StarAward"),
              "int " + std::to_string(p.bought ? p.stars - 20 : p.stars));
    EXPECT_EQ(game.value("get starAchievementManager.canPurchase"), "false");
    if (p.bought) {
        EXPECT_EQ(game.value("count tag:stickers"), "1");
        EXPECT_EQ(game.value("world " + sticker_play::placed(0)), "0 0");
        EXPECT_EQ(game.value("store get " + design), "string 1");
        EXPECT_EQ(game.value("store get numberOfStickers0"), "int 1");
        EXPECT_EQ(game.value("store get StickersName00"), "string " + design + "(Clone)");
        EXPECT_EQ(game.value("store get StickersPositionX00"), "float 0");
        EXPECT_EQ(game.value("shown starAchievementManager.lowCoinsScreen"), "false");
    } else {
        EXPECT_EQ(game.value("count tag:stickers"), "0");
        EXPECT_EQ(game.value("store get " + design), "absent");
        EXPECT_EQ(game.value("store get numberOfStickers0"), "absent");
        // The not-enough-stars panel opens over the book, and says how many are missing.
        EXPECT_EQ(game.value("shown starAchievementManager.lowCoinsScreen"), "true");
        EXPECT_EQ(game.value("text starAchievementManager.lowCoinsMissing"), p.says);
    }
}

TEST(shopManager, ABoughtStickerIsTheSizeItHasWhenThePageIsLoadedAgain) {
    GameWorld game(sticker_play::withStars());
    sticker_play::openBook(game);
    const std::string design = sticker_play::offer(game).at(0);
    game.run("press shopManager.purchaseButton " + design);
    const engine::GameObject* bought = game.world().findWithTag("stickers").at(0);
    const engine::Vec3 boughtScale = bought->transform.localScale;
    game.run("press stickerBookManager.nextPage");
    game.run("press stickerBookManager.previousPage");
    game.run("frames 2");
    const engine::GameObject* loaded = game.world().findWithTag("stickers").at(0);
    EXPECT_EQ(loaded->name, design + "(Clone)");
    EXPECT_FLOAT_EQ(loaded->transform.localScale.x, boughtScale.x);
    EXPECT_FLOAT_EQ(loaded->transform.localScale.y, boughtScale.y);
    EXPECT_GT(boughtScale.x, 0.5f);
}

// The game never writes "StickersName0" (every key it writes ends in a page
// number), but a store may hold one: whatever it holds, a bought sticker and
// where it was dragged are kept, and the key itself is left as it was.
TEST(shopManager, ABoughtStickerIsKeptWhateverStickersName0Holds) {
    const engine::StoredValue strays[] = {std::string("Frog(Clone)"), std::string(""), 1, 2.5f};
    for (const engine::StoredValue& stray : strays) {
        GameWorld game(sticker_play::withStars({{"StickersName0", stray}}));
        const std::string before = game.value("store get StickersName0");
        sticker_play::openBook(game);
        const std::string design = sticker_play::offer(game).at(0);
        game.run("press shopManager.purchaseButton " + design);
        game.run("drag " + sticker_play::placed(0) + " 100 -50 2");
        game.run("press stickerBookManager.nextPage");
        game.run("press stickerBookManager.previousPage");
        game.run("wait 0.5");
        ASSERT_EQ(game.value("count tag:stickers"), "1") << before;
        EXPECT_EQ(game.value("name " + sticker_play::placed(0)), design + "(Clone)");
        EXPECT_EQ(game.value("world " + sticker_play::placed(0)), "100 50");
        EXPECT_EQ(game.value("store get StickersName0"), before);
    }
}

std::vector<std::string> placesOf(GameWorld& game) {
    std::vector<std::string> at;
    const std::string n = game.value("count tag:stickers");
    for (int k = 0; k < std::stoi(n); ++k)
        at.push_back(game.value("world " + sticker_play::placed(k)));
    return at;
}

// A bought sticker goes to a free place of the page, the first one to the
// page's middle: never onto another sticker, under the tray or a control,
// and the same places for the same page every time.
TEST(shopManager, EachBoughtStickerLiesInAFreePlaceOfThePage) {
    std::vector<std::string> firstPlaces;
    for (int run = 0; run < 2; ++run) {
        GameWorld game(sticker_play::onTheSecond({{"StarAward", 5000}}));
        sticker_play::openBook(game);
        const std::vector<std::string> designs = sticker_play::offer(game);
        for (int k = 0; k < 12; ++k) {
            game.run("press shopManager.purchaseButton " + designs.at(k % designs.size()));
            if (k == 0) {
                EXPECT_EQ(game.value("world " + sticker_play::placed(0)), "0 0");
            }
            // Every sticker on the page, the new one too, lies whole where a finger finds it.
            for (const engine::GameObject* s : game.world().findWithTag("stickers"))
                EXPECT_TRUE(sticker_play::wholeAndReachable(game, *s))
                    << "sticker " << k << " bought, " << s->name << " at " << s->worldPosition().x
                    << " " << s->worldPosition().y;
        }
        const std::vector<std::string> places = placesOf(game);
        if (run == 0) {
            firstPlaces = places;
        } else {
            EXPECT_EQ(places, firstPlaces);
        }
        // Where it lies is saved: the page comes back the same.
        game.run("press stickerBookManager.nextPage");
        game.run("press stickerBookManager.previousPage");
        game.run("wait 0.5");
        std::vector<std::string> again = placesOf(game), want = places;
        std::sort(again.begin(), again.end());
        std::sort(want.begin(), want.end());
        EXPECT_EQ(again, want);
    }
}

// On a page with no room left, a bought sticker still lies on the page above
// the tray, where it covers the others least.
TEST(shopManager, OnAFullPageABoughtStickerStillLiesAboveTheTray) {
    GameWorld game(sticker_play::onTheSecond({{"StarAward", 5000}}));
    sticker_play::openBook(game);
    const std::string design = sticker_play::offer(game).at(0);
    for (int k = 0; k < 40; ++k) game.run("press shopManager.purchaseButton " + design);
    ASSERT_EQ(game.value("count tag:stickers"), "40");
    const engine::GameObject* tray = game.world().find("ShopTray");
    ASSERT_NE(tray, nullptr);
    const float trayTop = tray->worldPosition().y + 330.0f / 2;
    for (const engine::GameObject* s : game.world().findWithTag("stickers")) {
        const engine::Vec3 at = s->worldPosition();
        EXPECT_GE(at.y - 75, trayTop - 0.01f) << s->name << " at " << at.x << " " << at.y;
        EXPECT_LE(std::fabs(at.x), 800 - 75);
        EXPECT_LE(at.y, 500 - 75);
    }
    // The last one is not simply on top of the one before.
    const std::vector<std::string> places = placesOf(game);
    EXPECT_NE(places[38], places[39]);
}

TEST(shopManager, ANameNoTemplateHasBuysNothingButClosesTheGate) {
    GameWorld game({2024, 1, 2, 9, 0, 0, 2});
    game.run("frames 2");
    game.run("set starAchievementManager.canPurchase true");
    game.run("call shopManager.purchaseButton NoSuchDesign");
    EXPECT_EQ(game.value("count tag:stickers"), "0");
    EXPECT_EQ(game.value("store has NoSuchDesign"), "false");
    EXPECT_EQ(game.value("get starAchievementManager.canPurchase"), "false");
}

}  // namespace
