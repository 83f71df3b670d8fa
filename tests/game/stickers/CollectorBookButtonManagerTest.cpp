// Opening and closing the collector book over the real main menu, what it
// takes off the screen and gives back, the placed stickers it clears, and the
// two hints about the books.

#include <gtest/gtest.h>

#include <string>

#include "engine/Ui.h"
#include "game/stickers/MenuTaps.h"
#include "game/stickers/stickerDesigns.h"
#include "support/GameWorld.h"

using testing_support::GameWorld;
using testing_support::pressEscape;
using testing_support::tapAt;

namespace {

// The menu's controls that the open book hides.
constexpr const char* kMenuControls[] = {"letsPlayButton", "_scrollViewManager",
                                         "collectorBookButton", "MusicButton", "SoundFXButton"};

std::string shown(GameWorld& game, const std::string& field) {
    return game.value("shown CollectorBookButtonManager." + field);
}

// A sticker lying on the sticker book's page, as the book makes them.
engine::GameObject& placeSticker(GameWorld& game, const std::string& name) {
    engine::GameObject& s = engine::createElement(game.world(), *game.world().find("Canvas"), name,
                                                  {10, 20}, {120, 120});
    s.tag = "stickers";
    s.addComponent<engine::Image>();
    return s;
}

}  // namespace

TEST(CollectorBookButtonManager, OpeningTakesTheMenuAwayAndClosingGivesItBack) {
    for (const bool byBackKey : {false, true}) {
        GameWorld game;
        game.run("frames 1");
        for (const char* c : kMenuControls) ASSERT_EQ(shown(game, c), "true") << c;
        game.run("press CollectorBookButtonManager.theCollectorBook");
        EXPECT_EQ(shown(game, "_theCollectorBookPanel"), "true");
        EXPECT_EQ(game.value("get CollectorBookButtonManager.stickerBookActive"), "true");
        for (const char* c : kMenuControls) EXPECT_EQ(shown(game, c), "false") << c;

        if (byBackKey) {
            pressEscape(game);  // first the book's hint on top of it
            EXPECT_EQ(shown(game, "_theCollectorBookPanel"), "true");
            pressEscape(game);
        } else {
            game.run("press CollectorBookButtonManager.deactivateTutorialSection4");
            game.run("press CollectorBookButtonManager.theCollectorBook");
        }
        EXPECT_EQ(shown(game, "_theCollectorBookPanel"), "false");
        EXPECT_EQ(game.value("get CollectorBookButtonManager.stickerBookActive"), "false");
        for (const char* c : kMenuControls) EXPECT_EQ(shown(game, c), "true") << c;
        EXPECT_EQ(game.value("scene"), "0 aa_Main Menu");
    }
}

TEST(CollectorBookButtonManager, OpeningClearsThePlacedStickersButNotTheirRecords) {
    GameWorld game;
    game.run("frames 1");
    game.run("store set StickersName00 string PuppyFace(Clone)");
    game.run("store set numberOfStickers0 int 2");
    placeSticker(game, "PuppyFace(Clone)");
    placeSticker(game, "Fox(Clone)");
    engine::GameObject& hidden = placeSticker(game, "Fox");
    hidden.setActive(false);  // a hidden template is no placed sticker
    ASSERT_EQ(game.value("count tag:stickers"), "2");

    game.run("press CollectorBookButtonManager.theCollectorBook");
    EXPECT_EQ(game.value("count tag:stickers"), "0");
    EXPECT_EQ(game.world().find("PuppyFace(Clone)"), nullptr);
    EXPECT_NE(game.world().find("Fox"), nullptr) << "the hidden one stays";
    EXPECT_EQ(game.value("store get StickersName00"), "string PuppyFace(Clone)");
    EXPECT_EQ(game.value("store get numberOfStickers0"), "int 2");
}

TEST(CollectorBookButtonManager, TheHintsShowUntilTheBookHintIsRead) {
    GameWorld game;
    game.run("frames 1");
    for (const char* hint : {"tutorialSection3", "tutorialSection3Icon", "tutorialSection4Close"})
        EXPECT_EQ(shown(game, hint), "true") << hint;

    // A tap on the hint puts it away and gives the button its own look.
    tapAt(game, "CollectorBookHint");
    for (const char* hint : {"tutorialSection3", "tutorialSection3Icon", "tutorialSection4Close"})
        EXPECT_EQ(shown(game, hint), "false") << hint;
    EXPECT_EQ(game.value("sprite CollectorBookButtonManager.StickerBookIcon"), "ui/book.svg");
    EXPECT_EQ(game.value("store get Tutorials"), "absent");

    // The book shows its own hint until its OK.
    game.run("press CollectorBookButtonManager.theCollectorBook");
    EXPECT_EQ(shown(game, "tutorialSection4"), "true");
    game.run("press CollectorBookButtonManager.deactivateTutorialSection4");
    EXPECT_EQ(shown(game, "tutorialSection4"), "false");
    EXPECT_EQ(game.value("store get Tutorials"), "int 1");

    // The "?" brings it back and puts it away again.
    game.run("press OpenCollectorBook.switchStickerBookOnOff");
    EXPECT_EQ(shown(game, "tutorialSection4"), "true");
    game.run("press OpenCollectorBook.switchStickerBookOnOff");
    EXPECT_EQ(shown(game, "tutorialSection4"), "false");

    // Once read, neither hint comes back on the next visit.
    game.run("load aa_Main Menu");
    game.run("frames 1");
    EXPECT_EQ(shown(game, "tutorialSection3"), "false");
    EXPECT_EQ(game.value("sprite CollectorBookButtonManager.StickerBookIcon"), "ui/book.svg");
    game.run("press CollectorBookButtonManager.theCollectorBook");
    EXPECT_EQ(shown(game, "tutorialSection4"), "false");
}

TEST(CollectorBookButtonManager, TheMenuHintComesBackUntilTheBookHintIsRead) {
    GameWorld game;
    game.run("frames 1");
    tapAt(game, "CollectorBookHint");
    ASSERT_EQ(shown(game, "tutorialSection3"), "false");
    game.run("load aa_Main Menu");
    game.run("frames 1");
    EXPECT_EQ(shown(game, "tutorialSection3"), "true");
    // Opening the book from the button also puts the menu's hint away.
    game.run("press CollectorBookButtonManager.theCollectorBook");
    EXPECT_EQ(shown(game, "tutorialSection3"), "false");
}

TEST(CollectorBookButtonManager, BoughtStickersLeaveTheScreenAndComeBackWithTheirPage) {
    GameWorld::Options options;
    options.stored = {{"Tutorials", 1}, {"StarAward", 100}};
    GameWorld game(options);
    game.run("frames 2");
    game.run("press stickerManager.stickerBookButton");
    for (int i = 0; i < 2; ++i) {
        const int design = std::stoi(
            game.value("get stickerManager.theStickersToShow[" + std::to_string(i) + "]"));
        game.run("press shopManager.purchaseButton " + std::string(stickerDesigns::name(design)));
    }
    game.run("frames 1");
    ASSERT_EQ(game.value("count tag:stickers"), "2");
    game.run("drag tag:stickers[0] 120 -60 4");
    const std::string where = game.value("world tag:stickers[0]");
    const std::string which = game.value("name tag:stickers[0]");

    // The book opened from the sticker book's own screen clears it for the collector book.
    game.run("call CollectorBookButtonManager.theCollectorBook");
    game.run("frames 1");
    EXPECT_EQ(game.value("count tag:stickers"), "0");
    EXPECT_EQ(shown(game, "_openCloseStickerBook"), "false");
    game.run("press CollectorBookButtonManager.theCollectorBook");
    // The sticker book's own button then closes what was left of it, or opens it.
    game.run("press stickerManager.stickerBookButton");
    if (game.value("shown stickerManager._theStickerBook") != "true")
        game.run("press stickerManager.stickerBookButton");
    game.run("wait 0.5");
    ASSERT_EQ(game.value("count tag:stickers"), "2");
    bool found = false;
    for (int i = 0; i < 2; ++i) {
        const std::string ref = "tag:stickers[" + std::to_string(i) + "]";
        if (game.value("name " + ref) != which) continue;
        found = true;
        EXPECT_EQ(game.value("world " + ref), where);
    }
    EXPECT_TRUE(found) << which;
}
