// A child at the real game in its window: fingers and the mouse at once, many taps in a
// frame, the window resized to every shape, the game put away and brought back in the
// middle of a press. Whatever happened before, once the child comes back with nothing held,
// a finger on a control presses it, and the picture keeps its 16:10 shape.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "SdlScreen.h"
#include "engine/Random.h"
#include "platform/sdl/EventPump.h"
#include "platform/sdl/SceneRenderer.h"
#include "platform/sdl/SdlWindow.h"
#include "support/GameWorld.h"
#include "support/Taps.h"

namespace {

struct Held {
    bool finger = false;
    SDL_FingerID id = 0;
    engine::Vec2 at;
    int liftAtFrame = 0;
};

class WindowedChild {
public:
    explicit WindowedChild(std::uint32_t seed) : game_(options(seed)) {
        sdl_test::useOffscreenDrivers();
        platform::WindowOptions wo;
        wo.width = 800;
        wo.height = 500;
        window_ = platform::SdlWindow::open(wo, game_.world().log());
        if (!window_) return;
        SDL_SetWindowMinimumSize(window_->window(), 1, 1);
        pump_ = std::make_unique<platform::EventPump>(*window_);
        renderer_ = std::make_unique<platform::SceneRenderer>(window_->renderer(), assets_,
                                                              game_.world().log());
    }
    bool ok() const { return window_ != nullptr; }
    engine::World& world() { return game_.world(); }
    platform::SdlWindow& window() { return *window_; }

    void frame(bool draw) {
        pump_->pump(&world());
        world().step();
        if (draw && renderer_->build(world())) renderer_->draw();
    }
    void finger(Uint32 type, SDL_FingerID id, engine::Vec2 at) {
        sdl_test::pushFinger(window_->window(), type, id, at);
    }
    void mouse(Uint32 type, engine::Vec2 at) { sdl_test::pushMouse(window_->window(), type, at); }
    void windowEvent(Uint8 event) { sdl_test::pushWindowEvent(window_->window(), event); }
    void key(SDL_Keycode sym) { sdl_test::pushKey(window_->window(), sym); }

private:
    static testing_support::GameWorld::Options options(std::uint32_t seed) {
        testing_support::GameWorld::Options o;
        o.seed = seed;
        return o;
    }

    testing_support::GameWorld game_;
    platform::AssetLocator assets_ = sdl_test::testAssets();
    std::unique_ptr<platform::SdlWindow> window_;
    std::unique_ptr<platform::EventPump> pump_;
    std::unique_ptr<platform::SceneRenderer> renderer_;
};

engine::Vec2 anywhere(engine::Random& dice, const engine::World& w) {
    return {static_cast<float>(dice.range(0, std::max(0, w.screenWidth() - 1))),
            static_cast<float>(dice.range(0, std::max(0, w.screenHeight() - 1)))};
}

TEST(WindowedChild, EverythingAtOnceAndTheNextFingerStillPresses) {
    WindowedChild child(20261224);
    ASSERT_TRUE(child.ok());
    engine::World& w = child.world();
    engine::Random dice(7);
    const SDL_Point shapes[] = {{1, 1},      {1, 700},    {900, 1},    {4000, 120},
                                {150, 2400}, {1601, 999}, {1024, 768}, {800, 500}};
    const Uint8 away[] = {SDL_WINDOWEVENT_FOCUS_LOST, SDL_WINDOWEVENT_MINIMIZED,
                          SDL_WINDOWEVENT_HIDDEN};
    std::vector<Held> held;
    SDL_FingerID nextFinger = 1;
    int probes = 0;
    for (int frame = 0; frame < 3000; ++frame) {
        const int roll = dice.range(0, 99);
        if (roll < 25) {
            const auto shown = testing_support::tappableControls(w);
            if (!shown.empty()) {
                const engine::Vec2 at =
                    testing_support::centreOf(w, *shown[static_cast<std::size_t>(dice.range(
                                                     0, static_cast<int>(shown.size()) - 1))]);
                child.finger(SDL_FINGERDOWN, nextFinger, at);
                child.finger(SDL_FINGERUP, nextFinger++, at);
            }
        } else if (roll < 35) {
            for (int i = dice.range(1, 20); i > 0; --i) {
                const engine::Vec2 at = anywhere(dice, w);
                child.mouse(SDL_MOUSEBUTTONDOWN, at);
                child.mouse(SDL_MOUSEBUTTONUP, at);
            }
        } else if (roll < 45) {
            // A press held for a while, by a finger or the mouse.
            Held h{dice.range(0, 1) == 0, nextFinger++, anywhere(dice, w),
                   frame + dice.range(1, 60)};
            if (h.finger) child.finger(SDL_FINGERDOWN, h.id, h.at);
            else child.mouse(SDL_MOUSEBUTTONDOWN, h.at);
            held.push_back(h);
        } else if (roll < 49) {
            // Put away: whatever is held is let go while the game cannot hear it.
            child.windowEvent(away[dice.range(0, 2)]);
            held.clear();
            child.frame(false);
            child.windowEvent(SDL_WINDOWEVENT_RESTORED);
            child.windowEvent(SDL_WINDOWEVENT_FOCUS_GAINED);
        } else if (roll < 53) {
            const SDL_Point s = shapes[dice.range(0, 7)];
            SDL_SetWindowSize(child.window().window(), s.x, s.y);
        } else if (roll < 56) {
            child.key(SDLK_ESCAPE);
        }
        for (auto it = held.begin(); it != held.end();) {
            if (it->liftAtFrame > frame) {
                ++it;
                continue;
            }
            if (it->finger) child.finger(SDL_FINGERUP, it->id, it->at);
            else child.mouse(SDL_MOUSEBUTTONUP, it->at);
            it = held.erase(it);
        }
        child.frame(frame % 10 == 0);

        SCOPED_TRACE("frame " + std::to_string(frame) + " in " + w.sceneName());
        const SDL_Point px = child.window().pixelSize();
        ASSERT_EQ(w.screenWidth(), px.x);
        ASSERT_EQ(w.screenHeight(), px.y);
        const engine::Vec2 a = w.canvasToScreen({-800, 500});
        const engine::Vec2 b = w.canvasToScreen({800, -500});
        ASSERT_NEAR((b.x - a.x) / (b.y - a.y), 1.6f, 0.01f);

        // With nothing held, a finger on a control presses it.
        if (frame % 50 != 49 || !held.empty()) continue;
        SDL_SetWindowSize(child.window().window(), 800, 500);
        child.frame(false);
        const auto shown = testing_support::tappableControls(w);
        if (shown.empty()) continue;
        engine::Button* target = shown.front();
        const engine::Vec2 at = testing_support::centreOf(w, *target);
        child.finger(SDL_FINGERDOWN, nextFinger, at);
        child.frame(false);
        EXPECT_TRUE(target->pressed) << "a finger on " << target->gameObject().name;
        child.finger(SDL_FINGERUP, nextFinger++, {-5, -5});
        child.frame(false);
        ++probes;
    }
    EXPECT_GT(probes, 20);
}

}  // namespace
