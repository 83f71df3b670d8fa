#include "game/shell/LevelManager.h"
#include "game/wardrobe/levelClothesManager.h"
#include "scenes/Common.h"
#include "scenes/MonsterParts.h"
#include "scenes/Scenes.h"

namespace scenes {

void buildTypeTable(engine::World& w) {
    auto [levels, canvas] = addScreen(w, art::ui("bg_menu"));
    engine::Text& title = label(w, canvas, "Title", "Add or take away?", engine::textSize::large,
                                {0, 360}, {1000, 110});
    title.bold = true;
    readAloud(title.gameObject(), "add_or_take_away");

    addSignChoices(w, canvas, levels, {0, 40}, 300, 450);

    levelClothesManager& monsters =
        w.createObject("levelClothesManager").addComponent<levelClothesManager>();
    addDressedMonsters(w, canvas, monsters.figures,
                       {{3, {-450, -365}, 0.5f}, {2, {0, -370}, 0.5f}, {4, {450, -365}, 0.5f}});

    button(w, canvas, "HomeButton", art::ui("home"), {-680, 400}, kIconButton)
        .bind(levels, &LevelManager::homeScreen);
}

}  // namespace scenes
