#include "engine/RecentLines.h"

namespace engine {

void RecentLines::add(std::string_view line) {
    if (lines_.size() >= limit_)
        lines_.erase(lines_.begin(), lines_.begin() + static_cast<std::ptrdiff_t>(limit_ / 2));
    lines_.emplace_back(line);
}

std::vector<std::string> RecentLines::take() {
    std::vector<std::string> out;
    out.swap(lines_);
    return out;
}

}  // namespace engine
