#include "engine/Random.h"

#include "engine/Format.h"

namespace engine {

namespace {

std::uint64_t splitmix64(std::uint64_t& x) {
    std::uint64_t z = (x += 0x9E3779B97F4A7C15ULL);
    z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ULL;
    z = (z ^ (z >> 27)) * 0x94D049BB133111EBULL;
    return z ^ (z >> 31);
}

std::uint32_t rotl(std::uint32_t x, int k) { return (x << k) | (x >> (32 - k)); }

}  // namespace

void Random::seed(std::uint64_t seed) {
    std::uint64_t x = seed;
    std::uint64_t a = splitmix64(x);
    std::uint64_t b = splitmix64(x);
    s_[0] = static_cast<std::uint32_t>(a);
    s_[1] = static_cast<std::uint32_t>(a >> 32);
    s_[2] = static_cast<std::uint32_t>(b);
    s_[3] = static_cast<std::uint32_t>(b >> 32);
    if ((s_[0] | s_[1] | s_[2] | s_[3]) == 0) s_[0] = 1;
}

std::uint32_t Random::nextBits() {
    const std::uint32_t result = rotl(s_[1] * 5, 7) * 9;
    const std::uint32_t t = s_[1] << 9;
    s_[2] ^= s_[0];
    s_[3] ^= s_[1];
    s_[1] ^= s_[2];
    s_[0] ^= s_[3];
    s_[2] ^= t;
    s_[3] = rotl(s_[3], 11);
    return result;
}

int Random::range(int a, int b) {
    if (a > b) {
        const int t = a;
        a = b;
        b = t;
    }
    const std::uint64_t span =
        static_cast<std::uint64_t>(static_cast<std::int64_t>(b) - static_cast<std::int64_t>(a)) + 1;
    if (span > 0xFFFFFFFFULL) return static_cast<int>(nextBits());
    // Rejection sampling: no value of the range is favoured.
    const std::uint32_t n = static_cast<std::uint32_t>(span);
    const std::uint32_t limit = static_cast<std::uint32_t>(0x100000000ULL - (0x100000000ULL % n));
    std::uint32_t r = nextBits();
    while (limit != 0 && r >= limit) r = nextBits();
    return static_cast<int>(static_cast<std::int64_t>(a) + static_cast<std::int64_t>(r % n));
}

float Random::value() {
    // 24 bits fill a float's mantissa exactly; dividing by 2^24 - 1 reaches both ends.
    const std::uint32_t bits = nextBits() >> 8;
    return static_cast<float>(bits) / 16777215.0f;
}

float Random::range(float a, float b) { return a + (b - a) * value(); }

std::optional<std::uint64_t> parseSeed(std::string_view text) {
    if (auto u = parseUint64(text)) return u;
    if (auto i = parseInt64(text)) return static_cast<std::uint64_t>(*i);
    return std::nullopt;
}

}  // namespace engine
