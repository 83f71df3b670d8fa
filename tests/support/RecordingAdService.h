/*
 * Stands in for the ad service and the rate prompt, and lets a test decide when and how each ad
 * request is answered. A request is written to the call list and its listener is kept; an answer,
 * given at once by `autoAnswer` or later by the test, is posted to a queue as a closure. Nothing
 * reaches a listener until update() delivers that queue, so code under test cannot rely on an
 * answer arriving inside its own call.
 */
#pragma once

#include <map>
#include <string>
#include <vector>

#include "engine/AdService.h"
#include "engine/Format.h"
#include "engine/RatePrompt.h"

namespace testing_support {

// An ad service that writes down every call ("initialize GAME test", "load UNIT",
// "show UNIT", "banner 4") and answers as a test tells it. With `autoAnswer`
// start-up completes, loads succeed and shows start and end with `showResult`.
// Answers reach the listeners at the world's next frame, as with a real service.
class RecordingAdService final : public engine::AdService {
public:
    std::vector<std::string> calls;
    bool autoAnswer = true;
    // Read only by the automatic answer; a test that calls showComplete() itself passes its own
    // completion.
    engine::AdCompletion showResult = engine::AdCompletion::Completed;

    void initialize(std::string_view gameId, bool testMode,
                    engine::AdListener<engine::AdStartListener> listener) override {
        calls.push_back("initialize " + std::string(gameId) + (testMode ? " test" : " live"));
        // The listener is kept before the automatic answer, because completeStartUp() reads it
        // from here. load() and show() keep the same order.
        start_ = listener;
        if (autoAnswer) completeStartUp();
    }
    void load(std::string_view unitId,
              engine::AdListener<engine::AdLoadListener> listener) override {
        const std::string id(unitId);
        calls.push_back("load " + id);
        loads_[id] = listener;
        if (autoAnswer) loaded(id);
    }
    void show(std::string_view unitId,
              engine::AdListener<engine::AdShowListener> listener) override {
        const std::string id(unitId);
        calls.push_back("show " + id);
        shows_[id] = listener;
        if (autoAnswer) {
            // Both answers are posted by the same call, the start ahead of the end.
            showStarted(id);
            showComplete(id, showResult);
        }
    }
    void setBannerPosition(engine::BannerPosition position) override {
        // The position is written as the number of its enum value.
        calls.push_back("banner " + engine::formatInt(static_cast<long long>(position)));
    }
    void update(engine::World&) override { queue_.deliver(); }

    void completeStartUp() {
        // The listener is copied when the answer is given, so a later initialize() does not
        // redirect an answer already queued. The other answers copy theirs in the same way.
        auto l = start_;
        queue_.post([l] {
            // The listener is looked up at delivery, not when posting; if get() gives null by
            // then, the answer is dropped.
            if (auto* p = l.get()) p->OnInitializationComplete();
        });
    }
    void failStartUp(engine::AdError error, std::string message) {
        auto l = start_;
        queue_.post([l, error, message] {
            if (auto* p = l.get()) p->OnInitializationFailed(error, message);
        });
    }
    void loaded(const std::string& id) {
        // For an id that was never requested, operator[] adds a default-made listener rather than
        // failing.
        auto l = loads_[id];
        queue_.post([l, id] {
            if (auto* p = l.get()) p->OnAdLoaded(id);
        });
    }
    void failLoad(const std::string& id, engine::AdError error, std::string message) {
        auto l = loads_[id];
        queue_.post([l, id, error, message] {
            if (auto* p = l.get()) p->OnAdFailedToLoad(id, error, message);
        });
    }
    void showStarted(const std::string& id) {
        auto l = shows_[id];
        queue_.post([l, id] {
            if (auto* p = l.get()) p->OnShowStart(id);
        });
    }
    void failShow(const std::string& id, engine::AdError error, std::string message) {
        auto l = shows_[id];
        queue_.post([l, id, error, message] {
            if (auto* p = l.get()) p->OnShowFailure(id, error, message);
        });
    }
    void showComplete(const std::string& id, engine::AdCompletion completion) {
        auto l = shows_[id];
        queue_.post([l, id, completion] {
            if (auto* p = l.get()) p->OnShowComplete(id, completion);
        });
    }
    std::size_t pending() const { return queue_.size(); }

private:
    engine::NotificationQueue queue_;
    engine::AdListener<engine::AdStartListener> start_;
    // One listener for each unit id: a second load of the same unit replaces the first. Shows have
    // a map of their own, so showing a unit leaves its load listener in place.
    std::map<std::string, engine::AdListener<engine::AdLoadListener>> loads_;
    std::map<std::string, engine::AdListener<engine::AdShowListener>> shows_;
};

// A rate prompt that only counts the requests.
class RecordingRatePrompt final : public engine::RatePrompt {
public:
    int requests = 0;
    void requestShow(engine::World&) override { ++requests; }
};

}  // namespace testing_support
