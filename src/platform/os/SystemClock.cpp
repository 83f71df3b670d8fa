#include "platform/os/SystemClock.h"

#include <cctype>
#include <cstdlib>
#include <ctime>

#if defined(__wasi__)
#include "platform/web/Imports.h"
#endif

namespace platform {

#if defined(__wasi__)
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
#else
engine::DateTime SystemClock::now() {
    const std::time_t t = std::time(nullptr);
    std::tm local{};
    localtime_r(&t, &local);
    engine::DateTime d;
    d.year = local.tm_year + 1900;
    d.month = local.tm_mon + 1;
    d.day = local.tm_mday;
    d.hour = local.tm_hour;
    d.minute = local.tm_min;
    d.second = local.tm_sec > 59 ? 59 : local.tm_sec;
    d.weekday = local.tm_wday;
    return d;
}

std::string SystemClock::language() {
    // LANGUAGE, LC_ALL, LC_MESSAGES, LANG: the first that names a language.
    for (const char* var : {"LANGUAGE", "LC_ALL", "LC_MESSAGES", "LANG"}) {
        const char* v = std::getenv(var);
        if (!v || !*v) continue;
        std::string code;
        for (const char* p = v; *p && std::isalpha(static_cast<unsigned char>(*p)); ++p)
            code += static_cast<char>(std::tolower(static_cast<unsigned char>(*p)));
        if (code.size() == 2) return code;
    }
    return "en";
}
#endif

engine::DateTime SettableClock::now() { return isSet_ ? fixed_.now() : system_.now(); }

}  // namespace platform
