#include "game/shell/BackKey.h"

#include "engine/GameObject.h"
#include "engine/World.h"

void BackKey::onFrame() {
    const engine::Input& in = world().input();
    if (in.keyDown(engine::Key::Escape) || in.keyDown(engine::Key::Back)) goBack();
}

void BackKey::goBack() {
    const std::vector<engine::GameObject*> open = world().findWithTag(kPanelTag);
    if (!open.empty()) {
        open.back()->setActive(false);  // the last in hierarchy order is drawn on top
        return;
    }
    if (world().sceneIndex() != 0) world().loadScene(0);
}

void BackKey::describe(engine::Describer& d) { d.op("goBack", &BackKey::goBack); }
