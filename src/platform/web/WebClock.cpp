#include "platform/os/SystemClock.h"

#include <cctype>
#include <cstdint>

#include "platform/web/Imports.h"

namespace platform {

// In a browser the time zone and the language are the page's: the system interface
// WebAssembly runs on knows neither.
engine::DateTime SystemClock::now() {
    std::int32_t f[7] = {2000, 1, 1, 0, 0, 0, 6};
    sumstarsLocalTime(f);
    return {f[0], f[1], f[2], f[3], f[4], f[5] > 59 ? 59 : f[5], f[6]};
}

std::string SystemClock::language() {
    char code[16] = {};
    const std::int32_t n = sumstarsLanguage(code, sizeof code);
    std::string out;
    for (std::int32_t i = 0; i < n && i < static_cast<std::int32_t>(sizeof code) &&
                             std::isalpha(static_cast<unsigned char>(code[i]));
         ++i)
        out += static_cast<char>(std::tolower(static_cast<unsigned char>(code[i])));
    return out.size() == 2 ? out : "en";
}

}  // namespace platform
