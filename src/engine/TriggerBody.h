#pragma once

#include <vector>

#include "engine/Component.h"
#include "engine/Math.h"

namespace engine {

// A box that reports overlaps with other trigger bodies (centred on its object,
// in world units before the object's scale).
class TriggerBody final : public Behaviour<TriggerBody> {
public:
    static constexpr const char* kClassName = "TriggerBody";
    Vec2 size{1, 1};
    Vec2 offset;
};

// The trigger phase: onTrigger(other), on every component that has had its first
// frame, for each pair of active trigger bodies among `components` that overlap.
void reportTriggerContacts(const std::vector<Component*>& components);

}  // namespace engine
