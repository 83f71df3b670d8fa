#include <benchmark/benchmark.h>

#include <cstdlib>
#include <memory>
#include <string>
#include <vector>

#include "OffscreenWindow.h"
#include "engine/Clock.h"
#include "engine/World.h"
#include "game/Registry.h"
#include "game/common/StoreKeys.h"
#include "game/results/Calendar.h"
#include "game/shell/LevelManager.h"
#include "scenes/BuildList.h"

// The progress calendar on the real main menu, with a score on every day of
// three years: the game's own work of a month step (42 cells from the store,
// the frame after it), and the same step drawn in the software renderer at
// 1600 x 1000 under SDL's offscreen driver, where every changed label is laid
// out again. Against a frame of 1/60 s.
namespace {

struct Panel {
    explicit Panel(bool withWindow) : world(scenes::buildList(), services()) {
        game::registerStatics(world);
        for (int year = 2023; year <= 2025; ++year)
            for (int month = 1; month <= 12; ++month)
                for (int day = 1; day <= engine::calendar::daysInMonth(year, month); ++day) {
                    const engine::DateTime date{.year = year, .month = month, .day = day};
                    store.setInt(keys::numeratorKey(date), day % 11);
                    store.setInt(keys::denominatorKey(date), 10);
                }
        if (withWindow && !window.open(world)) return;
        world.start(0);
        world.step();
        LevelManager* levels = world.findComponent<LevelManager>();
        levels->calendarScreen();
        levels->trackRecordFunction();
        world.step();
        world.step();
        calendar = world.findComponent<Calendar>();
    }
    engine::Services services() {
        game::resetStatics();
        engine::Services s;
        s.store = &store;
        s.clock = &clock;
        return s;
    }
    // A step back and forth through the three years, as a parent browses.
    void step() {
        calendar->SwitchMonth(forward ? 1 : -1);
        if (++steps % 35 == 0) forward = !forward;
        world.step();
    }
    void draw() { window.draw(world); }

    engine::MemoryStore store;
    engine::FixedClock clock{{2024, 6, 15, 10, 0, 0, 6}};
    engine::World world;
    OffscreenWindow window;
    Calendar* calendar = nullptr;
    int steps = 17;
    bool forward = true;
};

// A frame of the menu with the calendar open and nothing asked of it.
void BM_CalendarIdleFrame(benchmark::State& state) {
    Panel panel(false);
    for (auto _ : state) panel.world.step();
}

// A month step and the frame it comes in: the game's work.
void BM_CalendarMonthStep(benchmark::State& state) {
    Panel panel(false);
    for (auto _ : state) panel.step();
    state.counters["frame_budget_ms"] = 1000.0 / 60;
}

// A frame of the open calendar drawn, with nothing new to lay out.
void BM_CalendarIdleFrameDrawn(benchmark::State& state) {
    Panel panel(true);
    if (!panel.window) return state.SkipWithError("no window");
    panel.draw();
    for (auto _ : state) {
        panel.world.step();
        panel.draw();
    }
}

// A month step drawn: the new day numbers, grades and scores laid out.
void BM_CalendarMonthStepDrawn(benchmark::State& state) {
    Panel panel(true);
    if (!panel.window) return state.SkipWithError("no window");
    panel.draw();
    for (auto _ : state) {
        panel.step();
        panel.draw();
    }
    state.counters["frame_budget_ms"] = 1000.0 / 60;
}

}  // namespace

BENCHMARK(BM_CalendarIdleFrame)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_CalendarMonthStep)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_CalendarIdleFrameDrawn)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_CalendarMonthStepDrawn)->Unit(benchmark::kMillisecond);
