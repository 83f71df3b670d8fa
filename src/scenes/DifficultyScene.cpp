/*
 * Builds the screen where a child picks how many sums a quiz has and how big its numbers get.
 * addScreen supplies the navigation and the canvas; the tiles for length and range are then bound
 * to LevelManager with their index, and their ticks are stored under that same index. One further
 * range belongs to GentleMode, which sits beside the navigation and also receives the ticks of the
 * ordinary ranges, so those have to be built before it is set up.
 */
#include <array>

#include "game/corner/GentleMode.h"
#include "game/shell/LevelManager.h"
#include "game/wardrobe/difficultyClothesManager.h"
#include "scenes/Common.h"
#include "scenes/MonsterParts.h"
#include "scenes/Scenes.h"

namespace scenes {

namespace {

constexpr engine::Vec2 kRangeTile{240, 240};
constexpr engine::Vec2 kLittleSumsTile{385, 140};

// The tick on a tile's top right corner, clear of its words, that marks the chosen one; hidden
// until the navigation shows it.
engine::GameObject& chosenMark(engine::World& w, engine::Button& tile, engine::Vec2 size) {
    // The mark is centred on the corner, so part of it hangs outside the tile: on a tile of 240 it
    // lies at 120, 120. As a plain picture it lets a tap through to the tile beneath.
    engine::GameObject& mark = picture(w, tile.gameObject(), tile.gameObject().name + "Chosen",
                                       art::ui("check"), {size.x / 2, size.y / 2}, {88, 88});
    mark.setActive(false);
    return mark;
}

}  // namespace

void buildDifficulty(engine::World& w) {
    auto [levels, canvas] = addScreen(w, art::ui("bg_menu"));
    // addScreen makes the navigation the same way for each screen that calls it, so the role has
    // to be set here.
    levels.role = LevelManager::Role::QuizLength;

    engine::Text& lengthTitle = label(w, canvas, "LengthTitle", "How many sums?",
                                      engine::textSize::large, {0, 410}, {1000, 100});
    lengthTitle.bold = true;
    readAloud(lengthTitle.gameObject(), "how_many_sums");
    for (int q = 0; q < 4; ++q) {
        // q from 0 to 3 gives 5, 10, 15 and 20 sums, at x -390, -130, 130 and 390. The binding
        // below passes the index and not the count, so a tap on 15 arrives as 2.
        const std::string count = std::to_string(5 * (q + 1));
        // At a size where two digits keep clear of the tile's ends, the same for all four.
        engine::Button& b =
            wordButton(w, canvas, "Questions" + count, levels.numberQuestionsOff.asset, count,
                       {-390.0f + 260.0f * q, 195}, kTile, engine::textSize::huge * 0.85f);
        // Dark words read on both the plain and the chosen look.
        b.gameObject().getComponentInChildren<engine::Text>()->color = kInk;
        b.bind(levels, &LevelManager::questionButtonSelection, q);
        levels.QuestionButtons[static_cast<std::size_t>(q)] = &b.gameObject();
        levels.lengthMarks[static_cast<std::size_t>(q)] = &chosenMark(w, b, kTile);
    }

    engine::Text& rangeTitle =
        label(w, canvas, "RangeTitle", "How big?", engine::textSize::large, {0, 0}, {1000, 100});
    rangeTitle.bold = true;
    readAloud(rangeTitle.gameObject(), "how_big");
    constexpr std::array<const char*, 5> kRanges = {"0-10", "0-25", "0-50", "0-75", "0-100"};
    constexpr std::array<const char*, 5> kTiles = {"tile_green", "tile_blue", "tile_pink",
                                                   "tile_purple", "tile_orange"};
    // The tiles stand 290 apart, from -580 to 580, with 50 between neighbours. DifficultySetting
    // receives r and not the text, so the order of kRanges must agree with the meaning it gives to
    // 0 to 4.
    for (int r = 0; r < 5; ++r) {
        const std::size_t i = static_cast<std::size_t>(r);
        engine::Button& b =
            wordButton(w, canvas, std::string("Range") + kRanges[i], art::ui(kTiles[i]), kRanges[i],
                       {-580.0f + 290.0f * r, -200}, kRangeTile);
        b.bind(levels, &LevelManager::DifficultySetting, r);
        levels.rangeMarks[i] = &chosenMark(w, b, kRangeTile);
    }
    // The little-sums range, under its own key: shown in gentle mode only.
    GentleMode& gentle = *levels.gameObject().getComponent<GentleMode>();
    engine::Button& little =
        wordButton(w, canvas, "RangeLittleSums", art::ui("button_green"), "Little sums", {0, -415},
                   kLittleSumsTile, engine::textSize::body);
    little.bind(gentle, &GentleMode::chooseLittleSums);
    gentle.littleSumsTile = &little.gameObject();
    gentle.littleSumsMark = &chosenMark(w, little, kLittleSumsTile);
    // Has to follow the loop that fills the range marks; before it, gentle mode would not get the
    // ticks just made.
    gentle.rangeMarks = levels.rangeMarks;
    little.gameObject().setActive(false);

    difficultyClothesManager& monsters =
        w.createObject("difficultyClothesManager").addComponent<difficultyClothesManager>();
    // Two of the figures stand 680 to either side, beyond the length tiles, whose row ends at 490.
    addDressedMonsters(w, canvas, monsters.figures,
                       {{1, {-680, 170}, 0.42f}, {0, {680, 170}, 0.42f}, {5, {-290, 5}, 0.32f}});

    button(w, canvas, "BackButton", art::ui("back"), {-680, 400}, kIconButton)
        .bind(levels, &LevelManager::previousLevel);
    button(w, canvas, "HomeButton", art::ui("home"), {680, 400}, kIconButton)
        .bind(levels, &LevelManager::homeScreen);
}

}  // namespace scenes
