#include <gtest/gtest.h>

#include <cstdlib>
#include <string>
#include <vector>

#include "support/DriverProcess.h"
#include "support/GameWorld.h"

// The progress calendar of the menu's statistics panel, played through the
// driver's commands on the real main menu: the grid of a month, the scores of
// its days, the month steps and today's gold cell.

namespace {

using testing_support::GameWorld;

constexpr const char* kGold = "1 0.8745 0 1";
constexpr const char* kWhite = "1 1 1 1";
constexpr const char* kGrey = "0.5 0.5 0.5 1";

std::string cell(int row, int column) {
    return "Calendar.weeks[" + std::to_string(row) + "]/" + std::to_string(column);
}

// Opens the statistics panel with the menu's own calendar button.
void openCalendar(GameWorld& game) {
    game.run("frames 1");
    game.run("press LevelManager.calendarScreen");
    game.run("frames 1");
}

void step(GameWorld& game, int direction, int times = 1) {
    for (int i = 0; i < times; ++i)
        game.run("press Calendar.SwitchMonth " + std::to_string(direction));
}

// What a cell shows: its colour, its day number, its grade and its score,
// each label with its shadow.
struct Shown {
    std::string color, number, grade, score;
};

Shown shown(GameWorld& game, int row, int column) {
    const std::string c = cell(row, column);
    Shown s{game.value("color " + c), game.value("text " + c), game.value("text " + c + "/0/1"),
            game.value("text " + c + "/0/3")};
    EXPECT_EQ(game.value("text " + c + "/0/0"), s.grade) << "the grade's shadow";
    EXPECT_EQ(game.value("text " + c + "/0/2"), s.score) << "the score's shadow";
    return s;
}

struct MonthCase {
    const char* name;
    engine::DateTime today;  // a month before the one shown
    int steps;
    const char* month;
    int days;
    std::vector<std::pair<int, int>> firstAndLast;  // the cells of the 1st and the last day
    std::vector<int> greyRows;                      // rows with no day of the month
};

class CalendarMonth : public ::testing::TestWithParam<MonthCase> {};

INSTANTIATE_TEST_SUITE_P(
    Months, CalendarMonth,
    ::testing::Values(
        // The 1st is a Saturday: six grey cells before it, and the 30th and
        // 31st begin the sixth row.
        MonthCase{
            "March2025", {2025, 1, 20, 9, 0, 0, 1}, 2, "March 2025", 31, {{0, 6}, {5, 1}}, {}},
        // The 1st is a Sunday: four rows hold the month, two are grey.
        MonthCase{"February2026",
                  {2026, 1, 9, 9, 0, 0, 5},
                  1,
                  "February 2026",
                  28,
                  {{0, 0}, {3, 6}},
                  {4, 5}}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_P(CalendarMonth, LaysTheMonthOutFromSundayWithGreyCellsAround) {
    const MonthCase& c = GetParam();
    GameWorld game(c.today);
    openCalendar(game);
    step(game, 1, c.steps);
    EXPECT_EQ(game.value("text Calendar.MonthAndYear"), c.month);

    // Row by row, the month's days are 1, 2, 3 ... in white from the cell of
    // the 1st to that of the last day; every other cell is grey and blank.
    const auto [firstRow, firstColumn] = c.firstAndLast[0];
    const auto [lastRow, lastColumn] = c.firstAndLast[1];
    const int first = 7 * firstRow + firstColumn;
    const int last = 7 * lastRow + lastColumn;
    EXPECT_EQ(last - first + 1, c.days);
    for (int k = 0; k < 42; ++k) {
        SCOPED_TRACE("cell " + std::to_string(k));
        const Shown s = shown(game, k / 7, k % 7);
        const bool inMonth = k >= first && k <= last;
        EXPECT_EQ(s.color, inMonth ? kWhite : kGrey);
        EXPECT_EQ(s.number, inMonth ? std::to_string(k - first + 1) : "");
        EXPECT_EQ(s.grade, "");
        EXPECT_EQ(s.score, "");
    }
    for (int row : c.greyRows)
        for (int column = 0; column < 7; ++column)
            EXPECT_EQ(game.value("color " + cell(row, column)), kGrey) << row << " " << column;
}

struct ScoreCase {
    std::string numerator;  // the store's value of the day's keys, "" for none
    std::string denominator;
    const char* grade;
    const char* score;
};

// A day's grade and score from its two keys, the 5th of November 2024 here.
// Counts that a damaged store holds show what can be read sensibly of them,
// or only the day's number, and never more than 100%.
TEST(CalendarScores, ADayShowsItsGradeAndScoreFromItsKeys) {
    const std::vector<ScoreCase> cases = {
        {"int 7", "int 10", "B+", "7 / 10 = 70%"},
        {"int 8", "int 10", "A", "8 / 10 = 80%"},
        {"int 9", "int 10", "A+", "9 / 10 = 90%"},
        {"int 5", "int 10", "B", "5 / 10 = 50%"},
        {"int 1", "int 8", "B", "1 / 8 = 12%"},
        {"int 5", "int 8", "B+", "5 / 8 = 62%"},
        {"int 7", "int 8", "A+", "7 / 8 = 88%"},
        {"int 20", "int 20", "A+", "20 / 20 = 100%"},
        {"int 0", "int 10", "", ""},
        {"", "", "", ""},
        {"int 3", "", "", ""},
        {"int 12", "int 10", "", ""},
        {"int -3", "int 10", "", ""},
        {"int 7", "int -10", "", ""},
        {"float 7", "string 10", "B+", "7 / 10 = 70%"},
        {"string lots", "int 10", "", ""},
    };
    for (const ScoreCase& c : cases) {
        SCOPED_TRACE("N " + c.numerator + ", D " + c.denominator);
        GameWorld game;
        if (!c.numerator.empty()) game.run("store set N2024115 " + c.numerator);
        if (!c.denominator.empty()) game.run("store set D2024115 " + c.denominator);
        openCalendar(game);
        // November 2024 begins on a Friday: the 5th is row 1, column 2.
        const Shown s = shown(game, 1, 2);
        EXPECT_EQ(s.number, "5");
        EXPECT_EQ(s.color, kWhite);
        EXPECT_EQ(s.grade, c.grade);
        EXPECT_EQ(s.score, c.score);
        EXPECT_EQ(game.say("store get N2024115"),
                  "ok " + (c.numerator.empty() ? std::string("absent") : c.numerator))
            << "the calendar only reads";
    }
}

// A store from before the days table: 11 January and 1 November share their keys and
// neither has a row, so both days show the one score.
TEST(CalendarScores, ElevenJanuaryAndFirstNovemberShowTheSameScore) {
    GameWorld game({2024, 1, 2, 9, 0, 0, 2});
    game.run("store set N2024111 int 9");
    game.run("store set D2024111 int 10");
    openCalendar(game);
    // January 2024 begins on a Monday: the 11th is row 1, column 4.
    EXPECT_EQ(shown(game, 1, 4).score, "9 / 10 = 90%");
    step(game, 1, 10);
    EXPECT_EQ(game.value("text Calendar.MonthAndYear"), "November 2024");
    const Shown first = shown(game, 0, 5);
    EXPECT_EQ(first.number, "1");
    EXPECT_EQ(first.score, "9 / 10 = 90%");
    EXPECT_EQ(shown(game, 1, 6).score, "") << "9 November has keys of its own";
}

// Two days that share their keys, each with a row of the days table or only the keys, as
// a store from before the table holds them: a day with a row shows its row, and a day
// without one shows what its keys hold beyond the other day's row, so a new day is never
// shown on another date.
TEST(CalendarScores, DaysThatShareTheirKeysShowTheirOwnRows) {
    struct Case {
        const char* name;
        const char* january;   // the row of 11 January 2024, or nullptr for none
        const char* november;  // the row of 1 November 2024
        int right, asked;      // what the shared keys N2024111 and D2024111 hold
        const char* januaryScore;
        const char* novemberScore;
    };
    // A row's counts: all, then adding and taking away, then the seven ranges.
    const std::string tenNine = "10;9;10;9;0;0;10;9;0;0;0;0;0;0;0;0;0;0;0;0";
    const std::string fiveThree = "5;3;5;3;0;0;10;9;0;0;0;0;0;0;0;0;0;0;0;0";
    const Case cases[] = {
        {"both rows", tenNine.c_str(), fiveThree.c_str(), 12, 15, "9 / 10 = 90%", "3 / 5 = 60%"},
        {"only November's", nullptr, fiveThree.c_str(), 12, 15, "9 / 10 = 90%", "3 / 5 = 60%"},
        {"only January's", tenNine.c_str(), nullptr, 12, 15, "9 / 10 = 90%", "3 / 5 = 60%"},
        {"a new day alone", nullptr, fiveThree.c_str(), 3, 5, "", "3 / 5 = 60%"},
        {"no rows: the keys", nullptr, nullptr, 12, 15, "12 / 15 = 80%", "12 / 15 = 80%"},
        {"a damaged row: the keys", "lots", fiveThree.c_str(), 12, 15, "9 / 10 = 90%",
         "3 / 5 = 60%"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        GameWorld game({2024, 1, 2, 9, 0, 0, 2});
        std::vector<engine::RecordChange> rows;
        if (c.january) rows.push_back({"days", "2024-01-11", std::string(c.january)});
        if (c.november) rows.push_back({"days", "2024-11-01", std::string(c.november)});
        game.store().writeWithRecords({{"N2024111", engine::StoredValue{c.right}},
                                       {"D2024111", engine::StoredValue{c.asked}}},
                                      rows);
        openCalendar(game);
        // January 2024 begins on a Monday: the 11th is row 1, column 4.
        EXPECT_EQ(shown(game, 1, 4).score, c.januaryScore);
        step(game, 1, 10);
        EXPECT_EQ(shown(game, 0, 5).score, c.novemberScore) << "1 November";
    }
}

// Quizzes played on 11 January and on 1 November of one year show on their own days.
TEST(CalendarScores, QuizzesOnElevenJanuaryAndFirstNovemberShowOnTheirOwnDays) {
    GameWorld game({2024, 1, 11, 9, 0, 0, 4});
    game.run("frames 2");
    game.finishQuiz(9, 10);
    game.run("wait 5");
    game.run("clock 2024-11-01 09:00:00");
    game.run("load aa_Main Menu");
    game.run("frames 2");
    game.finishQuiz(3, 5);
    game.run("wait 5");
    EXPECT_EQ(game.value("store get N2024111"), "int 12") << "the keys hold both days";
    game.run("load aa_Main Menu");
    openCalendar(game);
    // November 2024 begins on a Friday.
    EXPECT_EQ(shown(game, 0, 5).score, "3 / 5 = 60%");
    step(game, -1, 10);
    EXPECT_EQ(game.value("text Calendar.MonthAndYear"), "January 2024");
    EXPECT_EQ(shown(game, 1, 4).score, "9 / 10 = 90%");
}

// Back from January 2024 is December 2023, whose keys have 202312 in the middle.
TEST(CalendarSteps, BackFromJanuaryIsDecemberOfTheYearBefore) {
    GameWorld game({2024, 1, 15, 9, 0, 0, 1});
    game.run("store set N2023125 int 3");
    game.run("store set D2023125 int 4");
    openCalendar(game);
    EXPECT_EQ(game.value("text Calendar.MonthAndYear"), "January 2024");
    EXPECT_EQ(game.value("get Calendar.theYearAndMonth"), "20241");
    step(game, -1);
    EXPECT_EQ(game.value("text Calendar.MonthAndYear"), "December 2023");
    EXPECT_EQ(game.value("get Calendar.theYearAndMonth"), "202312");
    // December 2023 begins on a Friday: the 5th is row 1, column 2.
    const Shown fifth = shown(game, 1, 2);
    EXPECT_EQ(fifth.grade, "A");
    EXPECT_EQ(fifth.score, "3 / 4 = 75%");
    step(game, 1, 2);
    EXPECT_EQ(game.value("text Calendar.MonthAndYear"), "February 2024");
}

// Today is gold in its own month only, and again after stepping away and back.
TEST(CalendarSteps, TodayIsGoldOnlyInItsMonth) {
    GameWorld game;  // 1 November 2024, a Friday
    game.run("store set N2024111 int 7");
    game.run("store set D2024111 int 10");
    openCalendar(game);
    EXPECT_EQ(game.value("shown LevelManager.trackRecordScreen"), "true")
        << "the menu's button opens the panel on the calendar";
    EXPECT_EQ(game.value("shown LevelManager.OverallResultsScreen"), "false");
    auto goldCells = [&] {
        std::vector<int> gold;
        for (int k = 0; k < 42; ++k)
            if (game.value("color " + cell(k / 7, k % 7)) == kGold) gold.push_back(k);
        return gold;
    };
    EXPECT_EQ(goldCells(), std::vector<int>{5});
    EXPECT_EQ(shown(game, 0, 5).score, "7 / 10 = 70%") << "today's score reads on gold";
    for (int direction : {1, -1}) {
        step(game, direction);
        EXPECT_EQ(goldCells(), std::vector<int>{}) << direction;
        step(game, -direction);
        EXPECT_EQ(goldCells(), std::vector<int>{5}) << direction;
    }
    step(game, 1, 12);
    EXPECT_EQ(game.value("text Calendar.MonthAndYear"), "November 2025");
    EXPECT_EQ(goldCells(), std::vector<int>{}) << "the same month of another year";
}

// The month is there in the very frame of the tap that opens the panel.
TEST(CalendarSteps, TheMonthIsShownInTheFrameOfTheTap) {
    GameWorld game;
    game.run("store set N2024111 int 7");
    game.run("store set D2024111 int 10");
    game.run("frames 1");
    game.run("press LevelManager.calendarScreen");  // the tap and its one frame
    EXPECT_EQ(game.value("text Calendar.MonthAndYear"), "November 2024");
    const Shown first = shown(game, 0, 5);
    EXPECT_EQ(first.number, "1");
    EXPECT_EQ(first.color, kGold);
    EXPECT_EQ(first.score, "7 / 10 = 70%");
}

// The words beside the month's arrows say what they do until one is used.
TEST(CalendarSteps, AStepBlanksTheArrowsWords) {
    GameWorld game;
    openCalendar(game);
    for (int i = 0; i < 4; ++i)
        EXPECT_NE(game.value("text Calendar.textTesting[" + std::to_string(i) + "]"), "") << i;
    step(game, 1);
    for (int i = 0; i < 4; ++i)
        EXPECT_EQ(game.value("text Calendar.textTesting[" + std::to_string(i) + "]"), "") << i;
}

// The month's name and the days' names follow the device's language.
TEST(CalendarLanguage, TheMonthIsNamedInTheDevicesLanguage) {
    struct Case {
        const char* language;
        const char* month;
        const char* sunday;
    };
    for (const Case& c :
         {Case{"fr_FR.UTF-8", "novembre 2024", "dim."}, Case{"de_DE.UTF-8", "November 2024", "So"},
          Case{"C", "November 2024", "Sun"}}) {
        SCOPED_TRACE(c.language);
        ::setenv("LANGUAGE", c.language, 1);
        GameWorld game;
        openCalendar(game);
        EXPECT_EQ(game.value("text Calendar.MonthAndYear"), c.month);
        EXPECT_EQ(game.value("text name:Weekday0"), c.sunday);
    }
    ::unsetenv("LANGUAGE");
}

// Through the real program: on 11 January 2024 the day's score, on gold, and
// back a month to December 2023.
TEST(CalendarProgram, TheRealProgramShowsTodaysScoreAndStepsBackAYear) {
    const auto out = testing_support::runDriver(
        "store set N2024111 int 7\nstore set D2024111 int 10\nframes 1\n"
        "press LevelManager.calendarScreen\nframes 1\n"
        "text Calendar.MonthAndYear\ntext Calendar.weeks[1]/4\ntext Calendar.weeks[1]/4/0/1\n"
        "text Calendar.weeks[1]/4/0/3\ncolor Calendar.weeks[1]/4\n"
        "press Calendar.SwitchMonth -1\ntext Calendar.MonthAndYear\n"
        "get Calendar.theYearAndMonth\nquit\n",
        {"--clock", "2024-01-11 10:00:00"});
    EXPECT_EQ(out.status, 0);
    const std::vector<std::string> want = {"ok",
                                           "ok",
                                           "ok",
                                           "ok",
                                           "ok",
                                           "ok January 2024",
                                           "ok 11",
                                           "ok B+",
                                           "ok 7 / 10 = 70%",
                                           std::string("ok ") + kGold,
                                           "ok",
                                           "ok December 2023",
                                           "ok 202312",
                                           "ok"};
    EXPECT_EQ(out.lines, want);
}

}  // namespace
