#pragma once

#include <cstdlib>
#include <memory>
#include <string>
#include <vector>

#include "engine/World.h"
#include "platform/sdl/AssetLocator.h"
#include "platform/sdl/SceneRenderer.h"
#include "platform/sdl/SdlWindow.h"

// The game's window at 1600 x 1000 under SDL's offscreen driver, with the pictures the game
// loads (those made by the build, then the committed ones): for benchmarks of drawing.
struct OffscreenWindow {
    // Opens the window and tells the world its size; false when no window could be opened.
    bool open(engine::World& world, bool progressive = false) {
        ::setenv("SDL_VIDEODRIVER", "offscreen", 1);
        platform::WindowOptions o;
        o.width = 1600;
        o.height = 1000;
        window = platform::SdlWindow::open(o, world.log());
        if (!window) return false;
        assets = std::make_unique<platform::AssetLocator>(
            std::vector<std::string>{std::string(SUMSTARS_BINARY_DIR) + "/assets",
                                     std::string(SUMSTARS_SOURCE_DIR) + "/assets"});
        renderer = std::make_unique<platform::SceneRenderer>(window->renderer(), *assets,
                                                             world.log(), progressive);
        world.setScreenSize(1600, 1000);
        return true;
    }
    explicit operator bool() const { return window != nullptr; }
    // One whole frame of the world's scene, drawn and shown.
    void draw(engine::World& world) {
        renderer->build(world);
        renderer->draw();
        window->present();
    }

    std::unique_ptr<platform::SdlWindow> window;
    std::unique_ptr<platform::AssetLocator> assets;
    std::unique_ptr<platform::SceneRenderer> renderer;
};
