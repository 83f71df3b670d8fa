#pragma once

#include <cstdint>
#include <map>
#include <string>

#include "engine/ProgressStore.h"
#include "platform/web/StoreCodec.h"

namespace platform::web {

// The progress store of the browser: every row is read from the page's SQLite
// database before the first scene and served from memory; each write goes to the page
// at once, in order, as one transaction (a write of several values or records stays
// whole). The page's database keeps the desktop store's schema.
class WebStore final : public engine::ProgressStore {
public:
    explicit WebStore(std::int32_t db) : db_(db) {}

    // The rows the page read, in StoreCodec's form; false when some were damaged.
    bool load(const std::uint8_t* data, std::size_t length);

    std::optional<engine::StoredValue> read(std::string_view key) override;
    bool write(std::string_view key, const engine::StoredValue& value) override;
    bool writeAll(const std::vector<std::pair<std::string, engine::StoredValue>>& values) override;
    bool writeWithRecords(const std::vector<std::pair<std::string, engine::StoredValue>>& values,
                          const std::vector<engine::RecordChange>& records) override;
    // Empties the store, here and in the page's database, as one step; the same answer as
    // `write`.
    bool clear();
    // False once the page said its database cannot take writes (no storage at all).
    bool canSave() const override { return canSave_; }
    void setCanSave(bool can) { canSave_ = can; }

private:
    void send(const StoreEncoder& batch);
    std::int32_t db_;
    bool canSave_ = true;
    std::map<std::string, engine::StoredValue, std::less<>> values_;
};

}  // namespace platform::web
