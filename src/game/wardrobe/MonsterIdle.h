#pragma once

#include <vector>

#include "engine/Animator.h"
#include "engine/Component.h"
#include "engine/GameObject.h"

// The quiet life of the monsters standing in a scene: every few seconds one
// of them, in turn, blinks, and every eighth time it hops instead. Between two
// moves the picture stays still, so a menu left alone costs next to nothing
// to draw.
class MonsterIdle final : public engine::Behaviour<MonsterIdle> {
public:
    static constexpr const char* kClassName = "MonsterIdle";

    // One entry per monster, set by the scene: its figure's animation (with
    // the trigger "idle") and its shut eyes, hidden until a blink.
    std::vector<engine::Ref<engine::Animator>> motions;
    std::vector<engine::Ref<engine::GameObject>> eyelids;
    float every = 3.0f;
    float blinkSeconds = 0.16f;

    void onFirstFrame() override;
    void onFrame() override;
    void describe(engine::Describer& d) override;

private:
    float sinceMove_ = 0;
    int moves_ = 0;
    engine::Ref<engine::GameObject> shut_;
};
