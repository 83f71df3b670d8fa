#include "game/common/StoredCount.h"

#include <charconv>
#include <cmath>
#include <limits>
#include <string>
#include <variant>

#include "engine/World.h"

namespace {

constexpr long long kMax = std::numeric_limits<std::int32_t>::max();

std::int32_t clampCount(long long v) {
    return static_cast<std::int32_t>(v < 0 ? 0 : (v > kMax ? kMax : v));
}

StoredCount countFrom(double v) {
    if (std::isnan(v)) return {0, false};
    if (v <= 0) return {0, true};
    if (v >= static_cast<double>(kMax)) return {static_cast<std::int32_t>(kMax), true};
    return {static_cast<std::int32_t>(v), true};
}

bool isSpace(char c) { return c == ' ' || c == '\t' || c == '\n' || c == '\r'; }

// Whether decimal text that a double cannot hold is too large rather than
// too close to 0: a whole part other than 0 and no negative exponent.
bool tooLarge(std::string_view unsigned_) {
    const std::size_t e = unsigned_.find_first_of("eE");
    if (e != std::string_view::npos && e + 1 < unsigned_.size() && unsigned_[e + 1] == '-')
        return false;
    const std::string_view whole = unsigned_.substr(0, unsigned_.find_first_of(".eE"));
    return whole.find_first_not_of('0') != std::string_view::npos;
}

// Decimal text such as "500", "-3", "2.5" or "1e12", with spaces around it
// allowed; "inf", "nan", "0x10" and "12 stars" are not numbers.
StoredCount countFrom(std::string_view text) {
    while (!text.empty() && isSpace(text.front())) text.remove_prefix(1);
    while (!text.empty() && isSpace(text.back())) text.remove_suffix(1);
    const std::size_t digit = !text.empty() && text.front() == '-' ? 1 : 0;
    if (text.size() <= digit || text[digit] < '0' || text[digit] > '9') return {0, false};
    double v = 0;
    const char* end = text.data() + text.size();
    const auto [stop, ec] = std::from_chars(text.data(), end, v);
    if (stop != end) return {0, false};
    if (ec == std::errc::result_out_of_range)
        return {tooLarge(text.substr(digit)) && !digit ? static_cast<std::int32_t>(kMax) : 0, true};
    if (ec != std::errc()) return {0, false};
    return countFrom(v);
}

}  // namespace

StoredCount readStoredCount(engine::World& world, std::string_view key) {
    const std::optional<engine::StoredValue> stored = world.store().read(key);
    if (!stored) return {};
    if (const auto* i = std::get_if<std::int32_t>(&*stored)) return {clampCount(*i), true};
    if (const auto* f = std::get_if<float>(&*stored)) return countFrom(static_cast<double>(*f));
    return countFrom(std::string_view(std::get<std::string>(*stored)));
}

namespace {

void noteReplaced(engine::World& world, std::string_view key, std::int32_t value) {
    if (!readStoredCount(world, key).readable)
        world.log().write(std::string(key) + " held a value that is not a number; it now holds " +
                          std::to_string(value));
}

std::int32_t countAfter(engine::World& world, std::string_view key, long long amount) {
    constexpr long long lo = std::numeric_limits<std::int32_t>::min();
    long long v = static_cast<long long>(readStoredCount(world, key).value) + amount;
    v = v < lo ? lo : (v > kMax ? kMax : v);
    return static_cast<std::int32_t>(v);
}

}  // namespace

void writeStoredCount(engine::World& world, std::string_view key, std::int32_t value) {
    noteReplaced(world, key, value);
    world.store().setInt(key, value);
}

std::int32_t addToStoredCount(engine::World& world, std::string_view key, long long amount) {
    const std::int32_t count = countAfter(world, key, amount);
    writeStoredCount(world, key, count);
    return count;
}

std::pair<std::string, engine::StoredValue> addedCount(engine::World& world, std::string_view key,
                                                       long long amount) {
    const std::int32_t count = countAfter(world, key, amount);
    noteReplaced(world, key, count);
    return {std::string(key), engine::StoredValue{count}};
}
