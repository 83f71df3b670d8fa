#include "game/results/Calendar.h"

#include <charconv>

#include "engine/World.h"
#include "game/common/StoreKeys.h"
#include "game/common/StoredCount.h"
#include "game/quiz/DayRecords.h"
#include "game/results/Percentage.h"

namespace {

void setLabel(engine::GameObject* o, const std::string& text) {
    if (!o) return;
    if (auto* label = o->getComponentInChildren<engine::Text>(true)) label->text = text;
}

// Child i of an object, or none.
engine::GameObject* childOf(engine::GameObject* o, std::size_t i) {
    if (!o || i >= o->children().size()) return nullptr;
    return o->children()[i];
}

// The other days of the year whose day keys are `date`'s own (11 January and 1 November
// both give 2024111): the month and the day cut apart elsewhere, where that makes a date.
std::vector<engine::DateTime> sharingTheKeys(const engine::DateTime& date) {
    const std::string monthAndDay = std::to_string(date.month) + std::to_string(date.day);
    std::vector<engine::DateTime> others;
    for (std::size_t cut = 1; cut < monthAndDay.size(); ++cut) {
        int month = 0;
        int day = 0;
        const char* text = monthAndDay.data();
        std::from_chars(text, text + cut, month);
        std::from_chars(text + cut, text + monthAndDay.size(), day);
        if (month == date.month || month < 1 || month > 12 || day < 1 ||
            day > engine::calendar::daysInMonth(date.year, month))
            continue;
        const engine::DateTime other{date.year, month, day, 0, 0, 0, 0};
        if (keys::dayStamp(other) == keys::dayStamp(date)) others.push_back(other);
    }
    return others;
}

}  // namespace

const char* Calendar::gradeFor(int percent) {
    if (percent <= 50) return "B";
    if (percent <= 70) return "B+";
    if (percent <= 80) return "A";
    return "A+";
}

void Calendar::onCreate() {
    currDate = world().clock().now();
    // The panel that holds the calendar is hidden until a tap shows it, and
    // this runs in that tap's frame: the month is there in the first picture
    // of the panel rather than a frame of empty cells.
    UpdateCalendar(currDate.year, currDate.month);
}

void Calendar::onFirstFrame() {
    const engine::DateTime today = world().clock().now();
    UpdateCalendar(today.year, today.month);
}

int Calendar::GetMonthStartDay(int year, int month) const {
    return engine::calendar::weekdayOf(year, month, 1);
}

int Calendar::GetTotalNumberOfDays(int year, int month) const {
    return engine::calendar::daysInMonth(year, month);
}

void Calendar::UpdateCalendar(int year, int month) {
    if (month < 1 || month > 12) return;
    currDate = {year, month, 1, 0, 0, 0, GetMonthStartDay(year, month)};
    if (engine::Text* label = MonthAndYear.get())
        label->text = engine::calendar::monthName(month, world().clock().language()) + " " +
                      std::to_string(year);
    theYearAndMonth = std::to_string(year) + std::to_string(month);
    dayRows_ = world().store().readRecords(DayRecords::kTable);

    const int s = GetMonthStartDay(year, month);
    const int n = GetTotalNumberOfDays(year, month);
    // One record per cell of this build: the cells are the scene's, the
    // records would otherwise pile up with every month step.
    days.clear();
    for (int r = 0; r < static_cast<int>(weeks.size()); ++r) {
        engine::GameObject* row = weeks[static_cast<std::size_t>(r)].get();
        for (int c = 0; c < 7; ++c) {
            const int k = 7 * r + c;
            const int t = k - s;
            engine::GameObject* cell = childOf(row, static_cast<std::size_t>(c));
            engine::GameObject* scores = childOf(cell, 0);
            engine::GameObject* label[4] = {childOf(scores, 0), childOf(scores, 1),
                                            childOf(scores, 2), childOf(scores, 3)};
            if (k < s || t >= n) {
                days.emplace_back(t, kGrey, cell);
                theBlankScoreObject(t + 1, theYearAndMonth, label[0], label[1], label[2], label[3]);
            } else {
                days.emplace_back(t, kWhite, cell);
                theScoreObject(t + 1, theYearAndMonth, label[0], label[1], label[2], label[3]);
            }
        }
    }

    const engine::DateTime today = world().clock().now();
    if (today.year == year && today.month == month) {
        const std::size_t at = static_cast<std::size_t>(s + today.day - 1);
        if (at < days.size()) days[at].UpdateColor(kGold);
    }
}

void Calendar::theScoreObject(int theDate, const std::string& theYearAndMonthString,
                              engine::GameObject* obj_1, engine::GameObject* obj_2,
                              engine::GameObject* obj_3, engine::GameObject* obj_4) {
    const DayRecords::Count count = shownCount(theDate, theYearAndMonthString);
    const int a = count.right;
    const int b = count.asked;
    clearScoreObject(theDate, theYearAndMonthString, obj_1, obj_2, obj_3, obj_4);
    // More right answers than questions is no score a day can have: the day
    // shows only its number rather than a grade over 100%.
    if (a <= 0 || b <= 0 || a > b) return;
    const int p = roundedPercent(static_cast<float>(a), static_cast<float>(b));
    const std::string grade = gradeFor(p);
    const std::string score =
        std::to_string(a) + " / " + std::to_string(b) + " = " + percentText(p);
    setLabel(obj_1, grade);
    setLabel(obj_2, grade);
    setLabel(obj_3, score);
    setLabel(obj_4, score);
}

DayRecords::Count Calendar::shownCount(int theDate, const std::string& theYearAndMonthString) {
    const engine::DateTime date{currDate.year, currDate.month, theDate, 0, 0, 0, 0};
    // A day played since the days table began has a row of its own there.
    if (const std::optional<DayRecords::Day> row = DayRecords::find(dayRows_, date))
        return row->all;
    // Counts from a damaged store read as 0 when negative or not numbers.
    const std::string stamp = theYearAndMonthString + std::to_string(theDate);
    DayRecords::Count count{storedCount(world(), "D" + stamp), storedCount(world(), "N" + stamp)};
    // The keys hold the sums of every day that shares them: what a day with a row of its
    // own added to them is that day's, never this one's.
    for (const engine::DateTime& other : sharingTheKeys(date))
        if (const std::optional<DayRecords::Day> row = DayRecords::find(dayRows_, other)) {
            count.asked -= row->all.asked;
            count.right -= row->all.right;
        }
    return count;
}

void Calendar::theBlankScoreObject(int theDate, const std::string& theYearAndMonthString,
                                   engine::GameObject* obj_1, engine::GameObject* obj_2,
                                   engine::GameObject* obj_3, engine::GameObject* obj_4) {
    clearScoreObject(theDate, theYearAndMonthString, obj_1, obj_2, obj_3, obj_4);
}

void Calendar::clearScoreObject(int, const std::string&, engine::GameObject* obj_1,
                                engine::GameObject* obj_2, engine::GameObject* obj_3,
                                engine::GameObject* obj_4) {
    for (engine::GameObject* o : {obj_1, obj_2, obj_3, obj_4}) setLabel(o, "");
}

void Calendar::SwitchMonth(int direction) {
    currDate = engine::calendar::addMonths(currDate, direction < 0 ? -1 : 1);
    for (const engine::Ref<engine::Text>& t : textTesting)
        if (engine::Text* label = t.get()) label->text.clear();
    UpdateCalendar(currDate.year, currDate.month);
}

void Calendar::describe(engine::Describer& d) {
    d.op("SwitchMonth", &Calendar::SwitchMonth);
    d.field("theYearAndMonth", theYearAndMonth);
    d.field("textTesting", textTesting);
    d.field("weeks", weeks);
    d.field("MonthAndYear", MonthAndYear);
}
