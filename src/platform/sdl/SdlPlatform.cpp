/*
 * Answers the engine's platform requests through SDL, turning its platform name into an engine
 * kind and its failures into log lines.
 */
#include "platform/sdl/SdlPlatform.h"

#include <SDL.h>

#include <string>

namespace platform {

engine::PlatformKind SdlPlatform::kindOf(std::string_view name) {
    if (name == "iOS") return engine::PlatformKind::IOS;
    if (name == "Android") return engine::PlatformKind::Android;
    return engine::PlatformKind::Other;
}

engine::PlatformKind SdlPlatform::kind() const { return kindOf(SDL_GetPlatform()); }

void SdlPlatform::quit() {
    quitRequested_ = true;
    // The flag alone would not wake a loop waiting for events; the queued event does.
    SDL_Event e{};
    e.type = SDL_QUIT;
    SDL_PushEvent(&e);
}

bool SdlPlatform::openUrl(std::string_view url) {
    const std::string text(url);
    if (!text.empty() && SDL_OpenURL(text.c_str()) == 0) return true;
    // An empty address never reaches SDL, so SDL_GetError could hold an unrelated older message.
    log_.write("cannot open " + text + ": " + (text.empty() ? "no address" : SDL_GetError()));
    return false;
}

}  // namespace platform
