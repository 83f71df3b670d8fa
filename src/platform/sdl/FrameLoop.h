#pragma once

#include <cstdint>
#include <functional>

#include "engine/World.h"
#include "platform/sdl/EventPump.h"
#include "platform/sdl/SceneRenderer.h"
#include "platform/sdl/SdlWindow.h"

namespace platform {

// The windowed game's loop: logic frames of exactly 1/60 s as many as real
// time asks (at most four per drawing), each drawing after its steps, and
// sleep when ahead. A picture that did not change is not drawn again (unless
// the window was uncovered, resized or lost its contents), so a still menu
// costs next to nothing.
//
// Once the picture has been still for a fifth of a second, the loop wakes for every
// third frame only and runs the frames due in one go: game time still keeps
// to real time, and a still menu wakes 20 times a second instead of 60. On
// the video drivers that can wait for an event, a touch or a key ends such a
// sleep at once. While the window is minimised or hidden, or the game is in
// the background, no frame runs and nothing is drawn.
class FrameLoop final {
public:
    static constexpr int kMaxStepsPerDraw = 4;
    static constexpr int kStillFramesBeforeResting = 12;
    static constexpr int kFramesPerRest = 3;
    // How long the loop sleeps at a time while the game is put away.
    static constexpr int kAwayWaitMs = 100;

    FrameLoop(engine::World& world, SdlWindow& window, SceneRenderer& renderer, EventPump& pump)
        : world_(world), window_(window), renderer_(renderer), pump_(pump) {}

    // Runs until the window is closed or the game quits; with `seconds` above
    // 0, for at most that long. `onFirstFrame` runs once the first frame is shown.
    void run(double seconds = 0, std::function<void()> onFirstFrame = {});

    std::uint64_t steps() const { return steps_; }
    // Times the loop slept for more than one frame.
    std::uint64_t rests() const { return rests_; }
    std::uint64_t framesDrawn() const { return drawn_; }

private:
    engine::World& world_;
    SdlWindow& window_;
    SceneRenderer& renderer_;
    EventPump& pump_;
    std::uint64_t steps_ = 0;
    std::uint64_t drawn_ = 0;
    std::uint64_t rests_ = 0;
};

}  // namespace platform
