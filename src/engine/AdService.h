#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include "engine/Component.h"
#include "engine/GameObject.h"
#include "engine/Ref.h"

namespace engine {

class World;

// Why an ad service refused or failed a call.
enum class AdError {
    NotInitialized,   // load or show before a completed start-up
    InvalidArgument,  // an empty game id or unit id
    InternalError,    // the service failed on its own side
    NoFill,           // the service has nothing to show for that unit
    NotReady,         // show of a unit that is not loaded
    AlreadyShowing,   // show while another ad is on screen
};
// "NOT_INITIALIZED", "NOT_READY", ...: the name the game writes in its log.
std::string_view adErrorName(AdError error);

// How a showing ended.
enum class AdCompletion { Skipped, Completed, Unknown };
std::string_view adCompletionName(AdCompletion completion);

enum class BannerPosition {
    TopLeft,
    TopCenter,
    TopRight,
    Center,
    BottomLeft,
    BottomCenter,
    BottomRight
};

class AdStartListener {
public:
    virtual ~AdStartListener() = default;
    virtual void OnInitializationComplete() = 0;
    virtual void OnInitializationFailed(AdError error, std::string message) = 0;
};

class AdLoadListener {
public:
    virtual ~AdLoadListener() = default;
    virtual void OnAdLoaded(std::string unitId) = 0;
    virtual void OnAdFailedToLoad(std::string unitId, AdError error, std::string message) = 0;
};

class AdShowListener {
public:
    virtual ~AdShowListener() = default;
    virtual void OnShowFailure(std::string unitId, AdError error, std::string message) = 0;
    virtual void OnShowStart(std::string unitId) = 0;
    virtual void OnShowClick(std::string unitId) = 0;
    virtual void OnShowComplete(std::string unitId, AdCompletion completion) = 0;
};

// A listening component as a service holds it: empty once the component's
// object is destroyed, so a late notification is dropped instead of followed.
template <class L>
class AdListener final {
public:
    AdListener() = default;
    template <class C>
    requires std::is_base_of_v<Component, C> && std::is_base_of_v<L, C>
    explicit AdListener(C& component)
        : owner_(static_cast<Component&>(component)), listener_(&component) {}

    L* get() const { return owner_ ? listener_ : nullptr; }

private:
    Ref<Component> owner_;
    L* listener_ = nullptr;
};

// Notifications waiting for a later frame. A service queues them as it
// decides them; the world's per-frame call delivers those queued before it.
class NotificationQueue final {
public:
    void post(std::function<void()> notification) { pending_.push_back(std::move(notification)); }
    // Runs what was posted before this call; what the notifications post waits for the next one.
    void deliver();
    std::size_t size() const { return pending_.size(); }

private:
    std::vector<std::function<void()>> pending_;
};

// A client of an ad network: start-up with a game id, load and show ad units
// by id, and the banner's position. Every notification reaches its listener on
// the main thread, at the start of a frame later than the call that caused it.
class AdService {
public:
    virtual ~AdService() = default;

    virtual void initialize(std::string_view gameId, bool testMode,
                            AdListener<AdStartListener> listener) = 0;
    virtual void load(std::string_view unitId, AdListener<AdLoadListener> listener) = 0;
    virtual void show(std::string_view unitId, AdListener<AdShowListener> listener) = 0;
    virtual void setBannerPosition(BannerPosition position) = 0;

    // The world calls this at the start of every frame: deliver the queued
    // notifications and do any work on the world's objects (an ad's screen).
    virtual void update(World& world) = 0;
};

// No ad network at all: every call is accepted and nothing is ever reported.
class NoAdService final : public AdService {
public:
    void initialize(std::string_view, bool, AdListener<AdStartListener>) override {}
    void load(std::string_view, AdListener<AdLoadListener>) override {}
    void show(std::string_view, AdListener<AdShowListener>) override {}
    void setBannerPosition(BannerPosition) override {}
    void update(World&) override {}
};

}  // namespace engine
