#include "engine/AdService.h"

namespace engine {

std::string_view adErrorName(AdError error) {
    switch (error) {
        case AdError::NotInitialized:
            return "NOT_INITIALIZED";
        case AdError::InvalidArgument:
            return "INVALID_ARGUMENT";
        case AdError::InternalError:
            return "INTERNAL_ERROR";
        case AdError::NoFill:
            return "NO_FILL";
        case AdError::NotReady:
            return "NOT_READY";
        case AdError::AlreadyShowing:
            return "ALREADY_SHOWING";
    }
    return "UNKNOWN";
}

std::string_view adCompletionName(AdCompletion completion) {
    switch (completion) {
        case AdCompletion::Skipped:
            return "SKIPPED";
        case AdCompletion::Completed:
            return "COMPLETED";
        case AdCompletion::Unknown:
            return "UNKNOWN";
    }
    return "UNKNOWN";
}

void NotificationQueue::deliver() {
    std::vector<std::function<void()>> due;
    due.swap(pending_);
    for (auto& notify : due) notify();
}

}  // namespace engine
