#pragma once

#include <type_traits>

#include "engine/ObjectId.h"

namespace engine {

class World;
class GameObject;

// Asks the world whether an object id still names a live object.
bool isAlive(const World* world, ObjectId id);

// A reference to an object or to a component, which reads as empty once the
// object is destroyed (components live and die with their object).
template <class T>
class Ref final {
public:
    Ref() = default;
    Ref(std::nullptr_t) {}
    Ref(T* target) { assign(target); }
    Ref(T& target) { assign(&target); }

    T* get() const { return ptr_ && isAlive(world_, id_) ? ptr_ : nullptr; }
    T* operator->() const { return get(); }
    T& operator*() const { return *get(); }
    explicit operator bool() const { return get() != nullptr; }
    bool operator==(const Ref& o) const { return get() == o.get(); }

private:
    void assign(T* target) {
        ptr_ = target;
        if (!target) return;
        if constexpr (std::is_same_v<T, GameObject>) {
            world_ = target->world();
            id_ = target->id();
        } else {
            world_ = target->gameObject().world();
            id_ = target->gameObject().id();
        }
    }

    World* world_ = nullptr;
    ObjectId id_;
    T* ptr_ = nullptr;
};

}  // namespace engine
