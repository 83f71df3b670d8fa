#include "platform/sdl/X11Window.h"

#include <SDL_syswm.h>

namespace platform::x11 {

#if defined(SDL_VIDEO_DRIVER_X11)

namespace {

// Xlib's calls, looked up in the library SDL has loaded, so the game needs no link to it.
struct Xlib {
    decltype(&XInternAtom) internAtom = nullptr;
    decltype(&XGetWindowProperty) getWindowProperty = nullptr;
    decltype(&XFree) free = nullptr;
    decltype(&XMoveResizeWindow) moveResizeWindow = nullptr;
    decltype(&XSync) sync = nullptr;

    static const Xlib* get() {
        static const Xlib lib = [] {
            Xlib x;
            void* so = SDL_LoadObject("libX11.so.6");
            if (!so) return x;
            x.internAtom =
                reinterpret_cast<decltype(x.internAtom)>(SDL_LoadFunction(so, "XInternAtom"));
            x.getWindowProperty = reinterpret_cast<decltype(x.getWindowProperty)>(
                SDL_LoadFunction(so, "XGetWindowProperty"));
            x.free = reinterpret_cast<decltype(x.free)>(SDL_LoadFunction(so, "XFree"));
            x.moveResizeWindow = reinterpret_cast<decltype(x.moveResizeWindow)>(
                SDL_LoadFunction(so, "XMoveResizeWindow"));
            x.sync = reinterpret_cast<decltype(x.sync)>(SDL_LoadFunction(so, "XSync"));
            return x;
        }();
        const bool complete =
            lib.internAtom && lib.getWindowProperty && lib.free && lib.moveResizeWindow && lib.sync;
        return complete ? &lib : nullptr;
    }
};

bool x11Info(SDL_Window* window, SDL_SysWMinfo& info) {
    SDL_VERSION(&info.version);
    return SDL_GetWindowWMInfo(window, &info) == SDL_TRUE && info.subsystem == SDL_SYSWM_X11;
}

}  // namespace

bool hasWindowManager(SDL_Window* window) {
    SDL_SysWMinfo info;
    const Xlib* x = Xlib::get();
    if (!x11Info(window, info) || !x) return true;
    Display* display = info.info.x11.display;
    // A window manager that follows the desktop's conventions names its window on the root.
    const Atom check = x->internAtom(display, "_NET_SUPPORTING_WM_CHECK", True);
    if (check == None) return false;
    Atom type = None;
    int format = 0;
    unsigned long count = 0;
    unsigned long after = 0;
    unsigned char* data = nullptr;
    const int status = x->getWindowProperty(display, DefaultRootWindow(display), check, 0, 1, False,
                                            AnyPropertyType, &type, &format, &count, &after, &data);
    if (data) x->free(data);
    return status == Success && count > 0;
}

bool place(SDL_Window* window, const SDL_Rect& area) {
    SDL_SysWMinfo info;
    const Xlib* x = Xlib::get();
    if (!x11Info(window, info) || !x || area.w <= 0 || area.h <= 0) return false;
    x->moveResizeWindow(info.info.x11.display, info.info.x11.window, area.x, area.y,
                        static_cast<unsigned>(area.w), static_cast<unsigned>(area.h));
    x->sync(info.info.x11.display, False);
    return true;
}

#else

bool hasWindowManager(SDL_Window*) { return true; }
bool place(SDL_Window*, const SDL_Rect&) { return false; }

#endif

}  // namespace platform::x11
