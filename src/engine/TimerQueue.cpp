#include "engine/TimerQueue.h"

#include <algorithm>
#include <iterator>

namespace engine {

void TimerQueue::add(std::uint64_t owner, double due, std::coroutine_handle<> routine) {
    timers_.push_back({due, nextSequence_++, owner, routine, {}});
}

void TimerQueue::add(std::uint64_t owner, double due, std::function<void()> call) {
    timers_.push_back({due, nextSequence_++, owner, {}, std::move(call)});
}

std::vector<TimerQueue::Timer> TimerQueue::takeDue(double now) {
    std::vector<Timer> due;
    if (timers_.empty()) return due;
    auto split =
        std::partition(timers_.begin(), timers_.end(), [&](const Timer& t) { return t.due > now; });
    due.assign(std::make_move_iterator(split), std::make_move_iterator(timers_.end()));
    timers_.erase(split, timers_.end());
    std::sort(due.begin(), due.end(), [](const Timer& a, const Timer& b) {
        return a.due != b.due ? a.due < b.due : a.sequence < b.sequence;
    });
    return due;
}

void TimerQueue::dropOwners(const std::unordered_set<std::uint64_t>& owners) {
    if (owners.empty()) return;
    std::erase_if(timers_, [&](const Timer& t) { return owners.count(t.owner) != 0; });
}

}  // namespace engine
