#include "platform/sdl/FrameLoop.h"

#include <cmath>

namespace platform {

void FrameLoop::run(double seconds, std::function<void()> onFirstFrame) {
    const double frame = engine::World::kFrameSeconds;
    const Uint64 origin = SDL_GetPerformanceCounter();
    const double ticks = static_cast<double>(SDL_GetPerformanceFrequency());
    auto now = [&] { return static_cast<double>(SDL_GetPerformanceCounter() - origin) / ticks; };

    world_.setScreenSize(window_.pixelSize().x, window_.pixelSize().y);
    double last = now();
    double lag = frame;  // the first frame runs and shows at once
    bool redraw = true;
    while (true) {
        const PumpResult pumped = pump_.pump(&world_);
        if (pumped.quit) break;
        if (pumped.texturesLost) renderer_.reset();
        redraw = redraw || pumped.redraw;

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

        const double ahead = frame - lag - (now() - last);
        if (ahead > 0) SDL_Delay(static_cast<Uint32>(std::ceil(ahead * 1000)));
    }
}

}  // namespace platform
