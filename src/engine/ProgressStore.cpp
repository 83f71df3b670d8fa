#include "engine/ProgressStore.h"

namespace engine {

std::int32_t ProgressStore::getInt(std::string_view key) {
    auto v = read(key);
    if (v) {
        if (auto* i = std::get_if<std::int32_t>(&*v)) return *i;
    }
    return 0;
}

float ProgressStore::getFloat(std::string_view key) {
    auto v = read(key);
    if (v) {
        if (auto* f = std::get_if<float>(&*v)) return *f;
    }
    return 0.0f;
}

std::string ProgressStore::getString(std::string_view key) {
    auto v = read(key);
    if (v) {
        if (auto* s = std::get_if<std::string>(&*v)) return std::move(*s);
    }
    return {};
}

bool ProgressStore::writeAll(const std::vector<std::pair<std::string, StoredValue>>& values) {
    bool saved = true;
    for (const auto& [key, value] : values) saved = write(key, value) && saved;
    return saved;
}

RecordRows ProgressStore::readRecords(std::string_view table) const {
    auto it = records_.find(table);
    return it == records_.end() ? RecordRows{} : it->second;
}

void ProgressStore::applyRecords(const std::vector<RecordChange>& records) {
    for (const RecordChange& change : records) {
        auto table = records_.find(change.table);
        if (table == records_.end()) {
            if (!change.text) continue;
            table = records_.emplace(change.table, RecordRows{}).first;
        }
        if (change.text) table->second.insert_or_assign(change.id, *change.text);
        else table->second.erase(change.id);
    }
}

bool ProgressStore::writeWithRecords(const std::vector<std::pair<std::string, StoredValue>>& values,
                                     const std::vector<RecordChange>& records) {
    applyRecords(records);
    return values.empty() || writeAll(values);
}

std::optional<StoredValue> MemoryStore::read(std::string_view key) {
    auto it = values_.find(key);
    if (it == values_.end()) return std::nullopt;
    return it->second;
}

bool MemoryStore::write(std::string_view key, const StoredValue& value) {
    auto it = values_.find(key);
    if (it == values_.end()) values_.emplace(std::string(key), value);
    else it->second = value;
    return true;
}

}  // namespace engine
