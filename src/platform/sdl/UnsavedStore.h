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
    engine::RecordRows readRecords(std::string_view table) const override {
        return kept_.readRecords(table);
    }
    bool writeWithRecords(const std::vector<std::pair<std::string, engine::StoredValue>>& values,
                          const std::vector<engine::RecordChange>& records) override;

private:
    engine::ProgressStore& kept_;
};

}  // namespace platform
