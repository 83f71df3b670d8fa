#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <utility>

#include "engine/ProgressStore.h"

namespace engine {
class World;
}

// The counts the game only ever adds to (the star total, the day keys, the
// running totals), read as a count. The game writes them as integers, but a
// damaged or hand-edited store may hold them as a float or as text: a number
// stored either way reads as that number, a negative one as 0, and one past
// the range of a 32-bit integer as the end of the range.
struct StoredCount {
    std::int32_t value = 0;
    // False when the key holds something that is no number at all ("abc"):
    // it reads as 0, and a write over it says so in the log.
    bool readable = true;
};

StoredCount readStoredCount(engine::World& world, std::string_view key);

// The count alone, for a label.
inline std::int32_t storedCount(engine::World& world, std::string_view key) {
    return readStoredCount(world, key).value;
}

// Writes a count as the integer the game keeps, logging when it replaces a
// value that could not be read as one.
void writeStoredCount(engine::World& world, std::string_view key, std::int32_t value);

// Adds to a stored count and returns the new count. A count that would pass
// the range of a 32-bit integer stays at the end of the range: a total of
// stars or answers that turned negative would take a child's saved progress
// away.
std::int32_t addToStoredCount(engine::World& world, std::string_view key, long long amount);

// The same count as a key and value to write, for several counts written as one.
std::pair<std::string, engine::StoredValue> addedCount(engine::World& world, std::string_view key,
                                                       long long amount);
