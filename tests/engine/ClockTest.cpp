#include <gtest/gtest.h>

#include "engine/Clock.h"

using namespace engine;

TEST(Calendar, DaysInMonth) {
    struct Case {
        int year, month, days;
    };
    for (Case c : {Case{2024, 2, 29}, Case{2023, 2, 28}, Case{1900, 2, 28}, Case{2000, 2, 29},
                   Case{2024, 4, 30}, Case{2024, 12, 31}, Case{2024, 13, 0}, Case{2024, 0, 0}})
        EXPECT_EQ(calendar::daysInMonth(c.year, c.month), c.days) << c.year << "-" << c.month;
}

TEST(Calendar, Weekdays) {
    EXPECT_EQ(calendar::weekdayOf(1970, 1, 1), 4);
    EXPECT_EQ(calendar::weekdayOf(2024, 11, 1), 5);   // a Friday
    EXPECT_EQ(calendar::weekdayOf(2026, 12, 23), 3);  // a Wednesday
    EXPECT_EQ(calendar::weekdayOf(1969, 12, 31), 3);
    EXPECT_EQ(calendar::weekdayOf(2000, 1, 1), 6);
}

TEST(Calendar, AddingMonthsClampsTheDay) {
    DateTime t{2024, 1, 31, 10, 0, 0, 3};
    DateTime feb = calendar::addMonths(t, 1);
    EXPECT_EQ(feb.month, 2);
    EXPECT_EQ(feb.day, 29);
    DateTime back = calendar::addMonths(t, -2);
    EXPECT_EQ(back.year, 2023);
    EXPECT_EQ(back.month, 11);
    EXPECT_EQ(back.day, 30);
    DateTime far = calendar::addMonths(t, 25);
    EXPECT_EQ(far.year, 2026);
    EXPECT_EQ(far.month, 2);
    EXPECT_EQ(far.weekday, calendar::weekdayOf(2026, 2, 28));
}

TEST(Calendar, SecondsCarryIntoTheNextYear) {
    DateTime t{2024, 12, 31, 23, 59, 59, 2};
    DateTime n = calendar::addSeconds(t, 1);
    EXPECT_EQ(n, (DateTime{2025, 1, 1, 0, 0, 0, 3}));
}

TEST(Calendar, MonthNamesFollowTheLanguage) {
    EXPECT_EQ(calendar::monthName(1, "en"), "January");
    EXPECT_EQ(calendar::monthName(12, "fr"), "décembre");
    EXPECT_EQ(calendar::monthName(3, "de"), "März");
    EXPECT_EQ(calendar::monthName(5, "xx"), "May");
    EXPECT_EQ(calendar::monthName(13, "en"), "");
}

TEST(Calendar, ParsesOnlyRealDates) {
    DateTime t;
    ASSERT_TRUE(calendar::parse("2024-11-01 09:30:00", t));
    EXPECT_EQ(t, (DateTime{2024, 11, 1, 9, 30, 0, 5}));
    for (const char* bad :
         {"2024-02-30 00:00:00", "2024-11-01", "2024-13-01 00:00:00", "2024-11-01 24:00:00",
          "2024-11-01T09:30:00", "abcd-ef-gh ij:kl:mn", ""})
        EXPECT_FALSE(calendar::parse(bad, t)) << bad;
}

TEST(FixedClock, RunsOnWhenAdvanced) {
    FixedClock c({2024, 11, 1, 23, 59, 59, 5});
    c.advance(0.5);
    EXPECT_EQ(c.now().second, 59);
    c.advance(0.5);
    EXPECT_EQ(c.now().day, 2);
}
