#pragma once

#include "engine/Component.h"

// A piece of the race's scenery that slides left and, once it is far off
// the left edge, jumps back to the right, so that the pieces in a row
// scroll without end.
class repeatingBackGround final : public engine::Behaviour<repeatingBackGround> {
public:
    static constexpr const char* kClassName = "repeatingBackGround";
    static constexpr float kRestartX = 1419.5f;

    float objectSpeed = 0.5f;
    float resetPosition = -2470;

    void onFrame() override;
    void describe(engine::Describer& d) override;
};
