#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <cmath>
#include <limits>
#include <string>
#include <utility>
#include <vector>

#include "game/stickers/StickerBookPlay.h"
#include "support/GameWorld.h"

using testing_support::GameWorld;

namespace {

using sticker_play::Stored;

// Opens the book on `page` from a fresh menu.
void openOn(GameWorld& game, int page) {
    game.run("frames 2");
    game.run("set stickerBookManager.currentPageOnStickerAlbum " + std::to_string(page));
    game.run("press stickerManager.stickerBookButton");
    game.run("frames 1");
}

std::vector<std::pair<std::string, engine::Vec3>> placedOnScreen(GameWorld& game) {
    std::vector<std::pair<std::string, engine::Vec3>> out;
    for (engine::GameObject* o : game.world().findWithTag("stickers"))
        if (!o->markedForDestroy()) out.push_back({o->name, o->worldPosition()});
    return out;
}

// Twelve stickers on a page, each somewhere of its own.
void placeTwelve(GameWorld& game, float offset) {
    for (int k = 0; k < 12; ++k) {
        game.run("set starAchievementManager.canPurchase true");
        game.run("call shopManager.purchaseButton Frog");
        game.run("drag tag:stickers[" + std::to_string(k) + "] " +
                 std::to_string(-600 + 100 * k + static_cast<int>(offset)) + " " +
                 std::to_string(-300 + 20 * k) + " 4");
    }
}

TEST(saveAndLoadManager, PagesElevenAndOneKeepTwelveStickersEachApart) {
    GameWorld game(sticker_play::onTheSecond({}));
    openOn(game, 1);
    placeTwelve(game, 0);
    const auto pageOne = placedOnScreen(game);
    game.run("press stickerManager.stickerBookButton");
    game.run("frames 1");
    openOn(game, 11);
    placeTwelve(game, 30);
    const auto pageEleven = placedOnScreen(game);
    // Both pages again, each from its own records.
    for (const auto& [page, expected] : {std::pair{1, pageOne}, std::pair{11, pageEleven}}) {
        game.run("press stickerManager.stickerBookButton");
        game.run("frames 1");
        openOn(game, page);
        game.run("wait 0.5");
        auto loaded = placedOnScreen(game);
        ASSERT_EQ(loaded.size(), 12u) << page;
        auto byPlace = [](const auto& a, const auto& b) { return a.second.x < b.second.x; };
        auto want = expected;
        std::sort(loaded.begin(), loaded.end(), byPlace);
        std::sort(want.begin(), want.end(), byPlace);
        for (std::size_t k = 0; k < want.size(); ++k) {
            EXPECT_FLOAT_EQ(loaded[k].second.x, want[k].second.x) << page << " " << k;
            EXPECT_FLOAT_EQ(loaded[k].second.y, want[k].second.y) << page << " " << k;
        }
    }
    EXPECT_EQ(game.value("store get StickersName1_11"), "string Frog(Clone)");
}

TEST(saveAndLoadManager, APageSavedInTheJoinedFormStillLoads) {
    GameWorld game(sticker_play::onTheSecond({{"numberOfStickers12", 2},
                                              {"StickersName012", std::string("Frog(Clone)")},
                                              {"StickersPositionX012", -100.0f},
                                              {"StickersPositionY012", 50.0f},
                                              {"StickersName112", std::string("Penguin(Clone)")},
                                              {"StickersPositionX112", 200.0f},
                                              {"StickersPositionY112", 120.0f}}));
    openOn(game, 12);
    const auto loaded = placedOnScreen(game);
    ASSERT_EQ(loaded.size(), 2u);
    EXPECT_EQ(loaded[0].first, "Frog(Clone)");
    EXPECT_FLOAT_EQ(loaded[0].second.x, -100);
    EXPECT_EQ(loaded[1].first, "Penguin(Clone)");
    EXPECT_FLOAT_EQ(loaded[1].second.y, 120);
    // Saved again, the page keeps to its own keys and leaves page 2's record 11 alone.
    game.run("drag " + sticker_play::placed(0) + " 10 0");
    EXPECT_EQ(game.value("store get StickersName0_12"), "string Penguin(Clone)");
    EXPECT_EQ(game.value("store get StickersName1_12"), "string Frog(Clone)");
    EXPECT_EQ(game.value("store get StickersPositionX1_12"), "float -90");
    EXPECT_EQ(game.value("store get StickersName112"), "string Penguin(Clone)");
    EXPECT_EQ(game.value("store get StickersPositionX112"), "float 200");
}

struct Damage {
    const char* what;
    Stored stored;
    int shown;
};

class DamagedStore : public ::testing::TestWithParam<Damage> {};

Stored frogAt(int i, const std::string& name, engine::StoredValue x, engine::StoredValue y) {
    const std::string at = std::to_string(i) + "3";
    return {
        {"StickersName" + at, name}, {"StickersPositionX" + at, x}, {"StickersPositionY" + at, y}};
}

Stored join(std::vector<Stored> parts) {
    Stored out;
    for (auto& p : parts) out.insert(out.end(), p.begin(), p.end());
    return out;
}

const float kNaN = std::numeric_limits<float>::quiet_NaN();

INSTANTIATE_TEST_SUITE_P(
    Pages, DamagedStore,
    ::testing::Values(
        Damage{"a negative count",
               join({{{"numberOfStickers3", -5}}, frogAt(0, "Frog(Clone)", 1.0f, 2.0f)}), 0},
        Damage{"a huge count",
               join({{{"numberOfStickers3", 2147483647}},
                     frogAt(0, "Frog(Clone)", 1.0f, 2.0f),
                     frogAt(1, "Frog(Clone)", 3.0f, 4.0f)}),
               2},
        Damage{"a count as text",
               join({{{"numberOfStickers3", std::string("2")}},
                     frogAt(0, "Frog(Clone)", 1.0f, 2.0f),
                     frogAt(1, "Frog(Clone)", 3.0f, 4.0f)}),
               2},
        Damage{"an unknown design",
               join({{{"numberOfStickers3", 2}},
                     frogAt(0, "Dragon(Clone)", 1.0f, 2.0f),
                     frogAt(1, "Frog(Clone)", 3.0f, 4.0f)}),
               1},
        Damage{"a name that is a path",
               join({{{"numberOfStickers3", 2}},
                     frogAt(0, "../../ui/close(Clone)", 1.0f, 2.0f),
                     frogAt(1, "Frog(Clone)", 3.0f, 4.0f)}),
               1},
        Damage{"a name too short",
               join({{{"numberOfStickers3", 2}},
                     frogAt(0, "Frog", 1.0f, 2.0f),
                     frogAt(1, "Frog(Clone)", 3.0f, 4.0f)}),
               1},
        Damage{"a position that is no number",
               join({{{"numberOfStickers3", 3}},
                     frogAt(0, "Frog(Clone)", std::string("left"), 2.0f),
                     frogAt(1, "Frog(Clone)", kNaN, 4.0f),
                     frogAt(2, "Frog(Clone)", 3.0f, 4.0f)}),
               1},
        Damage{"a position as text or int",
               join({{{"numberOfStickers3", 2}},
                     frogAt(0, "Frog(Clone)", std::string("12.5"), 2.0f),
                     frogAt(1, "Frog(Clone)", 7, 4.0f)}),
               2},
        Damage{"a position far off the page",
               join({{{"numberOfStickers3", 1}}, frogAt(0, "Frog(Clone)", 1e9f, -1e9f)}), 1},
        Damage{"records past the count",
               join({{{"numberOfStickers3", 1}},
                     frogAt(0, "Frog(Clone)", 1.0f, 2.0f),
                     frogAt(1, "Frog(Clone)", 3.0f, 4.0f)}),
               1},
        Damage{"a record missing between two",
               join({{{"numberOfStickers3", 3}},
                     frogAt(0, "Frog(Clone)", 1.0f, 2.0f),
                     frogAt(2, "Frog(Clone)", 3.0f, 4.0f)}),
               2},
        Damage{"fewer records than the count",
               join({{{"numberOfStickers3", 5}}, frogAt(0, "Frog(Clone)", 1.0f, 2.0f)}), 1}),
    [](const auto& info) {
        std::string name;
        for (const char* c = info.param.what; *c; ++c)
            if (std::isalnum(static_cast<unsigned char>(*c))) name += *c;
        return name;
    });

TEST_P(DamagedStore, TheBookOpensShowingWhatItCanRead) {
    Stored stored = GetParam().stored;
    // Another page, which nothing here may touch.
    stored.push_back({"numberOfStickers4", 1});
    stored.push_back({"StickersName04", std::string("Penguin(Clone)")});
    stored.push_back({"StickersPositionX04", 5.0f});
    GameWorld game(sticker_play::onTheSecond(stored));
    openOn(game, 3);
    game.run("wait 0.5");
    const auto loaded = placedOnScreen(game);
    ASSERT_EQ(static_cast<int>(loaded.size()), GetParam().shown) << GetParam().what;
    for (const auto& [name, at] : loaded) {
        EXPECT_EQ(name, "Frog(Clone)");
        EXPECT_TRUE(std::isfinite(at.x) && std::isfinite(at.y));
        EXPECT_LE(std::fabs(at.x), 800 - 75);
        EXPECT_LE(std::fabs(at.y), 500 - 75);
    }
    for (const engine::GameObject* o : game.world().findWithTag("stickers"))
        EXPECT_EQ(o->getComponent<engine::Image>()->sprite.asset, "StickerBookArt/Frog.png");
    if (!loaded.empty()) game.run("drag " + sticker_play::placed(0) + " 10 10");
    EXPECT_EQ(game.value("store get StickersName04"), "string Penguin(Clone)");
    EXPECT_EQ(game.value("store get numberOfStickers4"), "int 1");
}

// One record gone (a damaged store) loses no sticker after it, neither when
// the page opens nor when it is saved again and opened once more.
TEST(saveAndLoadManager, AMissingRecordLosesNoStickerAfterIt) {
    GameWorld game(sticker_play::onTheSecond(join({{{"numberOfStickers3", 4}},
                                                   frogAt(0, "Frog(Clone)", -300.0f, 0.0f),
                                                   frogAt(2, "Frog(Clone)", 0.0f, 100.0f),
                                                   frogAt(3, "Frog(Clone)", 300.0f, 200.0f)})));
    openOn(game, 3);
    auto xs = [&] {
        std::vector<float> out;
        for (const auto& [name, at] : placedOnScreen(game)) out.push_back(at.x);
        std::sort(out.begin(), out.end());
        return out;
    };
    EXPECT_EQ(xs(), (std::vector<float>{-300, 0, 300}));
    game.run("drag " + sticker_play::placed(0) + " 10 0");
    EXPECT_EQ(xs(), (std::vector<float>{-290, 0, 300}));
    game.run("press stickerBookManager.nextPage");
    game.run("press stickerBookManager.previousPage");
    game.run("wait 0.5");
    EXPECT_EQ(xs(), (std::vector<float>{-290, 0, 300}));
    EXPECT_EQ(game.value("store get numberOfStickers3"), "int 3");
}

// A sticker stored where no finger can reach it (an older game let one be
// dropped on the tray) comes back whole on the page, next to where it was.
TEST(saveAndLoadManager, AStickerStoredUnderTheTrayOrAControlComesBackWhereAFingerFindsIt) {
    const struct {
        engine::Vec2 stored;
        const char* what;
        bool keepsX;  // it only has to come up, or in from the side
    } cases[] = {
        {{0, -400}, "on the tray", true},         {{-300, -240}, "at the tray's edge", true},
        {{-560, 420}, "under the timer", false},  {{-720, 150}, "under the back arrow", false},
        {{720, 420}, "under the close", false},   {{100, 450}, "under the page dots", true},
        {{5000, -5000}, "off the screen", false}, {{200, 50}, "on the page", true}};
    for (const auto& c : cases) {
        GameWorld game(sticker_play::onTheSecond(
            join({{{"numberOfStickers3", 1}}, frogAt(0, "Frog(Clone)", c.stored.x, c.stored.y)})));
        openOn(game, 3);
        game.run("wait 0.5");
        ASSERT_EQ(game.value("count tag:stickers"), "1") << c.what;
        const engine::GameObject& s = *game.world().findWithTag("stickers").at(0);
        EXPECT_TRUE(sticker_play::wholeAndReachable(game, s))
            << c.what << ": at " << game.value("world tag:stickers[0]");
        const engine::Vec2 at = sticker_play::centreOf(s);
        // Brought in no farther than it must: near where it was.
        const engine::Vec2 onScreen{std::clamp(c.stored.x, -725.0f, 725.0f),
                                    std::clamp(c.stored.y, -425.0f, 425.0f)};
        EXPECT_LE(std::hypot(at.x - onScreen.x, at.y - onScreen.y), 340) << c.what;
        if (c.keepsX) {
            EXPECT_FLOAT_EQ(at.x, c.stored.x) << c.what;
        }
        if (std::string(c.what) == "on the page") {
            EXPECT_FLOAT_EQ(at.y, 50);
        }
    }
}

}  // namespace
