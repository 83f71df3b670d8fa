#pragma once

#include <cstdint>
#include <optional>
#include <string_view>

namespace engine {

// The game's one shared generator. The algorithm (xoshiro128**, seeded through
// splitmix64) and the mapping to ranges are our own, so one seed gives one
// sequence on every platform and standard library.
class Random final {
public:
    explicit Random(std::uint64_t seed = 0x5eed5eedULL) { this->seed(seed); }

    void seed(std::uint64_t seed);

    // A uniform integer from a to b, both included (a > b is read as b..a).
    int range(int a, int b);

    // A uniform float from a to b, both ends included.
    float range(float a, float b);

    // A uniform float from 0 to 1, both ends included.
    float value();

    std::uint32_t nextBits();

private:
    std::uint32_t s_[4] = {};
};

// A seed as written on a command line: any whole number of 64 bits, signed
// (-1 seeds as 2^64 - 1) or not; nullopt for anything else.
std::optional<std::uint64_t> parseSeed(std::string_view text);

}  // namespace engine
