#include "scenes/GrownUpsPanel.h"

#include <array>

#include "game/shell/GentleMode.h"
#include "game/shell/LevelManager.h"
#include "scenes/Common.h"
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

}  // namespace

void addGrownUpsCorner(engine::World& w, engine::GameObject& canvas, engine::GameObject& lockParent,
                       engine::Vec2 lockAt, LevelManager& levels) {
    GentleMode& gentle = *levels.gameObject().getComponent<GentleMode>();
    gentle.checkLook = grownUpCheckLook();
    button(w, lockParent, "GrownUpsButton", art::ui("lock"), lockAt, kIconButton)
        .bind(gentle, "openGrownUps");
    engine::GameObject& root =
        panel(w, canvas, "GrownUpsPanel", art::ui("panel"), {1000, 700}, "For grown-ups");
    gentle.grownUpsPanel = &root;
    grownUpSwitch(w, root, gentle, "GentleSwitch", "Gentle mode", 60, "switchGentle",
                  gentle.gentleMarks);
    grownUpSwitch(w, root, gentle, "CalmSwitch", "Calm motion", -170, "switchCalm",
                  gentle.calmMarks);
    panelClose(w, root, "GrownUpsClose", {440, 290}).bind(gentle, "closeGrownUps");
}

}  // namespace scenes
