#pragma once

#include <gtest/gtest.h>

#include <string>

#include "engine/Input.h"
#include "support/GameWorld.h"
#include "support/Taps.h"

namespace testing_support {

// A tap through the pointer path at the centre of the first object of that
// name, where `press` cannot tell two controls with the same call apart.
inline void tapAt(GameWorld& game, const std::string& name) {
    const engine::GameObject* o = game.world().find(name);
    if (!o) {
        ADD_FAILURE() << "nothing named " << name;
        return;
    }
    const engine::Vec3 at = o->worldPosition();
    tapAt(game.world(), game.world().canvasToScreen({at.x, at.y}));
    game.run("frames 1");
}

inline void pressEscape(GameWorld& game) {
    engine::InputEvent e;
    e.kind = engine::InputEvent::Kind::KeyDown;
    e.key = engine::Key::Escape;
    game.world().queueInput(e);
    game.run("frames 1");
}

}  // namespace testing_support
