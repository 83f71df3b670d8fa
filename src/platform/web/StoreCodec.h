#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "engine/ProgressStore.h"

namespace platform::web {

// How rows cross between the game and the page's database: a list of entries, each a
// kind byte, then its fields. Integers are little-endian; texts are a 32-bit length and
// their bytes. The page decodes the same form (store.mjs).
//   0 int     key, int32
//   1 float   key, float32 (a NaN is kept as SQL NULL by the page)
//   2 string  key, text
//   3 record  table, id, text        (sets the row)
//   4 unrecord table, id             (takes the row out)
//   5 clear    "" (empties the database: every key and record)
enum class Entry : std::uint8_t {
    Int = 0,
    Float = 1,
    String = 2,
    Record = 3,
    Unrecord = 4,
    Clear = 5
};

class StoreEncoder final {
public:
    void value(std::string_view key, const engine::StoredValue& v);
    void record(const engine::RecordChange& change);
    void clear();
    const std::vector<std::uint8_t>& bytes() const { return bytes_; }

private:
    void text(std::string_view s);
    void u32(std::uint32_t v);
    std::vector<std::uint8_t> bytes_;
};

// Reads entries in order; false at the end or at a damaged entry (the rest is left unread).
class StoreDecoder final {
public:
    StoreDecoder(const std::uint8_t* data, std::size_t length) : data_(data), length_(length) {}
    struct Item {
        Entry kind = Entry::Int;
        std::string key;  // or the table
        std::string id;
        engine::StoredValue value;
    };
    bool next(Item& out);
    // Whether every byte was read as whole entries.
    bool finished() const { return at_ >= length_; }

private:
    bool entry(Item& out);
    bool text(std::string& out);
    bool u32(std::uint32_t& out);
    const std::uint8_t* data_;
    std::size_t length_;
    std::size_t at_ = 0;
};

}  // namespace platform::web
