#include <gtest/gtest.h>

#include <fstream>
#include <iterator>
#include <set>
#include <string>

#include "engine/Ui.h"
#include "game/stickers/StickerBookPlay.h"
#include "game/stickers/stickerBookManager.h"
#include "support/GameWorld.h"

using testing_support::GameWorld;

namespace {

struct Clock {
    engine::DateTime now;
    const char* shows;
};

class RefillTimer : public ::testing::TestWithParam<Clock> {};

INSTANTIATE_TEST_SUITE_P(Times, RefillTimer,
                         ::testing::Values(Clock{{2024, 1, 2, 9, 5, 7, 2}, "14:54:52"},
                                           Clock{{2024, 1, 2, 0, 0, 0, 2}, "23:59:59"},
                                           Clock{{2024, 1, 2, 23, 59, 59, 2}, "00:00:00"},
                                           Clock{{2024, 1, 2, 13, 45, 30, 2}, "10:14:29"},
                                           Clock{{2024, 1, 2, 23, 59, 50, 2}, "00:00:09"}),
                         [](const auto& info) {
                             const engine::DateTime& t = info.param.now;
                             return "At" +
                                    std::to_string(t.hour * 10000 + t.minute * 100 + t.second);
                         });

TEST_P(RefillTimer, CountsDownToTheDaysEnd) {
    GameWorld game(GetParam().now);
    sticker_play::openBook(game);
    // The first frame ran when the book had not yet opened; the timer runs on anyway.
    game.clock().set(GetParam().now);
    game.run("frames 1");
    EXPECT_EQ(game.value("text stickerBookManager._CountDownTimer"), GetParam().shows);
    EXPECT_EQ(game.value("text stickerBookManager._CountDownTimerBlack"), GetParam().shows);
}

TEST(stickerBookManager, PagesTurnRoundAndEachKeepsItsOwnStickers) {
    GameWorld game(sticker_play::withStars());
    sticker_play::openBook(game);
    const std::string design = sticker_play::offer(game).at(0);
    auto buy = [&] { game.run("press shopManager.purchaseButton " + design); };
    buy();
    game.run("press stickerBookManager.previousPage");
    EXPECT_EQ(game.value("get stickerBookManager.currentPageOnStickerAlbum"), "14");
    EXPECT_EQ(game.value("shown stickerBookManager._stickerBackgrounds[14]"), "true");
    EXPECT_EQ(game.value("shown stickerBookManager._stickerBackgrounds[0]"), "false");
    EXPECT_EQ(game.value("sprite stickerBookManager.Dots[14]"), "ui/dot_solid.svg");
    EXPECT_EQ(game.value("sprite stickerBookManager.Dots[0]"), "ui/dot_hollow.svg");
    EXPECT_EQ(game.value("store get numberOfStickers0"), "int 1");
    game.run("frames 1");
    EXPECT_EQ(game.value("count tag:stickers"), "0");
    buy();
    buy();
    game.run("press stickerBookManager.nextPage");
    EXPECT_EQ(game.value("get stickerBookManager.currentPageOnStickerAlbum"), "0");
    EXPECT_EQ(game.value("store get theCurrentPagePrefs"), "int 0");
    EXPECT_EQ(game.value("store get numberOfStickers14"), "int 2");
    game.run("frames 1");
    EXPECT_EQ(game.value("count tag:stickers"), "1");
    // Two presses in one frame turn one page.
    game.run("call stickerBookManager.nextPage");
    game.run("call stickerBookManager.nextPage");
    game.run("frames 1");
    EXPECT_EQ(game.value("get stickerBookManager.currentPageOnStickerAlbum"), "1");
    game.run("wait 0.3");
    EXPECT_EQ(game.value("get StickerCounterManager.theNumberOfStickers"), "0");
}

TEST(stickerBookManager, ComingBackToTheMenuOpensThePageLeftAndSavesToIt) {
    GameWorld game(sticker_play::withStars());
    sticker_play::openBook(game);
    for (int k = 0; k < 5; ++k) game.run("press stickerBookManager.nextPage");
    game.run("press stickerManager.stickerBookButton");
    game.run("load ab_TypeTable");
    game.run("frames 2");
    game.run("load aa_Main Menu");
    game.run("frames 2");
    EXPECT_EQ(game.value("get stickerBookManager.currentPageOnStickerAlbum"), "5");
    EXPECT_EQ(game.value("store get theCurrentPagePrefs"), "int 5");
    sticker_play::openBook(game);
    EXPECT_EQ(game.value("shown stickerBookManager._stickerBackgrounds[5]"), "true");
    EXPECT_EQ(game.value("sprite stickerBookManager.Dots[5]"), "ui/dot_solid.svg");
    game.run("press shopManager.purchaseButton " + sticker_play::offer(game).at(0));
    EXPECT_EQ(game.value("store get numberOfStickers5"), "int 1");
    EXPECT_EQ(game.value("store get numberOfStickers0"), "absent");
}

TEST(stickerBookManager, AStoredPageTheBookHasNotOpensPageZero) {
    GameWorld game(sticker_play::onTheSecond({{"theCurrentPagePrefs", 99}}));
    sticker_play::openBook(game);
    game.run("store set theCurrentPagePrefs int -4");
    game.run("call stickerBookManager.loadingTheCurrentPage");
    EXPECT_EQ(game.value("get stickerBookManager.currentPageOnStickerAlbum"), "0");
    EXPECT_EQ(game.value("shown stickerBookManager._stickerBackgrounds[0]"), "true");
    game.run("press stickerBookManager.nextPage");
    EXPECT_EQ(game.value("get stickerBookManager.currentPageOnStickerAlbum"), "1");
}

}  // namespace

namespace {

TEST(stickerBookManager, EveryPageHasAPictureOfItsOwnThatFillsTheScreen) {
    GameWorld game;
    game.run("frames 2");
    std::set<std::string> assets;
    std::set<std::string> contents;
    for (int p = 0; p < 15; ++p) {
        const std::string ref = "stickerBookManager._stickerBackgrounds[" + std::to_string(p) + "]";
        const std::string asset = game.value("sprite " + ref);
        assets.insert(asset);
        std::ifstream in(std::string(SUMSTARS_SOURCE_DIR) + "/assets/" + asset);
        const std::string svg((std::istreambuf_iterator<char>(in)), {});
        EXPECT_NE(svg.find(R"(width="1600" height="1000")"), std::string::npos) << asset;
        contents.insert(svg);
        const engine::GameObject* bg = game.world()
                                           .findComponent<stickerBookManager>(true)
                                           ->_stickerBackgrounds[static_cast<std::size_t>(p)]
                                           .get();
        ASSERT_NE(bg, nullptr);
        const engine::Vec2 size = bg->getComponent<engine::RectTransform>()->size;
        EXPECT_EQ(size.x, 1600);
        EXPECT_EQ(size.y, 1000);
    }
    EXPECT_EQ(assets.size(), 15u);
    EXPECT_EQ(contents.size(), 15u);
}

}  // namespace
