#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include "engine/Describe.h"
#include "engine/Routine.h"
#include "engine/TypeId.h"

namespace engine {

class World;
class GameObject;
struct PointerEvent;

// Behaviour attached to an object. The world calls the steps in the order
// written in World.h; every step has an empty default.
//
// Each concrete component names itself for the driver and for bindings with
// `static constexpr const char* kClassName`, and derives from Behaviour<Self>
// so that objects made from a template get copies of it.
class Component {
public:
    virtual ~Component();

    // Runs once when the component exists and its object is active: at scene
    // load, when created during a frame, or when a hidden object is first shown.
    virtual void onCreate() {}
    // Runs once at the first frame after onCreate.
    virtual void onFirstFrame() {}
    // Runs every frame while the object is active.
    virtual void onFrame() {}
    // Runs each frame while this object's trigger body overlaps another one.
    virtual void onTrigger(GameObject& /*other*/) {}
    // Runs when the object becomes active in the hierarchy (after onCreate).
    virtual void onShown() {}
    // Drag events reach the nearest object under the pointer that handles drags.
    virtual bool handlesDrag() const { return false; }
    virtual void onBeginDrag(const PointerEvent&) {}
    virtual void onDrag(const PointerEvent&) {}
    virtual void onEndDrag(const PointerEvent&) {}

    virtual void describe(Describer&) {}
    virtual std::unique_ptr<Component> clone() const = 0;

    // Lower runs earlier in the per-frame step; equal orders run in creation order.
    int executionOrder() const { return executionOrder_; }
    void setExecutionOrder(int order);

    GameObject& gameObject() const { return *object_; }
    World& world() const;
    const char* className() const { return className_; }
    TypeId typeId() const { return typeId_; }
    std::uint64_t serial() const { return serial_; }
    bool created() const { return created_; }
    // Whether its onFirstFrame has run.
    bool firstFrameDone() const { return firstFrameDone_; }

    // Starts a routine at once; it runs until its first wait.
    void startRoutine(Routine routine);
    // Ends every routine of this component.
    void stopAllRoutines();
    // Runs fn once after the given seconds of game time, unless the component is gone.
    void callAfter(float seconds, std::function<void()> fn);

    struct Wait {
        World* world;
        std::uint64_t owner;
        float seconds;
        bool await_ready() const noexcept { return false; }
        void await_suspend(std::coroutine_handle<> h) const;
        void await_resume() const noexcept {}
    };
    // `co_await wait(s)` inside a routine resumes it after s seconds of game time
    // (at the next frame for 0).
    Wait wait(float seconds) const;

protected:
    Component() = default;
    // Copies the configuration only; a copy starts with no routines or steps done.
    Component(const Component& other) : executionOrder_(other.executionOrder_) {}
    Component& operator=(const Component&) = delete;

private:
    friend class World;
    friend class GameObject;
    void resumeRoutine(std::coroutine_handle<> h);

    GameObject* object_ = nullptr;
    const char* className_ = "";
    TypeId typeId_ = nullptr;
    std::uint64_t serial_ = 0;
    int executionOrder_ = 0;
    bool created_ = false;
    bool firstFrameDone_ = false;
    bool firstFramePending_ = false;
    std::vector<Routine> routines_;
    int resumingDepth_ = 0;
    bool stopRequested_ = false;
};

template <class Self, class Base = Component>
class Behaviour : public Base {
public:
    std::unique_ptr<Component> clone() const override {
        return std::make_unique<Self>(static_cast<const Self&>(*this));
    }

    // Calls one of this component's own member functions after the given seconds
    // of game time, unless the component is gone.
    template <class C>
    void invoke(void (C::*operation)(), float seconds) {
        static_assert(std::is_base_of_v<C, Self>, "invoke calls the component's own functions");
        Self& self = static_cast<Self&>(*this);
        this->callAfter(seconds, [&self, operation] { (self.*operation)(); });
    }
};

// The name under which a component describes one of its member functions (the
// name the driver presses a control bound to it by), or "" when it has none.
template <class M>
std::string operationName(Component& component, M member) {
    Describer d(component, member);
    component.describe(d);
    return d.foundName();
}

}  // namespace engine
