#pragma once

#include <array>
#include <string>
#include <vector>

#include "engine/Clock.h"
#include "engine/Component.h"
#include "engine/GameObject.h"
#include "engine/ProgressStore.h"
#include "engine/Ui.h"
#include "game/quiz/DayRecords.h"
#include "game/results/Day.h"

// The progress calendar of the statistics panel: one month as six weeks of
// seven days from Sunday, each day of the month with its number and, on a
// day with right answers at the first try, its grade and its score read
// from the day's row of the days table, or, for a day from before that table,
// from the day keys. Two controls step a month back or forward.
class Calendar final : public engine::Behaviour<Calendar> {
public:
    static constexpr const char* kClassName = "Calendar";
    static constexpr engine::Color kGrey{0.5f, 0.5f, 0.5f, 1};
    static constexpr engine::Color kWhite{1, 1, 1, 1};
    static constexpr engine::Color kGold{1, 223.0f / 255.0f, 0, 1};

    // The shown month's year and month joined (20243 for March 2024): the
    // middle of its day keys.
    std::string theYearAndMonth;
    // Blanked at every month step.
    std::array<engine::Ref<engine::Text>, 4> textTesting;
    // One record per cell, in row order.
    std::vector<Day> days;
    // The six rows; each has its seven cells as children, column 0 Sunday.
    std::array<engine::Ref<engine::GameObject>, 6> weeks;
    engine::Ref<engine::Text> MonthAndYear;
    // The 1st of the shown month; today until the first build.
    engine::DateTime currDate;

    void onCreate() override;
    void onFirstFrame() override;
    void describe(engine::Describer& d) override;

    void UpdateCalendar(int year, int month);
    void SwitchMonth(int direction);
    void theScoreObject(int theDate, const std::string& theYearAndMonthString,
                        engine::GameObject* obj_1, engine::GameObject* obj_2,
                        engine::GameObject* obj_3, engine::GameObject* obj_4);
    void theBlankScoreObject(int theDate, const std::string& theYearAndMonthString,
                             engine::GameObject* obj_1, engine::GameObject* obj_2,
                             engine::GameObject* obj_3, engine::GameObject* obj_4);
    void clearScoreObject(int theDate, const std::string& theYearAndMonthString,
                          engine::GameObject* obj_1, engine::GameObject* obj_2,
                          engine::GameObject* obj_3, engine::GameObject* obj_4);
    // 0 Sunday to 6 Saturday.
    int GetMonthStartDay(int year, int month) const;
    int GetTotalNumberOfDays(int year, int month) const;

    // The grade letter of a rounded percentage.
    static const char* gradeFor(int percent);

private:
    // The questions and the right first tries the shown month's day `theDate` shows.
    DayRecords::Count shownCount(int theDate, const std::string& theYearAndMonthString);
    // The days table as this build read it.
    engine::RecordRows dayRows_;
};
