#include <gtest/gtest.h>

#include <algorithm>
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
