#include "platform/os/SystemClock.h"

#include <cctype>
#include <cstdlib>
#include <ctime>

namespace platform {

// The browser build has its own: platform/web/WebClock.cpp.
#if !defined(__wasi__)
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
