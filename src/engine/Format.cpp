#include "engine/Format.h"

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

std::optional<int> parseInt(std::string_view text) {
    int v = 0;
    if (text.empty()) return std::nullopt;
    const char* b = text.data();
    if (*b == '+') ++b;
    auto r = std::from_chars(b, text.data() + text.size(), v);
    if (r.ec != std::errc{} || r.ptr != text.data() + text.size()) return std::nullopt;
    return v;
}

std::optional<float> parseFloat(std::string_view text) {
    float v = 0;
    if (text.empty()) return std::nullopt;
    const char* b = text.data();
    if (*b == '+') ++b;
    auto r = std::from_chars(b, text.data() + text.size(), v);
    if (r.ec != std::errc{} || r.ptr != text.data() + text.size()) return std::nullopt;
    return v;
}

std::optional<bool> parseBool(std::string_view text) {
    if (text == "true" || text == "1") return true;
    if (text == "false" || text == "0") return false;
    return std::nullopt;
}

}  // namespace engine
