/*
 * Draws a world into one hidden window that is made on the first call and kept for the rest of the
 * process. Each call lends the world the window's pixel size, builds and draws the scene, then
 * puts the old size back.
 */
#include "FuzzDraw.h"

#include <cstdlib>
#include <memory>

#include "platform/sdl/AssetLocator.h"
#include "platform/sdl/SceneRenderer.h"
#include "platform/sdl/SdlWindow.h"

namespace fuzz {

namespace {

// The renderer is made from the three members above it, so it stays last: members are destroyed in
// reverse order.
struct Screen {
    engine::Log log;
    std::unique_ptr<platform::SdlWindow> window;
    platform::AssetLocator assets{{std::string(SUMSTARS_SOURCE_DIR) + "/assets"}};
    std::unique_ptr<platform::SceneRenderer> renderer;
};

Screen& screen() {
    static const std::unique_ptr<Screen> s = [] {
        auto made = std::make_unique<Screen>();
        ::setenv("SDL_VIDEODRIVER", "offscreen", 1);
        platform::WindowOptions options;
        // Small, so that every picture is rasterised quickly; the layout is the same.
        options.width = 320;
        options.height = 200;
        made->window = platform::SdlWindow::open(options, made->log);
        if (made->window)
            made->renderer = std::make_unique<platform::SceneRenderer>(made->window->renderer(),
                                                                       made->assets, made->log);
        return made;
    }();
    return *s;
}

}  // namespace

void drawFrame(engine::World& world) {
    Screen& s = screen();
    if (!s.renderer) return;
    const SDL_Point size = s.window->pixelSize();
    const int width = world.screenWidth();
    const int height = world.screenHeight();
    // The world's own size returns after drawing, since later taps are placed by it.
    world.setScreenSize(size.x, size.y);
    s.renderer->build(world);
    s.renderer->draw();
    world.setScreenSize(width, height);
    s.log.takeRecent();
}

}  // namespace fuzz
