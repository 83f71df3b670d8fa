#include "platform/sdl/UnsavedStore.h"

namespace platform {

std::optional<engine::StoredValue> UnsavedStore::read(std::string_view key) {
    return kept_.read(key);
}

bool UnsavedStore::write(std::string_view key, const engine::StoredValue& value) {
    kept_.write(key, value);
    return false;
}

}  // namespace platform
