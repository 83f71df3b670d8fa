#include "engine/Clock.h"

#include <array>
#include <charconv>

namespace engine::calendar {

bool isLeapYear(int year) { return (year % 4 == 0 && year % 100 != 0) || year % 400 == 0; }

int daysInMonth(int year, int month) {
    static constexpr int kDays[12] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    if (month < 1 || month > 12) return 0;
    if (month == 2 && isLeapYear(year)) return 29;
    return kDays[month - 1];
}

namespace {

// Days since 1970-01-01 (Howard Hinnant's civil-from-days algorithm, inverted).
long long daysFromCivil(int y, int m, int d) {
    y -= m <= 2;
    const long long era = (y >= 0 ? y : y - 399) / 400;
    const long long yoe = y - era * 400;
    const long long doy = (153LL * (m + (m > 2 ? -3 : 9)) + 2) / 5 + d - 1;
    const long long doe = yoe * 365 + yoe / 4 - yoe / 100 + doy;
    return era * 146097 + doe - 719468;
}

void civilFromDays(long long z, int& y, int& m, int& d) {
    z += 719468;
    const long long era = (z >= 0 ? z : z - 146096) / 146097;
    const long long doe = z - era * 146097;
    const long long yoe = (doe - doe / 1460 + doe / 36524 - doe / 146096) / 365;
    const long long doy = doe - (365 * yoe + yoe / 4 - yoe / 100);
    const long long mp = (5 * doy + 2) / 153;
    d = static_cast<int>(doy - (153 * mp + 2) / 5 + 1);
    m = static_cast<int>(mp < 10 ? mp + 3 : mp - 9);
    y = static_cast<int>(yoe + era * 400 + (m <= 2));
}

}  // namespace

int weekdayOf(int year, int month, int day) {
    const long long z = daysFromCivil(year, month, day);
    // 1970-01-01 was a Thursday (4).
    return static_cast<int>(((z % 7) + 7 + 4) % 7);
}

DateTime addMonths(const DateTime& t, int months) {
    DateTime r = t;
    long long index = static_cast<long long>(t.year) * 12 + (t.month - 1) + months;
    long long year = index >= 0 ? index / 12 : (index - 11) / 12;
    r.year = static_cast<int>(year);
    r.month = static_cast<int>(index - year * 12) + 1;
    const int last = daysInMonth(r.year, r.month);
    if (r.day > last) r.day = last;
    r.weekday = weekdayOf(r.year, r.month, r.day);
    return r;
}

DateTime addSeconds(const DateTime& t, long long seconds) {
    long long total = daysFromCivil(t.year, t.month, t.day) * 86400LL + t.hour * 3600LL +
                      t.minute * 60LL + t.second + seconds;
    long long days = total >= 0 ? total / 86400 : (total - 86399) / 86400;
    long long rest = total - days * 86400;
    DateTime r;
    civilFromDays(days, r.year, r.month, r.day);
    r.hour = static_cast<int>(rest / 3600);
    r.minute = static_cast<int>(rest / 60 % 60);
    r.second = static_cast<int>(rest % 60);
    r.weekday = weekdayOf(r.year, r.month, r.day);
    return r;
}

std::string monthName(int month, std::string_view language) {
    using Names = std::array<const char*, 12>;
    static constexpr Names en = {"January",   "February", "March",    "April",
                                 "May",       "June",     "July",     "August",
                                 "September", "October",  "November", "December"};
    static constexpr Names fr = {"janvier",   "février", "mars",     "avril",
                                 "mai",       "juin",    "juillet",  "août",
                                 "septembre", "octobre", "novembre", "décembre"};
    static constexpr Names de = {"Januar",    "Februar", "März",     "April",
                                 "Mai",       "Juni",    "Juli",     "August",
                                 "September", "Oktober", "November", "Dezember"};
    static constexpr Names es = {"enero",      "febrero", "marzo",     "abril",
                                 "mayo",       "junio",   "julio",     "agosto",
                                 "septiembre", "octubre", "noviembre", "diciembre"};
    static constexpr Names it = {"gennaio",   "febbraio", "marzo",    "aprile",
                                 "maggio",    "giugno",   "luglio",   "agosto",
                                 "settembre", "ottobre",  "novembre", "dicembre"};
    static constexpr Names pt = {"janeiro",  "fevereiro", "março",    "abril",
                                 "maio",     "junho",     "julho",    "agosto",
                                 "setembro", "outubro",   "novembro", "dezembro"};
    static constexpr Names nl = {"januari",   "februari", "maart",    "april",
                                 "mei",       "juni",     "juli",     "augustus",
                                 "september", "oktober",  "november", "december"};
    if (month < 1 || month > 12) return {};
    const Names* names = &en;
    if (language == "fr") names = &fr;
    else if (language == "de") names = &de;
    else if (language == "es") names = &es;
    else if (language == "it") names = &it;
    else if (language == "pt") names = &pt;
    else if (language == "nl") names = &nl;
    return (*names)[month - 1];
}

bool parse(std::string_view text, DateTime& out) {
    // YYYY-MM-DD HH:MM:SS
    if (text.size() != 19 || text[4] != '-' || text[7] != '-' || text[10] != ' ' ||
        text[13] != ':' || text[16] != ':')
        return false;
    auto num = [&](std::size_t at, std::size_t len, int& v) {
        for (std::size_t i = at; i < at + len; ++i)
            if (text[i] < '0' || text[i] > '9') return false;
        auto r = std::from_chars(text.data() + at, text.data() + at + len, v);
        return r.ec == std::errc{};
    };
    DateTime t;
    if (!num(0, 4, t.year) || !num(5, 2, t.month) || !num(8, 2, t.day) || !num(11, 2, t.hour) ||
        !num(14, 2, t.minute) || !num(17, 2, t.second))
        return false;
    // The calendar has no year 0: the year before 1 is 1 BC.
    if (t.year < 1 || t.month < 1 || t.month > 12 || t.day < 1 ||
        t.day > daysInMonth(t.year, t.month) || t.hour > 23 || t.minute > 59 || t.second > 59)
        return false;
    t.weekday = weekdayOf(t.year, t.month, t.day);
    out = t;
    return true;
}

}  // namespace engine::calendar

namespace engine {

DateTime FixedClock::now() {
    return calendar::addSeconds(start_, static_cast<long long>(elapsed_));
}

}  // namespace engine
