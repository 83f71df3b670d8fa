#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "game/stickers/StickerBookPlay.h"
#include "game/stickers/stickerDesigns.h"
#include "support/GameWorld.h"

using testing_support::GameWorld;

namespace {

GameWorld::Options on(engine::DateTime day) {
    GameWorld::Options o;
    o.start = day;
    o.seed = 11;
    return o;
}

std::vector<std::string> offerOn(engine::DateTime day) {
    GameWorld game(on(day));
    sticker_play::openBook(game);
    return sticker_play::offer(game);
}

TEST(stickerManager, DatesWithTheSameSumOfferTheSameEightDesigns) {
    const std::vector<std::string> january = offerOn({2024, 1, 2, 9, 0, 0, 2});
    const std::vector<std::string> february = offerOn({2024, 2, 1, 18, 30, 0, 4});
    ASSERT_FALSE(january.empty());
    EXPECT_LE(january.size(), 8u);
    EXPECT_EQ(january, february);
    // The day's seed is 2024 + 1 + 2 = 2027; its ten draws hit these designs.
    EXPECT_EQ(january, (std::vector<std::string>{"Strawberry", "Peach", "Kiwi", "Milk", "Car",
                                                 "SunBehindCloud", "Bell", "Trophy"}));
    EXPECT_NE(offerOn({2024, 1, 3, 9, 0, 0, 3}), january);
}

TEST(stickerManager, OpeningTheBookLeavesTheQuizsSumsAlone) {
    // The same seed gives the same sums whether or not the book was opened first.
    auto nextDraw = [](bool openTheBook) {
        GameWorld game(on({2024, 1, 2, 9, 0, 0, 2}));
        game.run("frames 2");
        game.run("seed 77");
        if (openTheBook) {
            game.run("press stickerManager.stickerBookButton");
            game.run("press stickerManager.stickerBookButton");
        }
        return game.world().random().nextBits();
    };
    EXPECT_EQ(nextDraw(true), nextDraw(false));
}

TEST(stickerManager, AfterMidnightOnlyTheNewDaysItemsAreOnTheTray) {
    GameWorld game(on({2024, 1, 2, 23, 59, 50, 2}));
    sticker_play::openBook(game);
    const std::vector<std::string> first = sticker_play::offer(game);
    game.run("press stickerManager.stickerBookButton");
    game.run("wait 20");
    sticker_play::openBook(game);
    const std::vector<std::string> second = sticker_play::offer(game);
    EXPECT_NE(first, second);
    int shown = 0;
    for (int k = 0; k < stickerDesigns::count(); ++k)
        if (game.value("shown stickerManager._Stickers[" + std::to_string(k) + "]") == "true")
            ++shown;
    EXPECT_EQ(shown, static_cast<int>(second.size()));
}

TEST(stickerManager, ClosingTakesThePlacedStickersOffAndKeepsThemStored) {
    GameWorld game(on({2024, 1, 2, 9, 0, 0, 2}));
    game.store().setInt("StarAward", 100);
    sticker_play::openBook(game);
    const std::string design = sticker_play::offer(game).at(0);
    game.run("press shopManager.purchaseButton " + design);
    EXPECT_EQ(game.value("count tag:stickers"), "1");
    // The menu's background lies hidden under the open book, not drawn for nothing.
    EXPECT_EQ(game.value("name stickerManager.coveredByTheBook[0]"), "Background");
    EXPECT_EQ(game.value("shown stickerManager.coveredByTheBook[0]"), "false");
    game.run("press stickerManager.stickerBookButton");
    EXPECT_EQ(game.value("shown stickerManager.coveredByTheBook[0]"), "true");
    EXPECT_EQ(game.value("count tag:stickers"), "0");
    EXPECT_EQ(game.value("shown stickerManager._theStickerBook"), "false");
    EXPECT_EQ(game.value("shown stickerManager._openCloseStickerBook"), "false");
    game.run("frames 1");
    sticker_play::openBook(game);
    EXPECT_EQ(game.value("count tag:stickers"), "1");
    EXPECT_EQ(game.value("name " + sticker_play::placed(0)), design + "(Clone)");
}

TEST(stickerManager, TheBackKeyClosesTheBook) {
    GameWorld game(on({2024, 1, 2, 9, 0, 0, 2}));
    sticker_play::openBook(game);
    game.run("call BackKey.goBack");
    game.run("frames 1");
    EXPECT_EQ(game.value("shown stickerManager._theStickerBook"), "false");
    EXPECT_EQ(game.value("shown stickerManager.StickerBookButton"), "true");
}

}  // namespace
