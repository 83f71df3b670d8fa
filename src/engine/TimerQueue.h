#pragma once

#include <coroutine>
#include <cstdint>
#include <functional>
#include <unordered_set>
#include <vector>

namespace engine {

// Delayed calls and waiting routines, each owned by a component (by its serial)
// and due at a time of game time. The world takes the due ones in the frame's
// timer phase and runs those whose owner still lives.
class TimerQueue final {
public:
    struct Timer {
        double due = 0;
        std::uint64_t sequence = 0;
        std::uint64_t owner = 0;
        std::coroutine_handle<> routine;  // set for a routine's wait
        std::function<void()> call;       // set for a delayed call
    };

    void add(std::uint64_t owner, double due, std::coroutine_handle<> routine);
    void add(std::uint64_t owner, double due, std::function<void()> call);
    // Removes and returns every timer due by `now`: earliest first, and in the
    // order they were added when due at the same time.
    std::vector<Timer> takeDue(double now);
    // Forgets the timers of components that are gone.
    void dropOwners(const std::unordered_set<std::uint64_t>& owners);
    std::size_t size() const { return timers_.size(); }

private:
    std::vector<Timer> timers_;
    std::uint64_t nextSequence_ = 0;
};

}  // namespace engine
