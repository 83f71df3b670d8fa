#include "game/corner/GentleMode.h"

#include "engine/Animator.h"
#include "engine/World.h"
#include "game/common/Settings.h"
#include "game/common/StoreKeys.h"
#include "game/corner/GrownUpsCorner.h"
#include "game/shell/LevelManager.h"

namespace {

using engine::show;

void showSwitch(const std::array<engine::Ref<engine::GameObject>, 2>& marks, bool on) {
    show(marks[0], on);
    show(marks[1], !on);
}

// A switch stored as anything but 1 is off, and turns on.
void flip(engine::World& world, std::string_view key) {
    world.store().setInt(key, world.store().getInt(key) == 1 ? 0 : 1);
}

}  // namespace

void GentleMode::onFirstFrame() {
    showMarks();
    calmAnimations();
}

void GentleMode::showMarks() {
    showSwitch(gentleMarks, settings::gentleModeOn(world()));
    showSwitch(calmMarks, settings::calmMotionOn(world()));
    show(littleSumsTile, settings::gentleModeOn(world()));
    const bool little = settings::littleSums(world());
    show(littleSumsMark, little);
    if (little)
        for (const auto& mark : rangeMarks) show(mark, false);
}

void GentleMode::calmAnimations() {
    const bool calm = settings::calmMotionOn(world());
    for (engine::Animator* a : world().findComponents<engine::Animator>(true)) a->calm = calm;
}

void GentleMode::openGrownUps() {
    engine::Ref<GentleMode> self(this);
    game::openGrownUpCheck(world(), checkLook, [self](game::GrownUpAnswer answer) {
        GentleMode* g = self.get();
        if (!g || answer != game::GrownUpAnswer::Passed) return;
        // The grown-ups' corner where the scene has one.
        if (auto* corner = g->world().findComponent<GrownUpsCorner>()) corner->open();
        else show(g->grownUpsPanel, true);
    });
}

void GentleMode::switchGentle() {
    flip(world(), keys::GentleMode);
    showMarks();
}

void GentleMode::switchCalm() {
    flip(world(), keys::CalmMotion);
    showMarks();
    calmAnimations();
}

void GentleMode::chooseLittleSums() {
    world().store().setInt(keys::LittleSums, 1);
    showMarks();
    if (LevelManager* levels = world().findComponent<LevelManager>())
        levels->questionsAskedScreen();
}

void GentleMode::describe(engine::Describer& d) {
    d.op("openGrownUps", &GentleMode::openGrownUps);
    d.op("switchGentle", &GentleMode::switchGentle);
    d.op("switchCalm", &GentleMode::switchCalm);
    d.op("chooseLittleSums", &GentleMode::chooseLittleSums);
    d.field("grownUpsPanel", grownUpsPanel);
    d.field("gentleMarks", gentleMarks);
    d.field("calmMarks", calmMarks);
    d.field("littleSumsTile", littleSumsTile);
    d.field("littleSumsMark", littleSumsMark);
    d.field("rangeMarks", rangeMarks);
}
