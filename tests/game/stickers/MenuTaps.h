#pragma once

#include <gtest/gtest.h>

#include <string>

#include "engine/Input.h"
#include "support/GameWorld.h"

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
    const engine::Vec2 screen = game.world().canvasToScreen({at.x, at.y});
    for (auto kind : {engine::InputEvent::Kind::PointerDown, engine::InputEvent::Kind::PointerUp}) {
        engine::InputEvent e;
        e.kind = kind;
        e.position = screen;
        game.world().queueInput(e);
    }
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
