#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "game/stickers/MenuTaps.h"
#include "game/stickers/StickerBookPlay.h"
#include "support/GameWorld.h"

using testing_support::GameWorld;

namespace {

struct Leaving {
    const char* name;
    std::function<void(GameWorld&)> leave;
    std::function<void(GameWorld&)> comeBack;
};

// A moment later, when whatever the drop set going has run out.
void reopen(GameWorld& game) {
    game.run("wait 0.5");
    game.run("press stickerManager.stickerBookButton");
}

class LeavingThePage : public ::testing::TestWithParam<Leaving> {};

INSTANTIATE_TEST_SUITE_P(
    Ways, LeavingThePage,
    ::testing::Values(
        Leaving{"TheCloseControl",
                [](GameWorld& g) { g.run("press stickerManager.stickerBookButton"); }, reopen},
        Leaving{"TheBackKey", [](GameWorld& g) { testing_support::pressEscape(g); }, reopen},
        Leaving{"APageTurn", [](GameWorld& g) { g.run("press stickerBookManager.nextPage"); },
                [](GameWorld& g) {
                    g.run("wait 0.5");
                    g.run("press stickerBookManager.previousPage");
                }}),
    [](const auto& info) { return std::string(info.param.name); });

// The last sticker dropped lies on top when the page comes back, even when
// the page went a moment after the drop.
TEST_P(LeavingThePage, TheLastDropLiesOnTopWhenThePageComesBack) {
    GameWorld game(sticker_play::withStars());
    sticker_play::openBook(game);
    const std::vector<std::string> designs = sticker_play::offer(game);
    const std::string a = "name:" + designs.at(0) + "(Clone)";
    const std::string b = "name:" + designs.at(1) + "(Clone)";
    game.run("press shopManager.purchaseButton " + designs.at(0));
    game.run("press shopManager.purchaseButton " + designs.at(1));
    game.run("drag " + a + " -300 0");
    game.run("drag " + b + " 300 0");
    game.run("wait 0.3");
    // The first sticker dropped again, on top now, and the page goes at once.
    game.run("drag " + a + " 0 -50");
    game.run("frames 2");
    GetParam().leave(game);
    EXPECT_EQ(game.value("count tag:stickers"), "0");
    GetParam().comeBack(game);
    game.run("wait 0.5");
    ASSERT_EQ(game.value("count tag:stickers"), "2");
    EXPECT_EQ(game.value("name tag:stickers[1]"), designs.at(0) + "(Clone)");
    EXPECT_EQ(game.value("store get 0/1").rfind("string " + designs.at(0) + "(Clone)/", 0), 0u)
        << game.value("store get 0/1");
}

// The order of the page left is not written over the page opened: a page
// turned to a moment after a drop keeps its own stacking.
TEST(StickerPositionManager, APageTurnedToJustAfterADropKeepsItsOwnOrder) {
    GameWorld game(sticker_play::withStars({{"numberOfStickers1", 2},
                                            {"StickersName01", std::string("Frog(Clone)")},
                                            {"StickersPositionX01", -100.0f},
                                            {"StickersName11", std::string("Penguin(Clone)")},
                                            {"StickersPositionX11", 100.0f},
                                            // The frog was dropped last: it lies on top.
                                            {"1/0", std::string("Penguin(Clone)/100/0")},
                                            {"1/1", std::string("Frog(Clone)/-100/0")}}));
    sticker_play::openBook(game);
    game.run("press shopManager.purchaseButton " + sticker_play::offer(game).at(0));
    game.run("drag " + sticker_play::placed(0) + " 0 -50");
    // Turned 0.15 s after the drop: the new page's order is not laid yet when
    // the drop's is due.
    game.run("frames 9");
    game.run("press stickerBookManager.nextPage");
    game.run("wait 0.5");
    EXPECT_EQ(game.value("name tag:stickers[1]"), "Frog(Clone)");
    EXPECT_EQ(game.value("store get 1/0"), "string Penguin(Clone)/100/0");
    EXPECT_EQ(game.value("store get 1/1"), "string Frog(Clone)/-100/0");
}

}  // namespace
