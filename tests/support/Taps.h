#pragma once

#include <functional>
#include <vector>

#include "engine/GameObject.h"
#include "engine/Input.h"
#include "engine/Ui.h"
#include "engine/World.h"

namespace testing_support {

// Queues a tap (a press and its release) at a screen point for the next frame.
inline void tapAt(engine::World& w, engine::Vec2 at) {
    engine::InputEvent down;
    down.kind = engine::InputEvent::Kind::PointerDown;
    down.position = at;
    engine::InputEvent up = down;
    up.kind = engine::InputEvent::Kind::PointerUp;
    w.queueInput(down);
    w.queueInput(up);
}

// The screen point at the centre of a control.
inline engine::Vec2 centreOf(engine::World& w, const engine::Button& b) {
    const engine::Vec3 c = b.gameObject().worldPosition();
    return w.canvasToScreen({c.x, c.y});
}

// The controls a tap at their centre reaches now, of those `keep` takes.
inline std::vector<engine::Button*> tappableControls(
    engine::World& w, const std::function<bool(const engine::Button&)>& keep = {}) {
    std::vector<engine::Button*> shown;
    for (engine::Button* b : w.findComponents<engine::Button>(false)) {
        if (keep && !keep(*b)) continue;
        if (engine::World::buttonFor(w.hitTest(centreOf(w, *b))) == b) shown.push_back(b);
    }
    return shown;
}

}  // namespace testing_support
