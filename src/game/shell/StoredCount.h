#pragma once

#include <cstdint>
#include <limits>
#include <string_view>

#include "engine/ProgressStore.h"

// Adds to a stored count. A count that would pass the range of a 32-bit
// integer stays at the end of the range: a total of stars or answers that
// turned negative would take a child's saved progress away.
inline std::int32_t addToStoredCount(engine::ProgressStore& store, std::string_view key,
                                     long long amount) {
    constexpr long long lo = std::numeric_limits<std::int32_t>::min();
    constexpr long long hi = std::numeric_limits<std::int32_t>::max();
    long long v = static_cast<long long>(store.getInt(key)) + amount;
    v = v < lo ? lo : (v > hi ? hi : v);
    store.setInt(key, static_cast<std::int32_t>(v));
    return static_cast<std::int32_t>(v);
}
