#include "platform/sdl/UnsavedStore.h"

namespace platform {

std::optional<engine::StoredValue> UnsavedStore::read(std::string_view key) {
    return kept_.read(key);
}

bool UnsavedStore::write(std::string_view key, const engine::StoredValue& value) {
    kept_.write(key, value);
    return false;
}

bool UnsavedStore::writeWithRecords(
    const std::vector<std::pair<std::string, engine::StoredValue>>& values,
    const std::vector<engine::RecordChange>& records) {
    kept_.writeWithRecords(values, records);
    return false;
}

}  // namespace platform
