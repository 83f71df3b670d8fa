#pragma once

#include <SDL.h>

namespace platform {

// What SDL cannot tell about a window under X11. Elsewhere (Wayland, Windows, phones) the
// window system always does as asked, and these answer so.
namespace x11 {

// Whether a window manager runs, which makes full screen and restores windows. A bare X
// server (a kiosk, a test's Xvfb) has none; Xlib is reached through SDL's own copy.
bool hasWindowManager(SDL_Window* window);

// Moves and resizes the window on the server itself; false where that cannot be done.
bool place(SDL_Window* window, const SDL_Rect& area);

}  // namespace x11

}  // namespace platform
