#pragma once

#include <SDL.h>

#include <cstdlib>
#include <memory>
#include <string>
#include <vector>

#include "engine/World.h"
#include "platform/sdl/AssetLocator.h"
#include "platform/sdl/EventPump.h"
#include "platform/sdl/SceneRenderer.h"
#include "platform/sdl/SdlWindow.h"

namespace sdl_test {

// Tests draw into SDL's offscreen video driver and play into its dummy sound
// driver, so that they run with no display and no sound card.
inline void useOffscreenDrivers() {
    ::setenv("SDL_VIDEODRIVER", "offscreen", 1);
    ::setenv("SDL_AUDIODRIVER", "dummy", 1);
}

// The source assets, and the build's (where the sticker images are rendered).
inline platform::AssetLocator testAssets() {
    std::string binary = SUMSTARS_BINARY;
    return platform::AssetLocator({std::string(SUMSTARS_SOURCE_DIR) + "/assets",
                                   binary.substr(0, binary.rfind('/')) + "/assets"});
}

// A component whose operation a control can be bound to.
class Tapper final : public engine::Behaviour<Tapper> {
public:
    static constexpr const char* kClassName = "Tapper";
    int taps = 0;
    void tap() { ++taps; }
    void describe(engine::Describer& d) override {
        d.op("tap", &Tapper::tap);
        d.field("taps", taps);
    }
};

// SDL events as a window system sends them, queued for the next pump. Finger positions are
// given in window units and sent as fractions of the window, as SDL does.
inline void pushMouse(SDL_Window* window, Uint32 type, engine::Vec2 at) {
    SDL_Event e{};
    e.type = type;
    e.button.button = SDL_BUTTON_LEFT;
    e.button.state = type == SDL_MOUSEBUTTONDOWN ? SDL_PRESSED : SDL_RELEASED;
    e.button.clicks = 1;
    e.button.windowID = SDL_GetWindowID(window);
    e.button.x = static_cast<int>(at.x);
    e.button.y = static_cast<int>(at.y);
    SDL_PushEvent(&e);
}
inline void pushFinger(SDL_Window* window, Uint32 type, SDL_FingerID id, engine::Vec2 at) {
    int w = 0;
    int h = 0;
    SDL_GetWindowSize(window, &w, &h);
    SDL_Event e{};
    e.type = type;
    e.tfinger.touchId = 1;
    e.tfinger.fingerId = id;
    e.tfinger.x = w > 0 ? at.x / static_cast<float>(w) : 0;
    e.tfinger.y = h > 0 ? at.y / static_cast<float>(h) : 0;
    SDL_PushEvent(&e);
}
inline void pushKey(SDL_Window* window, SDL_Keycode sym) {
    SDL_Event e{};
    e.type = SDL_KEYDOWN;
    e.key.state = SDL_PRESSED;
    e.key.keysym.sym = sym;
    e.key.windowID = SDL_GetWindowID(window);
    SDL_PushEvent(&e);
}
inline void pushWindowEvent(SDL_Window* window, Uint8 event) {
    SDL_Event e{};
    e.type = SDL_WINDOWEVENT;
    e.window.event = event;
    e.window.windowID = SDL_GetWindowID(window);
    SDL_PushEvent(&e);
}

struct Rgb {
    int r = 0, g = 0, b = 0;
    friend bool operator==(Rgb, Rgb) = default;
};

// A window over a world of one scene, run frame by frame as the windowed game
// runs: events pumped, one step, the picture built and drawn.
class SdlScreen final {
public:
    // `progressive`: pictures made on worker threads, as in the game's window.
    SdlScreen(int width, int height, engine::SceneBuilder build, bool progressive = false)
        : world_(sceneOf(std::move(build))), assets_(testAssets()) {
        useOffscreenDrivers();
        platform::WindowOptions options;
        options.width = width;
        options.height = height;
        window_ = platform::SdlWindow::open(options, world_.log());
        if (!window_) return;
        renderer_ = std::make_unique<platform::SceneRenderer>(window_->renderer(), assets_,
                                                              world_.log(), progressive);
        pump_ = std::make_unique<platform::EventPump>(*window_);
        world_.setScreenSize(window_->pixelSize().x, window_->pixelSize().y);
        world_.start(0);
    }

    bool ok() const { return window_ != nullptr; }
    engine::World& world() { return world_; }
    platform::SdlWindow& window() { return *window_; }
    platform::SceneRenderer& renderer() { return *renderer_; }
    platform::EventPump& pump() { return *pump_; }

    // One frame; true when the picture changed.
    bool frame() {
        pump_->pump(&world_);
        world_.step();
        return draw();
    }
    bool draw() {
        const bool changed = renderer_->build(world_);
        renderer_->draw();
        readPixels();
        return changed;
    }
    // Builds and draws only what changed over the picture drawn before, as
    // the windowed game does with the software renderer.
    bool drawChanged() {
        const bool changed = renderer_->build(world_);
        renderer_->draw(true);
        readPixels();
        return changed;
    }
    // Draws the last built picture again, whole.
    void redraw() {
        renderer_->draw();
        readPixels();
    }
    const std::vector<Uint8>& pixels() const { return pixels_; }
    void readPixels() {
        const SDL_Point size = window_->pixelSize();
        width_ = size.x;
        height_ = size.y;
        pixels_.assign(static_cast<std::size_t>(width_ * height_ * 3), 0);
        SDL_RenderReadPixels(window_->renderer(), nullptr, SDL_PIXELFORMAT_RGB24, pixels_.data(),
                             width_ * 3);
        window_->present();
    }
    Rgb pixel(int x, int y) const {
        const std::size_t i = static_cast<std::size_t>((y * width_ + x) * 3);
        return {pixels_[i], pixels_[i + 1], pixels_[i + 2]};
    }
    // The pixel under a canvas point.
    Rgb canvasPixel(float x, float y) const {
        const engine::Vec2 p = world_.canvasToScreen({x, y});
        return pixel(static_cast<int>(p.x), static_cast<int>(p.y));
    }

    void push(SDL_Event e) { SDL_PushEvent(&e); }
    void mouse(Uint32 type, engine::Vec2 at) { pushMouse(window_->window(), type, at); }
    void finger(Uint32 type, SDL_FingerID id, engine::Vec2 at) {
        pushFinger(window_->window(), type, id, at);
    }
    void key(SDL_Keycode sym) { pushKey(window_->window(), sym); }

private:
    static engine::SceneList sceneOf(engine::SceneBuilder build) {
        engine::SceneList list;
        list.add("test", std::move(build));
        return list;
    }

    engine::World world_;
    platform::AssetLocator assets_;
    std::unique_ptr<platform::SdlWindow> window_;
    std::unique_ptr<platform::SceneRenderer> renderer_;
    std::unique_ptr<platform::EventPump> pump_;
    std::vector<Uint8> pixels_;
    int width_ = 0;
    int height_ = 0;
};

// A canvas root named "Canvas", as the scenes make it.
inline engine::GameObject& addCanvas(engine::World& w) {
    engine::GameObject& canvas = w.createObject("Canvas");
    canvas.addComponent<engine::Canvas>();
    canvas.addComponent<engine::RectTransform>().size = {engine::Canvas::kDesignWidth,
                                                         engine::Canvas::kDesignHeight};
    return canvas;
}

// A flat box (an image with no sprite) under a parent.
inline engine::GameObject& addBox(engine::World& w, engine::GameObject& parent, std::string name,
                                  engine::Vec2 at, engine::Vec2 size, engine::Color color) {
    engine::GameObject& o = w.createObject(std::move(name), &parent);
    o.transform.localPosition = {at.x, at.y, 0};
    o.addComponent<engine::RectTransform>().size = size;
    o.addComponent<engine::Image>().color = color;
    return o;
}

}  // namespace sdl_test
