#pragma once

#include <SDL.h>

#include <optional>

#include "engine/Input.h"
#include "engine/World.h"

namespace platform {

class SdlWindow;

// What a pump saw besides input.
struct PumpResult {
    bool quit = false;
    // The window changed size or was uncovered: draw again.
    bool redraw = false;
    // The renderer lost its textures.
    bool texturesLost = false;
    // A touch, click or key went to the game.
    bool input = false;
    // The game is in the background (a phone's home screen): nothing may be drawn.
    bool background = false;
};

// Turns SDL's events into the engine's input. The mouse and one finger act as
// the pointer, in renderer pixels: whichever presses first holds it until it
// lifts, and meanwhile other fingers and the mouse are ignored. When the window
// loses the focus or is put away with the pointer held, the press ends without
// a tap (a drag ends where it was), since its release may never come. Keys
// become the keys the game asks about.
class EventPump final {
public:
    explicit EventPump(SdlWindow& window) : window_(window) {}

    // Reads every waiting event. With a world, input is queued for its next
    // frame and F11 switches full screen; without one (the driver plays the
    // game) input is dropped. The world's screen size follows the window.
    PumpResult pump(engine::World* world);

    // The engine's event for one SDL event, when it is input the game reads.
    // Positions are scaled from window units to renderer pixels.
    std::optional<engine::InputEvent> translate(const SDL_Event& e, SDL_Point windowSize,
                                                SDL_Point pixelSize);

    static std::optional<engine::Key> keyFor(SDL_Keycode key);

    // Whether a finger or the mouse button holds the pointer.
    bool pointerHeld() const { return holder_ != Holder::None; }

private:
    enum class Holder { None, Mouse, Finger };

    // The press of a pointer whose release will not come, ended without a tap.
    void cancelPointer(engine::World& world);

    SdlWindow& window_;
    bool background_ = false;
    Holder holder_ = Holder::None;
    SDL_FingerID finger_ = 0;
};

}  // namespace platform
