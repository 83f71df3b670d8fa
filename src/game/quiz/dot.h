#pragma once

#include "engine/Animator.h"
#include "engine/Component.h"

// The figure that jumps after a right answer. A right answer sets the shared
// request; the figure notices it each frame and jumps until a second after
// the last frame the request was still set.
class dot final : public engine::Behaviour<dot> {
public:
    static constexpr const char* kClassName = "dot";
    static constexpr float kJumpSeconds = 1.0f;

    static inline bool questionCorrectAnimation = false;
    engine::Ref<engine::Animator> anim;

    void onFirstFrame() override;
    void onFrame() override;
    void describe(engine::Describer& d) override;
    static void describeStatics(engine::Describer& d);
    static void resetStatics() { questionCorrectAnimation = false; }

    // Ends the jump, unless a request came within the last second: every
    // frame with the request set calls this a second later, and only the
    // call behind the last such frame may stop the figure.
    void stopAnimation();

private:
    double lastRequestAt_ = -1.0e9;
};
