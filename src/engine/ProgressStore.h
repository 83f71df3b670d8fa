#pragma once

#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <variant>
#include <vector>

namespace engine {

// One stored value: a 32-bit integer, a 32-bit float or a string.
using StoredValue = std::variant<std::int32_t, float, std::string>;

// The rows of one table of records kept beside the keys (the sums a child missed, say): each
// row's text by its id within the table.
using RecordRows = std::map<std::string, std::string, std::less<>>;

// A change to one row of a table of records: the row's new text, or no text to take the row
// out of its table.
struct RecordChange {
    std::string table;
    std::string id;
    std::optional<std::string> text;
};

// The player's saved progress: a case-sensitive key maps to one value of one
// kind. Reading an absent key, or a key that holds another kind, gives 0, 0.0
// or "". A write is read back at once; keys are never deleted.
class ProgressStore {
public:
    virtual ~ProgressStore() = default;

    virtual std::optional<StoredValue> read(std::string_view key) = 0;
    // True when the value is saved as lastingly as this store saves anything by the time
    // the call returns; false when it is kept to be saved later, or cannot be saved.
    virtual bool write(std::string_view key, const StoredValue& value) = 0;
    // Writes several values as one: after a crash the store holds all of them or none
    // (a sticker page's records, say). The same answer as `write`.
    virtual bool writeAll(const std::vector<std::pair<std::string, StoredValue>>& values);
    // False while writes are being kept because the store cannot save them right now
    // (a full disk, a file another program holds, no usable file): the game tells a
    // grown-up. A store that lives in memory by choice can always "save".
    virtual bool canSave() const { return true; }

    // The rows of a table of records; a table never written is empty. Records are read from
    // memory, as keys are.
    virtual RecordRows readRecords(std::string_view table) const;
    // Writes the values and changes the records as one: after a crash the store holds all of
    // it or none. The same answer as `write`. A store that saves nothing of its own keeps the
    // records in memory.
    virtual bool writeWithRecords(const std::vector<std::pair<std::string, StoredValue>>& values,
                                  const std::vector<RecordChange>& records);

    std::int32_t getInt(std::string_view key);
    float getFloat(std::string_view key);
    std::string getString(std::string_view key);
    bool setInt(std::string_view key, std::int32_t value) { return write(key, StoredValue{value}); }
    bool setFloat(std::string_view key, float value) { return write(key, StoredValue{value}); }
    bool setString(std::string_view key, std::string_view value) {
        return write(key, StoredValue{std::string(value)});
    }
    bool hasKey(std::string_view key) { return read(key).has_value(); }

protected:
    void applyRecords(const std::vector<RecordChange>& records);
    std::map<std::string, RecordRows, std::less<>> records_;
};

// A store that lives in memory only: for tests, the driver and benchmarks.
class MemoryStore final : public ProgressStore {
public:
    std::optional<StoredValue> read(std::string_view key) override;
    bool write(std::string_view key, const StoredValue& value) override;
    std::size_t size() const { return values_.size(); }

private:
    std::map<std::string, StoredValue, std::less<>> values_;
};

}  // namespace engine
