#include "game/shell/LevelManager.h"
#include "scenes/Common.h"
#include "scenes/Scenes.h"

namespace scenes {

void buildTypeTable(engine::World& w) {
    auto [levels, canvas] = addScreen(w, art::ui("bg_menu"));
    engine::Text& title = label(w, canvas, "Title", "Add or take away?", engine::textSize::large,
                                {0, 360}, {1000, 110});
    title.bold = true;

    constexpr engine::Vec2 kSignTile{300, 300};
    constexpr engine::Vec2 kSign{160, 220};
    engine::Button& add =
        button(w, canvas, "AdditionButton", art::ui("tile_green"), {-450, 40}, kSignTile);
    picture(w, add.gameObject(), "AdditionSign", art::ui("plus"), {0, 10}, kSign);
    add.bind(levels, "mathSignSelection", 1);

    engine::Button& take =
        button(w, canvas, "SubtractionButton", art::ui("tile_orange"), {0, 40}, kSignTile);
    picture(w, take.gameObject(), "SubtractionSign", art::ui("minus"), {0, 10}, kSign);
    take.bind(levels, "mathSignSelection", 2);

    // Mixed: a plus above a minus, the way a child reads "plus or minus".
    engine::Button& mixed =
        button(w, canvas, "MixedButton", art::ui("tile_purple"), {450, 40}, kSignTile);
    picture(w, mixed.gameObject(), "MixedPlus", art::ui("plus"), {0, 62}, {96, 132});
    picture(w, mixed.gameObject(), "MixedMinus", art::ui("minus"), {0, -58}, {96, 132});
    mixed.bind(levels, "mathSignSelection", 3);

    for (auto [x, word] :
         {std::pair{-450.0f, "Add"}, std::pair{0.0f, "Take away"}, std::pair{450.0f, "Mix"}})
        label(w, canvas, std::string(word) + "Word", word, engine::textSize::large, {x, -190},
              {420, 100})
            .bold = true;

    button(w, canvas, "HomeButton", art::ui("home"), {-680, 400}, kIconButton)
        .bind(levels, "homeScreen");
}

}  // namespace scenes
