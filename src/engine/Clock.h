#pragma once

#include <string>
#include <string_view>

namespace engine {

// A local date and time as the device shows it.
struct DateTime {
    int year = 2000;
    int month = 1;  // 1 to 12
    int day = 1;    // 1 to 31
    int hour = 0;
    int minute = 0;
    int second = 0;
    int weekday = 6;  // 0 Sunday to 6 Saturday

    friend bool operator==(const DateTime&, const DateTime&) = default;
};

// The device's local clock. The game never reads the real time except through it.
class LocalClock {
public:
    virtual ~LocalClock() = default;
    virtual DateTime now() = 0;
    // The device's language as a lower-case ISO 639-1 code ("en", "fr", ...).
    virtual std::string language() { return "en"; }
};

// Calendar arithmetic on the proleptic Gregorian calendar.
namespace calendar {

bool isLeapYear(int year);
int daysInMonth(int year, int month);
// 0 Sunday to 6 Saturday.
int weekdayOf(int year, int month, int day);
// Moves by whole months; the day is clamped to the length of the new month.
DateTime addMonths(const DateTime& t, int months);
// Moves by seconds, carrying into minutes, hours, days, months and years.
DateTime addSeconds(const DateTime& t, long long seconds);
// The month's name (1 to 12) in the given language; English when not known.
std::string monthName(int month, std::string_view language);
// Parses "YYYY-MM-DD HH:MM:SS", years 0001 to 9999; false when it is not a valid date and time.
bool parse(std::string_view text, DateTime& out);

}  // namespace calendar

// A clock that shows a set time and runs on only when told to: tests and the driver.
class FixedClock final : public LocalClock {
public:
    explicit FixedClock(DateTime start = {}) : start_(start) {}
    DateTime now() override;
    std::string language() override { return language_; }

    void set(DateTime t) {
        start_ = t;
        elapsed_ = 0;
    }
    void advance(double seconds) { elapsed_ += seconds; }
    void setLanguage(std::string language) { language_ = std::move(language); }

private:
    DateTime start_;
    double elapsed_ = 0;
    std::string language_ = "en";
};

}  // namespace engine
