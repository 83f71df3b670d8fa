#include "engine/Component.h"

#include <algorithm>

#include "engine/World.h"

namespace engine {

Component::~Component() = default;

World& Component::world() const { return *object_->world(); }

void Component::setExecutionOrder(int order) {
    executionOrder_ = order;
    if (object_) world().frameOrderDirty_ = true;
}

void Component::startRoutine(Routine routine) {
    if (routine.done()) return;
    std::coroutine_handle<> h = routine.handle();
    routines_.push_back(std::move(routine));
    resumeRoutine(h);
}

void Component::resumeRoutine(std::coroutine_handle<> h) {
    auto owned = [&] {
        return std::find_if(routines_.begin(), routines_.end(),
                            [&](const Routine& r) { return r.handle() == h; });
    };
    if (owned() == routines_.end()) return;
    ++resumingDepth_;
    h.resume();
    --resumingDepth_;
    if (stopRequested_ && resumingDepth_ == 0) {
        stopRequested_ = false;
        routines_.clear();
        return;
    }
    auto it = owned();
    if (it != routines_.end() && it->done()) routines_.erase(it);
}

void Component::stopAllRoutines() {
    // A routine may stop its own component's routines; its frame is freed once
    // it has paused again.
    if (resumingDepth_ > 0) {
        stopRequested_ = true;
        return;
    }
    routines_.clear();
}

void Component::callAfter(float seconds, std::function<void()> fn) {
    world().scheduleCall(serial_, seconds, std::move(fn));
}

Component::Wait Component::wait(float seconds) const {
    return Wait{object_ ? object_->world() : nullptr, serial_, seconds};
}

void Component::Wait::await_suspend(std::coroutine_handle<> h) const {
    if (world) world->scheduleResume(owner, seconds, h);
}

}  // namespace engine
