#pragma once

#include <string_view>

#include "engine/Log.h"
#include "engine/Platform.h"

namespace platform {

// The device as SDL sees it: its kind, quitting through SDL's quit event, and
// links opened in the system's browser or store app.
class SdlPlatform final : public engine::Platform {
public:
    explicit SdlPlatform(engine::Log& log) : log_(log) {}

    engine::PlatformKind kind() const override;
    void quit() override;
    bool openUrl(std::string_view url) override;

    bool quitRequested() const { return quitRequested_; }

    // The kind for one of SDL_GetPlatform()'s names.
    static engine::PlatformKind kindOf(std::string_view sdlPlatformName);

private:
    engine::Log& log_;
    bool quitRequested_ = false;
};

}  // namespace platform
