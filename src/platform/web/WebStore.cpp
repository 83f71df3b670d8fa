#include "platform/web/WebStore.h"

#include "platform/web/Imports.h"

namespace platform::web {

bool WebStore::load(const std::uint8_t* data, std::size_t length) {
    StoreDecoder rows(data, length);
    StoreDecoder::Item item;
    std::vector<engine::RecordChange> records;
    while (rows.next(item)) {
        if (item.kind == Entry::Clear) {
            values_.clear();
            records_.clear();
            records.clear();
        } else if (item.kind == Entry::Record)
            records.push_back({item.key, item.id, std::get<std::string>(item.value)});
        else if (item.kind != Entry::Unrecord) values_.insert_or_assign(item.key, item.value);
    }
    applyRecords(records);
    return rows.finished();
}

std::optional<engine::StoredValue> WebStore::read(std::string_view key) {
    auto it = values_.find(key);
    if (it == values_.end()) return std::nullopt;
    return it->second;
}

void WebStore::send(const StoreEncoder& batch) {
    if (batch.bytes().empty()) return;
    sumstarsStoreWrite(db_, batch.bytes().data(), static_cast<std::int32_t>(batch.bytes().size()));
}

bool WebStore::write(std::string_view key, const engine::StoredValue& value) {
    return writeAll({{std::string(key), value}});
}

bool WebStore::writeAll(const std::vector<std::pair<std::string, engine::StoredValue>>& values) {
    return writeWithRecords(values, {});
}

bool WebStore::writeWithRecords(
    const std::vector<std::pair<std::string, engine::StoredValue>>& values,
    const std::vector<engine::RecordChange>& records) {
    StoreEncoder batch;
    for (const auto& [key, value] : values) {
        values_.insert_or_assign(key, value);
        batch.value(key, value);
    }
    applyRecords(records);
    for (const auto& change : records) batch.record(change);
    send(batch);
    return canSave_;
}

bool WebStore::clear() {
    values_.clear();
    records_.clear();
    StoreEncoder batch;
    batch.clear();
    send(batch);
    return canSave_;
}

}  // namespace platform::web
