#include "engine/ObjectSlots.h"

#include "engine/GameObject.h"

namespace engine {

ObjectSlots::ObjectSlots() = default;
ObjectSlots::~ObjectSlots() = default;

GameObject& ObjectSlots::add(const std::function<std::unique_ptr<GameObject>(ObjectId)>& make) {
    std::uint32_t index;
    if (!free_.empty()) {
        index = free_.back();
        free_.pop_back();
    } else {
        index = static_cast<std::uint32_t>(slots_.size());
        slots_.emplace_back();
    }
    Slot& slot = slots_[index];
    slot.object = make(ObjectId{index, slot.generation});
    return *slot.object;
}

GameObject* ObjectSlots::get(ObjectId id) const {
    if (id.index >= slots_.size()) return nullptr;
    const Slot& s = slots_[id.index];
    return s.object && s.generation == id.generation ? s.object.get() : nullptr;
}

void ObjectSlots::retire(ObjectId id) { ++slots_[id.index].generation; }

std::unique_ptr<GameObject> ObjectSlots::take(ObjectId id) {
    free_.push_back(id.index);
    return std::move(slots_[id.index].object);
}

}  // namespace engine
