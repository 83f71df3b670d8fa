#include <array>

#include "game/shell/GentleMode.h"
#include "game/shell/LevelManager.h"
#include "scenes/Common.h"
#include "scenes/Scenes.h"
#include "scenes/StarParts.h"

namespace scenes {

namespace {

// A switch for grown-ups: a word on a button and, beside it, a tick while it
// is on and a cross while it is off.
void grownUpSwitch(engine::World& w, engine::GameObject& panel, GentleMode& gentle,
                   const std::string& name, std::string word, float y, const char* op,
                   std::array<engine::Ref<engine::GameObject>, 2>& marks) {
    engine::Button& b =
        wordButton(w, panel, name, art::ui("button_white"), std::move(word), {-70, y}, {550, 200});
    b.bind(gentle, op);
    marks[0] = &picture(w, panel, name + "On", art::ui("check"), {330, y}, {110, 110});
    marks[1] = &picture(w, panel, name + "Off", art::ui("cross"), {330, y}, {110, 110});
}

// Gentle mode and calm motion, behind the grown-ups' check.
void addGrownUpsPanel(engine::World& w, engine::GameObject& canvas, GentleMode& gentle) {
    gentle.checkLook = grownUpCheckLook();
    engine::GameObject& root =
        panel(w, canvas, "GrownUpsPanel", art::ui("panel"), {1000, 700}, "For grown-ups");
    gentle.grownUpsPanel = &root;
    grownUpSwitch(w, root, gentle, "GentleSwitch", "Gentle mode", 60, "switchGentle",
                  gentle.gentleMarks);
    grownUpSwitch(w, root, gentle, "CalmSwitch", "Calm motion", -170, "switchCalm",
                  gentle.calmMarks);
    panelClose(w, root, "GrownUpsClose", {440, 290}).bind(gentle, "closeGrownUps");
}

}  // namespace

// The music and sound switches on a screen of their own, and the grown-ups' switches behind a lock.
void buildSettings(engine::World& w) {
    auto [levels, canvas] = addScreen(w, art::ui("bg_menu"));
    levels.showSettingsOnEntry = true;
    picture(w, canvas, "Card", art::ui("panel"), {0, -20}, {1000, 700});
    label(w, canvas, "Title", "Settings", engine::textSize::large, {0, 260}, {800, 110}).bold =
        true;
    addSwitches(w, canvas, levels, {-200, 30}, {200, 30});

    wordButton(w, canvas, "PlayMenuButton", art::ui("button_green"), "Play", {0, -270}, {330, 120})
        .bind(levels, "mainMenu");
    button(w, canvas, "HomeButton", art::ui("home"), {-680, 400}, kIconButton)
        .bind(levels, "homeScreen");

    GentleMode& gentle = *levels.gameObject().getComponent<GentleMode>();
    button(w, canvas, "GrownUpsButton", art::ui("lock"), {680, 400}, kIconButton)
        .bind(gentle, "openGrownUps");
    addGrownUpsPanel(w, canvas, gentle);
}

}  // namespace scenes
