#pragma once

#include <array>
#include <string>
#include <vector>

#include "engine/Clock.h"
#include "engine/ProgressStore.h"
#include "game/quiz/DayRecords.h"
#include "game/quiz/MistakeBook.h"

// Every figure of the grown-ups' progress page for one child, read from that child's own
// store: the last 30 days, the kinds of sums and the ranges, the sums most often missed and
// the time played.
struct CornerFigures {
    static constexpr int kDays = 30;
    static constexpr int kMostMissed = 5;

    struct Day {
        engine::DateTime date;
        int asked = 0;
        int right = 0;  // at the first try
        int seconds = 0;
        // The kinds and ranges of the day's sums, as the day's row tells them; none without one.
        DayRecords::Day split;
        bool any() const { return asked > 0 || seconds > 0; }
    };

    // Oldest first; the last is today.
    std::array<Day, kDays> days{};
    // The kinds and ranges of the sums of those days, as far as the day rows tell.
    DayRecords::Day split;
    // Most often missed first, the most recent first among equals.
    std::vector<MistakeBook::Missed> mostMissed;

    int largestAsked() const;
    int largestSeconds() const;
    int secondsInAll() const;

    static CornerFigures of(engine::ProgressStore& store, const engine::DateTime& today);

    // The `count` days up to today, oldest first, as the store tells them: a day's row where
    // there is one, the day keys before the rows were kept. Two dates of a year can share
    // day keys (11 January and 1 November): what the key holds beyond the rows of those
    // dates goes to the most recent of them without a row, so nothing counts twice.
    static std::vector<Day> lastDays(engine::ProgressStore& store, const engine::DateTime& today,
                                     int count);
    // The days of the year up to today with anything asked or played, oldest first.
    static std::vector<Day> yearOf(engine::ProgressStore& store, const engine::DateTime& today);
    static constexpr int kYear = 366;
    // Every missed sum in the child's list, most often missed first, the most recent first
    // among equals.
    static std::vector<MistakeBook::Missed> mostOftenMissed(engine::ProgressStore& store);
    // The day `back` days before `today`.
    static engine::DateTime daysBefore(const engine::DateTime& today, int back);
    // Whole percent, rounded down; 0 for nothing asked.
    static int percent(const DayRecords::Count& c);
};
