#pragma once

// The browser build's standard library (libc++ 16) has no from_chars for floating-point
// numbers; the build includes this before every file so the game's own parsing reads the
// same decimal forms as on the desktop. It reads through strtod after turning away the
// forms from_chars refuses (leading spaces, a '+', hexadecimal).
#include <cerrno>
#include <charconv>
#include <cstdlib>
#include <cstring>

_LIBCPP_BEGIN_NAMESPACE_STD

namespace sumstars_web {

template <class T>
from_chars_result fromCharsFloating(const char* first, const char* last, T& value) {
    const from_chars_result bad{first, errc::invalid_argument};
    char buffer[512];
    const std::size_t n = static_cast<std::size_t>(last - first);
    if (n == 0 || n >= sizeof buffer) return bad;
    std::memcpy(buffer, first, n);
    buffer[n] = 0;
    const char c = buffer[0];
    if (c == ' ' || c == '\t' || c == '\n' || c == '\r' || c == '\f' || c == '\v' || c == '+')
        return bad;
    // No hexadecimal: only "0x..." would make strtod read it as such.
    const std::size_t digit = c == '-' ? 1 : 0;
    if (buffer[digit] == '0' && (buffer[digit + 1] == 'x' || buffer[digit + 1] == 'X')) {
        value = T(0);
        return {first + digit + 1, errc{}};
    }
    errno = 0;
    char* end = nullptr;
    const double v = std::strtod(buffer, &end);
    if (end == buffer) return bad;
    const from_chars_result read{first + (end - buffer), errc{}};
    if (errno == ERANGE) return {read.ptr, errc::result_out_of_range};
    if constexpr (sizeof(T) == sizeof(float)) {
        const float f = std::strtof(buffer, &end);
        if (errno == ERANGE) return {read.ptr, errc::result_out_of_range};
        value = f;
    } else {
        value = v;
    }
    return read;
}

}  // namespace sumstars_web

inline from_chars_result from_chars(const char* first, const char* last, double& value,
                                    chars_format = chars_format::general) {
    return sumstars_web::fromCharsFloating(first, last, value);
}
inline from_chars_result from_chars(const char* first, const char* last, float& value,
                                    chars_format = chars_format::general) {
    return sumstars_web::fromCharsFloating(first, last, value);
}

_LIBCPP_END_NAMESPACE_STD
