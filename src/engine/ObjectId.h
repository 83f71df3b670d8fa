#pragma once

#include <cstdint>

namespace engine {

// An object's slot in its world and the generation of that slot, so that a
// reference to a destroyed object is detected instead of followed.
struct ObjectId {
    std::uint32_t index = 0xFFFFFFFFu;
    std::uint32_t generation = 0;
    friend bool operator==(ObjectId, ObjectId) = default;
};

}  // namespace engine
