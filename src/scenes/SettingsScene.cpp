#include "game/shell/LevelManager.h"
#include "scenes/Common.h"
#include "scenes/GrownUpsCornerPanel.h"
#include "scenes/GrownUpsPanel.h"
#include "scenes/Scenes.h"

namespace scenes {

// The music and sound switches on a screen of their own, and the grown-ups'
// switches behind a lock.
void buildSettings(engine::World& w) {
    auto [levels, canvas] = addScreen(w, art::ui("bg_menu"));
    levels.showSettingsOnEntry = true;
    picture(w, canvas, "Card", art::ui("panel"), {0, -20}, {1000, 700});
    label(w, canvas, "Title", "Settings", engine::textSize::large, {0, 260}, {800, 110}).bold =
        true;
    addSwitches(w, canvas, levels, {-200, 30}, {200, 30});

    wordButton(w, canvas, "PlayMenuButton", art::ui("button_green"), "Play", {0, -270}, {330, 120})
        .bind(levels, &LevelManager::mainMenu);
    button(w, canvas, "HomeButton", art::ui("home"), {-680, 400}, kIconButton)
        .bind(levels, &LevelManager::homeScreen);
    addGrownUpsCornerPanel(w, canvas);
    addGrownUpsCorner(w, canvas, canvas, {680, 400}, levels);
}

}  // namespace scenes
