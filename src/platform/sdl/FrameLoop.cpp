#include "platform/sdl/FrameLoop.h"

#include <cmath>
#include <string_view>

namespace platform {

namespace {

// Whether SDL's video driver waits for an event without polling; others poll
// every millisecond, which costs more than sleeping the frame out.
bool waitsForEvents() {
    const char* driver = SDL_GetCurrentVideoDriver();
    if (!driver) return false;
    const std::string_view d = driver;
    return d == "x11" || d == "wayland" || d == "windows" || d == "cocoa" || d == "android" ||
           d == "uikit";
}

}  // namespace

void FrameLoop::run(double seconds, std::function<void()> onFirstFrame) {
    const double frame = engine::World::kFrameSeconds;
    const Uint64 origin = SDL_GetPerformanceCounter();
    const double ticks = static_cast<double>(SDL_GetPerformanceFrequency());
    auto now = [&] { return static_cast<double>(SDL_GetPerformanceCounter() - origin) / ticks; };

    world_.setScreenSize(window_.pixelSize().x, window_.pixelSize().y);
    double last = now();
    double lag = frame;  // the first frame runs and shows at once
    bool redraw = true;
    int still = 0;  // frames run since the picture last changed
    const bool canWait = waitsForEvents();
    while (true) {
        const PumpResult pumped = pump_.pump(&world_);
        if (pumped.quit) break;
        if (pumped.texturesLost) renderer_.reset();
        redraw = redraw || pumped.redraw;
        if (pumped.input) still = 0;
        // Put away (minimised, hidden, a phone's home screen): the game stands still, draws
        // nothing (a phone may not draw in the background) and comes back where it was,
        // without racing through the time it was away.
        const Uint32 flags = SDL_GetWindowFlags(window_.window());
        if (pumped.background || (flags & (SDL_WINDOW_MINIMIZED | SDL_WINDOW_HIDDEN)) != 0) {
            if (seconds > 0 && now() >= seconds) break;
            SDL_WaitEventTimeout(nullptr, kAwayWaitMs);
            last = now();
            lag = frame;
            redraw = true;
            still = 0;
            continue;
        }

        const double t = now();
        lag += t - last;
        last = t;
        int steps = 0;
        // A quit asked for during a frame ends the run before the next one.
        while (lag >= frame && steps < kMaxStepsPerDraw && !SDL_HasEvent(SDL_QUIT)) {
            world_.step();
            lag -= frame;
            ++steps;
        }
        steps_ += static_cast<std::uint64_t>(steps);
        // Far behind (a stall, a debugger): let the lost time go rather than race.
        if (lag >= frame) lag = std::fmod(lag, frame);

        if (steps > 0) {
            const bool changed = renderer_.build(world_);
            still = changed || redraw ? 0 : still + steps;
            if (changed || redraw) {
                // The software renderer keeps its pixels: only what changed is drawn.
                const bool partial = !redraw && window_.software();
                renderer_.draw(partial);
                if (partial) window_.present(renderer_.changedArea());
                else window_.present();
                redraw = false;
                if (++drawn_ == 1 && onFirstFrame) onFirstFrame();
            }
        }
        if (seconds > 0 && now() >= seconds) break;

        double ahead = frame - lag - (now() - last);
        const bool rest = still >= kStillFramesBeforeResting;
        if (rest) ahead += (kFramesPerRest - 1) * frame;
        if (ahead <= 0) continue;
        const int ms = static_cast<int>(std::ceil(ahead * 1000));
        if (rest) ++rests_;
        if (rest && canWait) SDL_WaitEventTimeout(nullptr, ms);
        else SDL_Delay(static_cast<Uint32>(ms));
    }
}

}  // namespace platform
