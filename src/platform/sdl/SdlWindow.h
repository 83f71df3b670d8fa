#pragma once

#include <SDL.h>

#include <memory>
#include <string>

#include "engine/Log.h"
#include "platform/sdl/SdlHandles.h"
#include "platform/sdl/StartupProblem.h"

namespace platform {

struct WindowOptions {
    // 0 x 0: the largest 16:10 size that fits comfortably on the screen.
    int width = 0;
    int height = 0;
    bool fullscreen = false;
    std::string title = "Sum Stars";
    // A picture file for the window's icon (SVG or PNG); empty for none.
    std::string iconFile;
    // A window a person must see: with no display, SDL would fall back to its offscreen
    // driver and the game would run unseen, so that is refused unless SDL_VIDEODRIVER asks
    // for it by name (the tests and benchmarks do).
    bool needsScreen = false;
};

// The game's window and its renderer: SDL's accelerated renderer with vsync,
// or its software renderer when that cannot start (and under the offscreen
// and dummy video drivers, which have no GPU).
class SdlWindow final {
    struct Token {
        explicit Token() = default;
    };

public:
    // Starts SDL's video and opens the window; nullptr, with a log line, when it cannot, and
    // then in `problem` (when given) what stopped it.
    static std::unique_ptr<SdlWindow> open(const WindowOptions& options, engine::Log& log,
                                           StartupProblem* problem = nullptr);

    explicit SdlWindow(Token) {}
    ~SdlWindow();
    SdlWindow(const SdlWindow&) = delete;
    SdlWindow& operator=(const SdlWindow&) = delete;

    SDL_Window* window() const { return window_.get(); }
    SDL_Renderer* renderer() const { return renderer_.get(); }
    // The size the renderer draws in, in pixels: larger than the window's own
    // size on a high-density screen.
    SDL_Point pixelSize() const;
    SDL_Point windowSize() const;
    bool software() const { return software_; }
    const std::string& rendererName() const { return rendererName_; }

    // Full screen on the window's display, or back to the window it was before. The
    // window's real size follows even where no window manager would resize it.
    void setFullscreen(bool on);
    bool fullscreen() const;
    void toggleFullscreen() { setFullscreen(!fullscreen()); }

    void present() { SDL_RenderPresent(renderer_.get()); }
    // Shows only this area of what was drawn. The software renderer draws
    // straight into the window's picture, which keeps its pixels, so the rest
    // is still right; the accelerated one shows everything, as present() does.
    void present(const SDL_Rect& area);
    // Saves what the renderer holds now (draw first, save, then present) as a PNG.
    bool savePng(const std::string& path, std::string& error) const;

private:
    bool started_ = false;
    bool imageStarted_ = false;
    bool software_ = false;
    std::string rendererName_;
    SDL_Rect windowed_{0, 0, 0, 0};  // where the window was before it went full screen
    WindowHandle window_;
    RendererHandle renderer_;
};

}  // namespace platform
