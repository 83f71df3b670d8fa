#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/RecentLines.h"

namespace engine {

// The diagnostic log: plain text lines. The backend may echo them (to stderr,
// to the device log); the driver reads back what was written since it last asked.
class Log final {
public:
    void write(std::string_view line);

    // Lines written since the last call, oldest first.
    std::vector<std::string> takeRecent();

    void setEcho(std::function<void(std::string_view)> echo) { echo_ = std::move(echo); }

private:
    static constexpr std::size_t kMaxKept = 10000;
    RecentLines recent_{kMaxKept};
    std::function<void(std::string_view)> echo_;
};

}  // namespace engine
