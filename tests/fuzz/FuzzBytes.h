#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

namespace fuzz {

// The fuzz input read from the front, a choice at a time. Past its end every
// read gives 0, so that any input, even an empty one, is a whole game to play.
class Bytes final {
public:
    Bytes(const std::uint8_t* data, std::size_t size) : data_(data), size_(size) {}

    bool empty() const { return at_ >= size_; }
    std::uint8_t byte() { return empty() ? 0 : data_[at_++]; }
    std::uint32_t u32() {
        std::uint32_t v = 0;
        for (int i = 0; i < 4; ++i) v = (v << 8) | byte();
        return v;
    }
    // A number from lo to hi, both included.
    int range(int lo, int hi) {
        const auto span = static_cast<std::uint32_t>(hi - lo) + 1;
        const std::uint32_t draw = span <= 256 ? byte() : u32();
        return lo + static_cast<int>(draw % span);
    }
    // Up to `most` raw bytes, any bytes at all.
    std::string text(std::size_t most) {
        std::size_t n = static_cast<std::size_t>(range(0, static_cast<int>(most)));
        if (n > size_ - (empty() ? size_ : at_)) n = empty() ? 0 : size_ - at_;
        std::string s(reinterpret_cast<const char*>(data_ + at_), n);
        at_ += n;
        return s;
    }
    // What is left, whole.
    std::string_view rest() const {
        if (empty()) return {};
        return {reinterpret_cast<const char*>(data_ + at_), size_ - at_};
    }

private:
    const std::uint8_t* data_;
    std::size_t size_;
    std::size_t at_ = 0;
};

}  // namespace fuzz
