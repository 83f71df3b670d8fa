#pragma once

#include <string>
#include <string_view>

namespace engine {

enum class PlatformKind { Other, IOS, Android };

// What the game may ask of the device it runs on.
class Platform {
public:
    virtual ~Platform() = default;
    virtual PlatformKind kind() const = 0;
    // Asks the application to end after the current frame.
    virtual void quit() = 0;
    // Opens an address in the system's browser or store app; false when the
    // device could not, so that nothing counts it as done.
    virtual bool openUrl(std::string_view url) = 0;
};

// A platform that only records what was asked: headless runs and tests.
class RecordingPlatform final : public Platform {
public:
    PlatformKind kind() const override { return kind_; }
    void quit() override { quitRequested_ = true; }
    bool openUrl(std::string_view url) override {
        lastUrl_ = std::string(url);
        return !linksFail_;
    }

    void setKind(PlatformKind k) { kind_ = k; }
    bool quitRequested() const { return quitRequested_; }
    // The last address asked for, whether or not it opened.
    const std::string& lastUrl() const { return lastUrl_; }
    // Makes every open fail, as on a device with no browser or store app.
    void setLinksFail(bool fail) { linksFail_ = fail; }

private:
    PlatformKind kind_ = PlatformKind::Other;
    bool quitRequested_ = false;
    bool linksFail_ = false;
    std::string lastUrl_;
};

}  // namespace engine
