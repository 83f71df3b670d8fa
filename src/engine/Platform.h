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
    virtual void openUrl(std::string_view url) = 0;
};

// A platform that only records what was asked: headless runs and tests.
class RecordingPlatform final : public Platform {
public:
    PlatformKind kind() const override { return kind_; }
    void quit() override { quitRequested_ = true; }
    void openUrl(std::string_view url) override { lastUrl_ = std::string(url); }

    void setKind(PlatformKind k) { kind_ = k; }
    bool quitRequested() const { return quitRequested_; }
    const std::string& lastUrl() const { return lastUrl_; }

private:
    PlatformKind kind_ = PlatformKind::Other;
    bool quitRequested_ = false;
    std::string lastUrl_;
};

}  // namespace engine
