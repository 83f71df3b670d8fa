#pragma once

#include "engine/ProgressStore.h"

namespace platform {

// Progress kept in memory because the device has nowhere to save it: it serves reads and
// writes as the store it wraps does, but says it cannot save, so the game tells a grown-up.
class UnsavedStore final : public engine::ProgressStore {
public:
    explicit UnsavedStore(engine::ProgressStore& kept) : kept_(kept) {}

    std::optional<engine::StoredValue> read(std::string_view key) override;
    bool write(std::string_view key, const engine::StoredValue& value) override;
    bool canSave() const override { return false; }

private:
    engine::ProgressStore& kept_;
};

}  // namespace platform
