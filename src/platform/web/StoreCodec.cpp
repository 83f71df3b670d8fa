/*
 * Packs store changes into bytes and unpacks them again. Entries follow one another with no count
 * or header, so the reader learns where one ends only by decoding it, and both sides must agree on
 * the fields of each kind. A caller asks next() until it gives false, then finished() tells a
 * whole end from a damaged entry.
 */
#include "platform/web/StoreCodec.h"

#include <cstring>

namespace platform::web {

// Shifting byte by byte fixes the order whatever the machine's own: 258 goes out as 2, 1, 0, 0.
void StoreEncoder::u32(std::uint32_t v) {
    for (int i = 0; i < 4; ++i) bytes_.push_back(static_cast<std::uint8_t>(v >> (8 * i)));
}

void StoreEncoder::text(std::string_view s) {
    u32(static_cast<std::uint32_t>(s.size()));
    bytes_.insert(bytes_.end(), s.begin(), s.end());
}

void StoreEncoder::value(std::string_view key, const engine::StoredValue& v) {
    if (const auto* i = std::get_if<std::int32_t>(&v)) {
        bytes_.push_back(static_cast<std::uint8_t>(Entry::Int));
        text(key);
        u32(static_cast<std::uint32_t>(*i));
    } else if (const auto* f = std::get_if<float>(&v)) {
        bytes_.push_back(static_cast<std::uint8_t>(Entry::Float));
        text(key);
        std::uint32_t bits = 0;
        // Copies the float's bits unchanged, so the value comes back exactly, with no trip through
        // decimal text.
        std::memcpy(&bits, f, sizeof bits);
        u32(bits);
    } else {
        bytes_.push_back(static_cast<std::uint8_t>(Entry::String));
        text(key);
        text(std::get<std::string>(v));
    }
}

// Whether a text is present decides the kind, not whether it has letters: an empty text still sets
// the row.
void StoreEncoder::record(const engine::RecordChange& change) {
    bytes_.push_back(static_cast<std::uint8_t>(change.text ? Entry::Record : Entry::Unrecord));
    text(change.table);
    text(change.id);
    if (change.text) text(*change.text);
}

void StoreEncoder::clear() {
    bytes_.push_back(static_cast<std::uint8_t>(Entry::Clear));
    // The empty key is needed because entry() reads a key before it looks at the kind.
    text("");
}

bool StoreDecoder::u32(std::uint32_t& out) {
    // `at_` never passes `length_`, so this subtraction cannot wrap, as a sum with a huge length
    // could.
    if (length_ - at_ < 4) return false;
    out = 0;
    for (int i = 0; i < 4; ++i) out |= static_cast<std::uint32_t>(data_[at_ + i]) << (8 * i);
    at_ += 4;
    return true;
}

bool StoreDecoder::text(std::string& out) {
    std::uint32_t n = 0;
    if (!u32(n) || length_ - at_ < n) return false;
    out.assign(reinterpret_cast<const char*>(data_ + at_), n);
    at_ += n;
    return true;
}

// On false, `at_` is back at the entry's start, but `out` may be partly filled.
bool StoreDecoder::next(Item& out) {
    const std::size_t start = at_;
    if (entry(out)) return true;
    // A damaged entry is left unread, so that the reader knows the rows did not end whole.
    at_ = start;
    return false;
}

// Fields that a kind does not carry keep what `out` held before, so readers must go by `kind`.
bool StoreDecoder::entry(Item& out) {
    if (at_ >= length_) return false;
    const std::uint8_t kind = data_[at_++];
    if (kind > static_cast<std::uint8_t>(Entry::Clear)) return false;
    out.kind = static_cast<Entry>(kind);
    if (!text(out.key)) return false;
    std::uint32_t bits = 0;
    std::string s;
    switch (out.kind) {
        case Entry::Int:
            if (!u32(bits)) return false;
            out.value = static_cast<std::int32_t>(bits);
            return true;
        case Entry::Float: {
            if (!u32(bits)) return false;
            float f = 0;
            std::memcpy(&f, &bits, sizeof f);
            out.value = f;
            return true;
        }
        case Entry::String:
            if (!text(s)) return false;
            out.value = std::move(s);
            return true;
        case Entry::Record:
            if (!text(out.id) || !text(s)) return false;
            out.value = std::move(s);
            return true;
        case Entry::Unrecord:
            return text(out.id);
        case Entry::Clear:
            return true;
    }
    return false;
}

}  // namespace platform::web
