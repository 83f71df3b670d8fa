#include "engine/Format.h"

#include <cstdio>

#include <charconv>
#include <cmath>

namespace engine {

std::string formatFloat(float v) {
    if (std::isnan(v)) return "NaN";
    if (std::isinf(v)) return v > 0 ? "Infinity" : "-Infinity";
    if (v == 0) return "0";
    char buf[64];
    auto r = std::to_chars(buf, buf + sizeof buf, v);
    std::string s(buf, r.ptr);
    // to_chars picks scientific form for large or small values; keep plain
    // decimals where they are short enough to read.
    if (s.find('e') != std::string::npos && std::fabs(v) >= 1e-4f && std::fabs(v) < 1e15f) {
        auto f = std::to_chars(buf, buf + sizeof buf, v, std::chars_format::fixed);
        s.assign(buf, f.ptr);
    }
    return s;
}

std::string formatInt(long long v) { return std::to_string(v); }

std::string formatTwoDigits(long long v) {
    char text[24];
    std::snprintf(text, sizeof text, "%02lld", v);
    return text;
}

namespace {

// The whole text, with an optional leading '+', as a T; from_chars reports a
// value out of T's range instead of wrapping it.
template <class T>
std::optional<T> parseNumber(std::string_view text) {
    T v{};
    if (text.empty()) return std::nullopt;
    const char* b = text.data();
    const char* e = text.data() + text.size();
    if (*b == '+' && ++b != e && *b == '-') return std::nullopt;
    auto r = std::from_chars(b, e, v);
    if (r.ec != std::errc{} || r.ptr != e) return std::nullopt;
    return v;
}

}  // namespace

std::optional<int> parseInt(std::string_view text) { return parseNumber<int>(text); }
std::optional<std::int64_t> parseInt64(std::string_view text) {
    return parseNumber<std::int64_t>(text);
}
std::optional<std::uint64_t> parseUint64(std::string_view text) {
    return parseNumber<std::uint64_t>(text);
}
std::optional<float> parseFloat(std::string_view text) { return parseNumber<float>(text); }

std::optional<bool> parseBool(std::string_view text) {
    if (text == "true" || text == "1") return true;
    if (text == "false" || text == "0") return false;
    return std::nullopt;
}

}  // namespace engine
