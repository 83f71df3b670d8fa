#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

#include "engine/ObjectId.h"

namespace engine {

class GameObject;

// A world's objects, each in a slot with a generation. An id names a slot and the
// generation it had, so the id of a destroyed object reads as gone even when a
// new object has taken its slot.
class ObjectSlots final {
public:
    ObjectSlots();
    ~ObjectSlots();
    ObjectSlots(const ObjectSlots&) = delete;
    ObjectSlots& operator=(const ObjectSlots&) = delete;

    // A new object, made by `make` for the id of a free slot.
    GameObject& add(const std::function<std::unique_ptr<GameObject>(ObjectId)>& make);
    // The live object with this id, or nullptr.
    GameObject* get(ObjectId id) const;
    // The object with this id reads as gone from now on; it stays in its slot until taken.
    void retire(ObjectId id);
    // Takes a retired object out and frees its slot for a new one.
    std::unique_ptr<GameObject> take(ObjectId id);

private:
    struct Slot {
        std::unique_ptr<GameObject> object;
        std::uint32_t generation = 0;
    };
    std::vector<Slot> slots_;
    std::vector<std::uint32_t> free_;
};

}  // namespace engine
