#pragma once

#include <SDL.h>

#include <string>

#include "platform/sdl/AssetLocator.h"

namespace platform {

// What can stop the windowed game from starting, each with the exit code that names it, so
// that a script or a support person can tell them apart. A run that played but could save
// nothing ends with kNothingSaved.
enum class ExitCode : int {
    Played = 0,
    Failed = 1,
    BadCommandLine = 2,
    NoDisplay = 3,
    NoAssets = 4,
    NoFont = 5,
    NothingSaved = 6,
    AlreadyOpen = 7,
};

struct StartupProblem {
    ExitCode code = ExitCode::Played;
    std::string message;                          // for a grown-up, on stderr and on the screen
    std::string title = "Sum Stars can't start";  // of the box on the screen
    explicit operator bool() const { return code != ExitCode::Played; }
};

// Whether SDL's video driver shows a person anything: the offscreen and dummy drivers do not.
bool onRealScreen();

// The game's pictures, sounds and font, or what is missing of them.
StartupProblem checkInstalledFiles(const AssetLocator& assets);

// Another copy of the game plays on this progress: this one leaves it alone.
StartupProblem gameAlreadyOpen();

// Says the problem on stderr and, where the game has a real screen, in a message box a
// grown-up closes. `window` may be null.
void tellStartupProblem(const StartupProblem& problem, SDL_Window* window);

}  // namespace platform
