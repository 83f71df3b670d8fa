/*
 * Opens the window in a fixed order: hints, video subsystem, window, then a renderer, accelerated
 * if a GPU seems present and software otherwise. Each completed stage is recorded in the
 * half-built SdlWindow, so a failed step only returns nullptr and the destructor undoes what had
 * started. The software flag found at opening later decides whether a partial present is possible.
 * Full-screen switching remembers the windowed rectangle and resizes the window itself when no
 * window manager will.
 */
#include "platform/sdl/SdlWindow.h"

#include <SDL_image.h>

#include <algorithm>
#include <cstring>
#include <filesystem>

#include "platform/sdl/X11Window.h"

namespace platform {

namespace {

constexpr int kFallbackWidth = 1280;
constexpr int kFallbackHeight = 800;
constexpr int kMinWidth = 640;
constexpr int kMinHeight = 400;

// The largest 16:10 window that leaves some of the desktop around it.
SDL_Point fittingSize() {
    SDL_Rect usable;
    if (SDL_GetDisplayUsableBounds(0, &usable) != 0 || usable.w <= 0 || usable.h <= 0)
        return {kFallbackWidth, kFallbackHeight};
    // The tighter side decides. A usable 1920 x 1080 gives min(1728, 1555.2), and rounding down to
    // a multiple of 16 gives 1552, so the height is exactly 970 and the ratio stays 16:10.
    const float w = std::min(usable.w * 0.9f, usable.h * 0.9f * 1.6f);
    const int width = std::max(kMinWidth, static_cast<int>(w) / 16 * 16);
    return {width, width * 10 / 16};
}

// Whether drawing through the GPU can pay. With no GPU device, GL would run
// on the processor (llvmpipe): slower to start, far larger and busier than
// SDL's own software renderer. SDL_RENDER_DRIVER still chooses when set.
bool gpuWorthTrying() {
    if (SDL_GetHint(SDL_HINT_RENDER_DRIVER)) return true;
    const char* driver = SDL_GetCurrentVideoDriver();
    if (driver && (std::strcmp(driver, "offscreen") == 0 || std::strcmp(driver, "dummy") == 0))
        return false;
#if defined(__linux__) && !defined(__ANDROID__)
    // With the error code, a missing /dev/dri is an empty range instead of an exception, and the
    // search goes on to the NVIDIA device.
    std::error_code ec;
    for (const auto& entry : std::filesystem::directory_iterator("/dev/dri", ec)) {
        const std::string name = entry.path().filename().string();
        if (name.rfind("card", 0) == 0 || name.rfind("renderD", 0) == 0) return true;
    }
    return std::filesystem::exists("/dev/nvidia0", ec);
#else
    return true;
#endif
}

void setIcon(SDL_Window* window, const std::string& file) {
    if (file.empty()) return;
    RWHandle rw(SDL_RWFromFile(file.c_str(), "rb"));
    if (!rw) return;
    // An SVG is rasterised at 128 x 128 instead of its own nominal size. The suffix test is
    // case-sensitive. Neither loader closes the stream, which stays with rw.
    const bool svg = file.size() > 4 && file.compare(file.size() - 4, 4, ".svg") == 0;
    SurfaceHandle icon(svg ? IMG_LoadSizedSVG_RW(rw.get(), 128, 128) : IMG_Load_RW(rw.get(), 0));
    // SDL keeps its own copy of the icon, so the surface can be freed on return. A picture that
    // fails to load leaves the default icon.
    if (icon) SDL_SetWindowIcon(window, icon.get());
}

// Whether SDL_VIDEODRIVER names the driver SDL chose.
bool driverAskedFor() {
    const char* asked = SDL_getenv("SDL_VIDEODRIVER");
    const char* driver = SDL_GetCurrentVideoDriver();
    // The variable may hold a list, so the driver's name is searched for within it, ignoring case:
    // "wayland,offscreen" matches when SDL chose offscreen.
    return asked && driver && SDL_strcasestr(asked, driver) != nullptr;
}

}  // namespace

std::unique_ptr<SdlWindow> SdlWindow::open(const WindowOptions& options, engine::Log& log,
                                           StartupProblem* problem) {
    // The message is built before w is destroyed, so SDL's error text is copied before the
    // clean-up calls can change it.
    auto fail = [&](ExitCode code, const std::string& message) {
        log.write(message);
        if (problem) *problem = {code, message};
        return nullptr;
    };
    // Hints come before the video start and the window because SDL reads several of them only at
    // those moments.
    SDL_SetHint(SDL_HINT_RENDER_SCALE_QUALITY, "linear");
    // Fingers are handled as fingers; SDL must not also turn them into a mouse.
    SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "0");
    SDL_SetHint(SDL_HINT_ANDROID_TRAP_BACK_BUTTON, "1");
    // The picture is 16:10 across: phones and tablets turn it only end over end.
    SDL_SetHint(SDL_HINT_ORIENTATIONS, "LandscapeLeft LandscapeRight");
    SDL_SetHint(SDL_HINT_APP_NAME, "Sum Stars");
    SDL_SetHint(SDL_HINT_VIDEO_X11_NET_WM_BYPASS_COMPOSITOR, "0");

    auto w = std::make_unique<SdlWindow>(Token{});
    const std::string noScreen =
        "Sum Stars needs a screen and found none (no DISPLAY or WAYLAND_DISPLAY); to play it "
        "from a script, use sumstars --drive";
    if (SDL_InitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS) != 0)
        return fail(options.needsScreen ? ExitCode::NoDisplay : ExitCode::Failed,
                    options.needsScreen ? noScreen + " (" + SDL_GetError() + ")"
                                        : std::string("cannot open a window: ") + SDL_GetError());
    // Set only after success, so the destructor never stops a subsystem this object did not start.
    // From here on every early return shuts video down again.
    w->started_ = true;
    if (options.needsScreen && !onRealScreen() && !driverAskedFor())
        return fail(ExitCode::NoDisplay, noScreen);
    // Missing PNG support does not stop the window from opening; the flag only tells the
    // destructor whether to call IMG_Quit.
    w->imageStarted_ = (IMG_Init(IMG_INIT_PNG) & IMG_INIT_PNG) != 0;

    SDL_Point size{options.width, options.height};
    // One unusable side discards both: 1280 x 0 opens at the fitting size.
    if (size.x <= 0 || size.y <= 0) size = fittingSize();
    Uint32 flags = SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI;
    if (options.fullscreen) flags |= SDL_WINDOW_FULLSCREEN_DESKTOP;
    w->window_.reset(SDL_CreateWindow(options.title.c_str(), SDL_WINDOWPOS_CENTERED,
                                      SDL_WINDOWPOS_CENTERED, size.x, size.y, flags));
    if (!w->window_)
        return fail(ExitCode::Failed, std::string("cannot open a window: ") + SDL_GetError());
    // The user may shrink the window to 320 x 200, half the smallest size that fittingSize picks.
    SDL_SetWindowMinimumSize(w->window_.get(), kMinWidth / 2, kMinHeight / 2);
    setIcon(w->window_.get(), options.iconFile);

    const bool gpu = gpuWorthTrying();
    if (gpu)
        w->renderer_.reset(SDL_CreateRenderer(
            w->window_.get(), -1, SDL_RENDERER_ACCELERATED | SDL_RENDERER_PRESENTVSYNC));
    // The renderer is empty both when the GPU was skipped and when it failed; only a failure is
    // logged.
    if (!w->renderer_) {
        if (gpu)
            log.write(std::string("no accelerated renderer (") + SDL_GetError() +
                      "); drawing in software");
        // Otherwise SDL would put the software picture on screen through a GPU
        // context of its own, loading the whole GL stack for nothing.
        SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
        w->renderer_.reset(SDL_CreateRenderer(w->window_.get(), -1, SDL_RENDERER_SOFTWARE));
    }
    if (!w->renderer_)
        return fail(ExitCode::Failed, std::string("cannot draw in the window: ") + SDL_GetError());
    SDL_RendererInfo info;
    if (SDL_GetRendererInfo(w->renderer_.get(), &info) == 0) {
        // Taken from the renderer SDL actually made, since a driver hint can lead to a software
        // one even on the first attempt.
        w->software_ = (info.flags & SDL_RENDERER_SOFTWARE) != 0;
        w->rendererName_ = info.name ? info.name : "";
    }
    // Fills and lines ignore alpha by default; textures carry their own blend mode.
    SDL_SetRenderDrawBlendMode(w->renderer_.get(), SDL_BLENDMODE_BLEND);
    return w;
}

SdlWindow::~SdlWindow() {
    // Members would otherwise be destroyed after this body, when SDL's video has already stopped.
    // The renderer goes first because it draws into the window.
    renderer_.reset();
    window_.reset();
    if (imageStarted_) IMG_Quit();
    if (started_) SDL_QuitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS);
}

SDL_Point SdlWindow::pixelSize() const {
    SDL_Point p{0, 0};
    // If the renderer cannot tell its size, the window's size stands in, which is smaller on a
    // high-density screen.
    if (SDL_GetRendererOutputSize(renderer_.get(), &p.x, &p.y) != 0 || p.x <= 0 || p.y <= 0)
        return windowSize();
    return p;
}

SDL_Point SdlWindow::windowSize() const {
    SDL_Point p{0, 0};
    SDL_GetWindowSize(window_.get(), &p.x, &p.y);
    return p;
}

bool SdlWindow::fullscreen() const {
    // The desktop full-screen flag contains this bit, so both kinds of full screen count.
    return (SDL_GetWindowFlags(window_.get()) & SDL_WINDOW_FULLSCREEN) != 0;
}

void SdlWindow::setFullscreen(bool on) {
    SDL_Window* w = window_.get();
    // Without this return, a second switch to full screen would overwrite the remembered window
    // with the full-screen rectangle.
    if (on == fullscreen()) return;
    if (on) {
        SDL_GetWindowPosition(w, &windowed_.x, &windowed_.y);
        SDL_GetWindowSize(w, &windowed_.w, &windowed_.h);
    }
    SDL_SetWindowFullscreen(w, on ? SDL_WINDOW_FULLSCREEN_DESKTOP : 0);
    // SDL takes the new size as given, and lays the picture out for it, but with no window
    // manager nobody resizes the window: do it here, so the window really has that size.
    if (x11::hasWindowManager(w)) return;
    if (on) {
        SDL_Rect screen;
        // A failed display lookup gives -1, which becomes the first display.
        if (SDL_GetDisplayBounds(std::max(0, SDL_GetWindowDisplayIndex(w)), &screen) == 0)
            x11::place(w, screen);
    } else if (windowed_.w > 0 && windowed_.h > 0) {
        // A window opened in full screen has no remembered rectangle, so its zero size skips this
        // step.
        SDL_SetWindowSize(w, windowed_.w, windowed_.h);
        SDL_SetWindowPosition(w, windowed_.x, windowed_.y);
    }
}

void SdlWindow::present(const SDL_Rect& area) {
    // SDL batches drawing, so the queue is flushed into the window's surface before the area is
    // copied to the screen. If either step fails, the whole frame is presented instead.
    if (!software_ || SDL_RenderFlush(renderer_.get()) != 0 ||
        SDL_UpdateWindowSurfaceRects(window_.get(), &area, 1) != 0)
        SDL_RenderPresent(renderer_.get());
}

bool SdlWindow::savePng(const std::string& path, std::string& error) const {
    const SDL_Point size = pixelSize();
    SurfaceHandle shot(
        SDL_CreateRGBSurfaceWithFormat(0, size.x, size.y, 24, SDL_PIXELFORMAT_RGB24));
    if (!shot) {
        error = std::string("cannot make a picture: ") + SDL_GetError();
        return false;
    }
    // The pitch is passed because rows may be padded: 5 pixels take 15 bytes, but SDL aligns the
    // row to 16.
    if (SDL_RenderReadPixels(renderer_.get(), nullptr, SDL_PIXELFORMAT_RGB24, shot->pixels,
                             shot->pitch) != 0) {
        error = std::string("cannot read the frame: ") + SDL_GetError();
        return false;
    }
    if (IMG_SavePNG(shot.get(), path.c_str()) != 0) {
        error = "cannot save " + path + ": " + IMG_GetError();
        return false;
    }
    return true;
}

}  // namespace platform
