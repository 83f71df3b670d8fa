#pragma once

#include <cstdint>
#include <string>

#include "engine/ProgressStore.h"

namespace platform::sql {

// A write of the progress store on its way to the file: a key's value, or, with a table named,
// a record's row: its text in `value`, or its removal.
struct PendingWrite {
    std::string key;
    engine::StoredValue value;
    std::uint64_t sequence = 0;
    std::string table = {};
    bool removes = false;
};

}  // namespace platform::sql
