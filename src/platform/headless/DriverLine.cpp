#include "platform/headless/DriverLine.h"

#include <cmath>
#include <cstdint>

#include "engine/Format.h"

namespace platform::driverline {

std::string_view trim(std::string_view s) {
    while (!s.empty() && (s.front() == ' ' || s.front() == '\t')) s.remove_prefix(1);
    while (!s.empty() &&
           (s.back() == ' ' || s.back() == '\t' || s.back() == '\r' || s.back() == '\n'))
        s.remove_suffix(1);
    return s;
}

std::string_view nextWord(std::string_view& s) {
    s = trim(s);
    std::size_t end = s.find_first_of(" \t");
    std::string_view word = s.substr(0, end);
    s = end == std::string_view::npos ? std::string_view{} : trim(s.substr(end));
    return word;
}

std::string oneLine(std::string s) {
    for (char& ch : s)
        if (ch == '\n' || ch == '\r') ch = ' ';
    return s;
}

std::string escaped(std::string_view s) {
    std::string out;
    out.reserve(s.size());
    auto hex = [&out](unsigned char b) {
        static constexpr char kDigits[] = "0123456789ABCDEF";
        out += "\\x";
        out += kDigits[b >> 4];
        out += kDigits[b & 15];
    };
    for (std::size_t i = 0; i < s.size();) {
        const auto b = static_cast<unsigned char>(s[i]);
        if (b < 0x20 || b == 0x7f) {
            hex(b);
            ++i;
            continue;
        }
        if (b < 0x80) {
            out += static_cast<char>(b);
            ++i;
            continue;
        }
        // The length of a well-formed UTF-8 sequence starting here, or 0.
        std::size_t length = 0;
        std::uint32_t code = 0;
        if (b >= 0xc2 && b <= 0xdf) length = 2, code = b & 0x1f;
        else if (b >= 0xe0 && b <= 0xef) length = 3, code = b & 0x0f;
        else if (b >= 0xf0 && b <= 0xf4) length = 4, code = b & 0x07;
        bool good = length > 0 && i + length <= s.size();
        for (std::size_t k = 1; good && k < length; ++k) {
            const auto c = static_cast<unsigned char>(s[i + k]);
            good = (c & 0xc0) == 0x80;
            code = (code << 6) | (c & 0x3f);
        }
        // Overlong forms, surrogates and code points past U+10FFFF are not UTF-8.
        good = good && !(length == 3 && code < 0x800) && !(length == 4 && code < 0x10000) &&
               !(code >= 0xd800 && code <= 0xdfff) && code <= 0x10ffff;
        if (!good) {
            hex(b);
            ++i;
            continue;
        }
        out.append(s.substr(i, length));
        i += length;
    }
    return out;
}

std::string ok() { return "ok"; }
std::string ok(std::string_view v) { return "ok " + std::string(v); }
std::string err(std::string_view m) { return "error " + escaped(m); }

bool isDigits(std::string_view s) {
    if (s.empty()) return false;
    for (char c : s)
        if (c < '0' || c > '9') return false;
    return true;
}

bool splitIndex(std::string_view s, std::string_view& name, std::optional<std::size_t>& index) {
    index.reset();
    name = s;
    auto open = s.find('[');
    if (open == std::string_view::npos) return true;
    if (s.back() != ']') return false;
    std::string_view digits = s.substr(open + 1, s.size() - open - 2);
    auto i = isDigits(digits) ? engine::parseUint64(digits) : std::nullopt;
    if (!i) return false;
    name = s.substr(0, open);
    index = static_cast<std::size_t>(*i);
    return true;
}

std::string rounded(float v) {
    float r = std::round(v * 10000.0f) / 10000.0f;
    if (r == 0) r = 0;  // no "-0"
    return engine::formatFloat(r);
}

}  // namespace platform::driverline
