#include "platform/sdl/StartupProblem.h"

#include <cstdio>
#include <cstring>

namespace platform {

namespace {

// A file every installation has: without it, none of the others is there either.
constexpr const char* kMarkerAsset = "ui/bg_menu.svg";

std::string rootList(const AssetLocator& assets) {
    std::string list;
    for (const std::string& root : assets.roots()) list += (list.empty() ? "" : ", ") + root;
    return list.empty() ? "nowhere" : list;
}

}  // namespace

bool onRealScreen() {
    const char* driver = SDL_GetCurrentVideoDriver();
    return driver && std::strcmp(driver, "offscreen") != 0 && std::strcmp(driver, "dummy") != 0;
}

StartupProblem checkInstalledFiles(const AssetLocator& assets) {
    if (assets.find(kMarkerAsset).empty())
        return {ExitCode::NoAssets,
                "Sum Stars can't find its pictures and sounds (looked in " + rootList(assets) +
                    "). Install the game again, or set SUMSTARS_ASSETS to its assets folder."};
    if (assets.findFont(false).empty())
        return {ExitCode::NoFont,
                "Sum Stars can't find its letters, the Andika font. Install the package "
                "fonts-sil-andika, or put Andika-Regular.ttf in the game's assets/fonts folder."};
    return {};
}

StartupProblem gameAlreadyOpen() {
    return {ExitCode::AlreadyOpen,
            "Sum Stars is already open on this computer. Play on in that window: one game at a "
            "time keeps every star safe.",
            "Sum Stars is already open"};
}

void tellStartupProblem(const StartupProblem& problem, SDL_Window* window) {
    std::fprintf(stderr, "sumstars: %s\n", problem.message.c_str());
    std::fflush(stderr);
    // Without a screen the message box would open on whatever X display is named, or nowhere.
    if (!window || !onRealScreen()) return;
    // The box does not wrap its text: one sentence a line.
    std::string lines = problem.message;
    for (std::size_t at = lines.find(". "); at != std::string::npos; at = lines.find(". ", at))
        lines.replace(at, 2, ".\n");
    // Nothing is wrong when the game is already open: the box only points to it.
    const Uint32 kind =
        problem.code == ExitCode::AlreadyOpen ? SDL_MESSAGEBOX_INFORMATION : SDL_MESSAGEBOX_ERROR;
    SDL_ShowSimpleMessageBox(kind, problem.title.c_str(), lines.c_str(), window);
}

}  // namespace platform
