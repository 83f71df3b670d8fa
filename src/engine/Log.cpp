#include "engine/Log.h"

namespace engine {

void Log::write(std::string_view line) {
    if (echo_) echo_(line);
    // A run that never reads its log must not grow without bound.
    if (recent_.size() >= kMaxKept) recent_.erase(recent_.begin(), recent_.begin() + kMaxKept / 2);
    recent_.emplace_back(line);
}

std::vector<std::string> Log::takeRecent() {
    std::vector<std::string> out;
    out.swap(recent_);
    return out;
}

}  // namespace engine
