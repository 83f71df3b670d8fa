#pragma once

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

// Lines kept for a reader that takes them now and then (the driver, a test).
// A run that never takes them keeps at most `limit`: when full, the older half
// is dropped, so memory stays bounded however long the game runs.
class RecentLines final {
public:
    explicit RecentLines(std::size_t limit) : limit_(limit < 2 ? 2 : limit) {}

    void add(std::string_view line);
    // The lines added since the last take, oldest first.
    std::vector<std::string> take();
    std::size_t size() const { return lines_.size(); }
    std::size_t limit() const { return limit_; }

private:
    std::size_t limit_;
    std::vector<std::string> lines_;
};

}  // namespace engine
