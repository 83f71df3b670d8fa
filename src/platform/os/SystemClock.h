#pragma once

#include "engine/Clock.h"

namespace platform {

// The device's real local time and language.
class SystemClock final : public engine::LocalClock {
public:
    engine::DateTime now() override;
    std::string language() override;
};

// A clock that reads the device's time until a time is set, and from then on
// shows the set time running on with the frames.
class SettableClock final : public engine::LocalClock {
public:
    engine::DateTime now() override;
    std::string language() override { return system_.language(); }

    void set(const engine::DateTime& t) {
        fixed_.set(t);
        isSet_ = true;
    }
    void advance(double seconds) { fixed_.advance(seconds); }
    bool isSet() const { return isSet_; }

private:
    SystemClock system_;
    engine::FixedClock fixed_;
    bool isSet_ = false;
};

}  // namespace platform
