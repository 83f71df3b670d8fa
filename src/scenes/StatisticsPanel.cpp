#include "scenes/StatisticsPanel.h"

#include <array>
#include <string>
#include <string_view>

#include "game/results/Calendar.h"
#include "game/shell/LevelManager.h"
#include "scenes/Common.h"

namespace scenes {

namespace {

constexpr engine::Vec2 kCardSize{1560, 914};  // the shape of panel_wide, nearly the whole screen
constexpr engine::Vec2 kPageAt{0, -50};
constexpr engine::Vec2 kPageSize{1500, 760};
constexpr engine::Vec2 kTab{120, 120};
constexpr engine::Vec2 kCalendarTabAt{-680, 380};
constexpr engine::Vec2 kResultsTabAt{-530, 380};

// The calendar page, relative to its centre: the month and its arrows, the
// names of the days, and a row of seven cells every kPitch below them.
constexpr float kMonthY = 312;
constexpr float kWeekdaysY = 245;
constexpr float kGridTop = 170;  // the centre of the first row
constexpr engine::Vec2 kCell{200, 88};
constexpr engine::Vec2 kPitch{214, 95};

// A shadow is a copy of its label, a little down and to the right, in ink
// that lets the cell show through.
constexpr engine::Vec2 kShadowOffset{2, -2};
constexpr engine::Color kShadow{0.17f, 0.18f, 0.26f, 0.25f};

// The short names of the days from Sunday, in the languages whose month
// names the clock knows; English for any other.
std::array<const char*, 7> weekdayNames(std::string_view language) {
    if (language == "fr") return {"dim.", "lun.", "mar.", "mer.", "jeu.", "ven.", "sam."};
    if (language == "de") return {"So", "Mo", "Di", "Mi", "Do", "Fr", "Sa"};
    if (language == "es") return {"dom", "lun", "mar", "mié", "jue", "vie", "sáb"};
    if (language == "it") return {"dom", "lun", "mar", "mer", "gio", "ven", "sab"};
    if (language == "pt") return {"dom", "seg", "ter", "qua", "qui", "sex", "sáb"};
    if (language == "nl") return {"zo", "ma", "di", "wo", "do", "vr", "za"};
    return {"Sun", "Mon", "Tue", "Wed", "Thu", "Fri", "Sat"};
}

struct Shadowed {
    engine::Text& shadow;
    engine::Text& face;
};

// A label and its shadow just below it, under `parent`: the shadow first.
Shadowed shadowed(engine::World& w, engine::GameObject& parent, const std::string& name,
                  const std::string& words, float size, engine::Vec2 at, engine::Vec2 box,
                  bool bold) {
    engine::Text& shadow = label(w, parent, name + "Shadow", words, size,
                                 {at.x + kShadowOffset.x, at.y + kShadowOffset.y}, box);
    shadow.color = kShadow;
    shadow.bold = bold;
    engine::Text& face = label(w, parent, name, words, size, at, box);
    face.bold = bold;
    return {shadow, face};
}

// One day of the grid: the cell's picture, tinted by the calendar; its
// first child is the day's number, whose four children are the grade and
// the score, each with its shadow.
void addCell(engine::World& w, engine::GameObject& row, int column) {
    const float x = (static_cast<float>(column) - 3) * kPitch.x;
    engine::GameObject& cell = element(w, row, "Day" + std::to_string(column), {x, 0}, kCell);
    cell.addComponent<engine::Image>().sprite.asset = art::ui("calendar_cell");
    constexpr engine::Vec2 kNumberAt{-56, 18};
    engine::Text& number =
        label(w, cell, "DayNumber", "", engine::textSize::small, kNumberAt, {70, 44});
    number.align = engine::TextAlign::Left;
    engine::GameObject& scores = number.gameObject();
    // The grade on the day number's line, the score below across the cell.
    auto from = [&](engine::Vec2 inCell) {
        return engine::Vec2{inCell.x - kNumberAt.x, inCell.y - kNumberAt.y};
    };
    shadowed(w, scores, "Grade", "", 40, from({48, 18}), {84, 48}, true);
    // Narrower than the cell, so that its ends stay clear of the cell's rounded corners.
    shadowed(w, scores, "Score", "", 30, from({0, -20}), {164, 40}, false);
}

void addCalendarPage(engine::World& w, engine::GameObject& page) {
    Calendar& calendar = page.addComponent<Calendar>();
    const std::string language = w.clock().language();

    engine::Text& month =
        label(w, page, "MonthAndYear", "", engine::textSize::large, {0, kMonthY}, {620, 96});
    month.bold = true;
    calendar.MonthAndYear = &month;
    engine::GameObject& earlier =
        button(w, page, "EarlierMonth", art::ui("arrow_left"), {-420, kMonthY}, {112, 112})
            .gameObject();
    earlier.getComponent<engine::Button>()->bind(calendar, &Calendar::SwitchMonth, -1);
    engine::GameObject& later =
        button(w, page, "LaterMonth", art::ui("arrow_right"), {420, kMonthY}, {112, 112})
            .gameObject();
    later.getComponent<engine::Button>()->bind(calendar, &Calendar::SwitchMonth, 1);
    // What the arrows do, until a grown-up has used one.
    const struct {
        const char* name;
        const char* words;
        float x;
    } kHints[] = {{"EarlierWords", "Earlier", -580}, {"LaterWords", "Later", 580}};
    std::size_t hint = 0;
    for (const auto& h : kHints) {
        const Shadowed words = shadowed(w, page, h.name, h.words, engine::textSize::small,
                                        {h.x, kMonthY}, {180, 50}, false);
        calendar.textTesting[hint++] = &words.shadow;
        calendar.textTesting[hint++] = &words.face;
    }

    const std::array<const char*, 7> names = weekdayNames(language);
    for (int c = 0; c < 7; ++c)
        label(w, page, std::string("Weekday") + std::to_string(c),
              names[static_cast<std::size_t>(c)], engine::textSize::small,
              {(static_cast<float>(c) - 3) * kPitch.x, kWeekdaysY}, {kCell.x, 44})
            .bold = true;

    for (int r = 0; r < 6; ++r) {
        engine::GameObject& row =
            element(w, page, "Week" + std::to_string(r),
                    {0, kGridTop - kPitch.y * static_cast<float>(r)}, {kPitch.x * 7, kCell.y});
        for (int c = 0; c < 7; ++c) addCell(w, row, c);
        calendar.weeks[static_cast<std::size_t>(r)] = &row;
    }
}

// One line of the overall results: its words on the left, its number on the right.
engine::Text& resultLine(engine::World& w, engine::GameObject& page, const std::string& name,
                         const char* words, float y) {
    engine::Text& what =
        label(w, page, name + "Words", words, engine::textSize::body, {-120, y}, {620, 90});
    what.align = engine::TextAlign::Left;
    engine::Text& value = label(w, page, name, "0", engine::textSize::large, {420, y}, {420, 100});
    value.align = engine::TextAlign::Right;
    value.bold = true;
    return value;
}

void addOverallResultsPage(engine::World& w, engine::GameObject& page, LevelManager& levels) {
    picture(w, page, "OverallTrophy", art::ui("trophy"), {-570, 120}, {220, 220});
    levels.totalCorrectText = &resultLine(w, page, "TotalCorrect", "Right at the first try", 230);
    levels.totalQuestionsText = &resultLine(w, page, "TotalQuestions", "Sums asked", 110);
    levels.totalPercentagesText = &resultLine(w, page, "TotalPercentage", "Score", -10);
    wordButton(w, page, "ReportCardButton", art::ui("button_purple"), "Report card", {-250, -230},
               kBigButton, engine::textSize::body)
        .bind(levels, &LevelManager::reportCard);
    wordButton(w, page, "TablesButton", art::ui("button_orange"), "Tables", {250, -230}, kBigButton,
               engine::textSize::body)
        .bind(levels, &LevelManager::tableSelection);
}

// A dot under the page button of the page on show, so that the page shown
// does not rest on the buttons' colours.
void markTab(engine::World& w, engine::GameObject& page, const std::string& name,
             engine::Vec2 tab) {
    picture(w, page, name, art::ui("dot_solid"),
            {tab.x - kPageAt.x, tab.y - kTab.y / 2 - 22 - kPageAt.y}, {36, 36});
}

// A page button on the panel's top edge, hidden until the panel opens.
engine::GameObject& pageButton(engine::World& w, engine::GameObject& frame, const std::string& name,
                               const char* tile, const char* icon, engine::Vec2 at,
                               LevelManager& levels, void (LevelManager::*operation)()) {
    engine::Button& b = button(w, frame, name + "Tile", art::ui(tile), at, kTab);
    picture(w, b.gameObject(), name + "Icon", art::ui(icon), {0, 4}, {88, 88});
    b.bind(levels, operation);
    b.gameObject().setActive(false);
    return b.gameObject();
}

}  // namespace

void addStatistics(engine::World& w, engine::GameObject& canvas, LevelManager& levels) {
    engine::GameObject& frame =
        panel(w, canvas, "StatisticsPanel", art::ui("panel_wide"), kCardSize, "My progress");
    levels.calandarScreen = &frame;
    panelClose(w, frame, "StatisticsClose", {700, 385})
        .bind(levels, &LevelManager::closeStatsScreens);

    engine::GameObject& trackPage = element(w, frame, "TrackRecordPage", kPageAt, kPageSize);
    addCalendarPage(w, trackPage);
    markTab(w, trackPage, "TrackRecordMark", kCalendarTabAt);
    trackPage.setActive(false);
    levels.trackRecordScreen = &trackPage;

    engine::GameObject& overallPage = element(w, frame, "OverallResultsPage", kPageAt, kPageSize);
    addOverallResultsPage(w, overallPage, levels);
    markTab(w, overallPage, "OverallResultsMark", kResultsTabAt);
    overallPage.setActive(false);
    levels.OverallResultsScreen = &overallPage;

    levels.trackRecordButton =
        &pageButton(w, frame, "TrackRecord", "tile_blue", "calendar", kCalendarTabAt, levels,
                    &LevelManager::trackRecordFunction);
    levels.overResultsButton =
        &pageButton(w, frame, "OverallResults", "tile_green", "trophy", kResultsTabAt, levels,
                    &LevelManager::overallResultsFunction);
}

}  // namespace scenes
