#pragma once

#include "engine/Platform.h"

namespace platform::web {

// The browser as the game's device: links open in a new tab. The kind (what the platform
// query answers) is the recording platform's, which the page sets from the browser and
// the driver's `platform` command may change.
class WebPlatform final : public engine::Platform {
public:
    explicit WebPlatform(engine::RecordingPlatform& kind) : kind_(kind) {}
    engine::PlatformKind kind() const override { return kind_.kind(); }
    // A page cannot close its own tab; the game goes on.
    void quit() override { kind_.quit(); }
    bool openUrl(std::string_view url) override;

private:
    engine::RecordingPlatform& kind_;
};

}  // namespace platform::web
