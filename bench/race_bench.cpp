// One frame of the race's own logic (its components, triggers, routines and
// timers, without drawing), over whole races in which a child answers a sum
// right every three and a half seconds: the median and the worst frame of
// each race, against 1% of a 60 Hz frame (167 us).
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <vector>

#include "engine/World.h"
#include "game/Registry.h"
#include "game/race/CompetitionManager.h"
#include "platform/os/SystemClock.h"
#include "scenes/BuildList.h"

namespace {

void BM_RaceFrame(benchmark::State& state) {
    std::vector<double> frames;
    double worst = 0;
    for (auto _ : state) {
        state.PauseTiming();
        engine::MemoryStore store;
        platform::SettableClock clock;
        engine::RecordingPlatform device;
        engine::Services services;
        services.store = &store;
        services.clock = &clock;
        services.platform = &device;
        game::resetStatics();
        engine::World world(scenes::buildList(), services);
        game::registerStatics(world);
        world.random().seed(11);
        world.start(5);
        world.step();
        state.ResumeTiming();

        // A race of at most ten minutes of game time, to its panel.
        constexpr int kAnswerEvery = 210;  // frames: 3.5 s
        // The race takes no answer in a sum's first quarter second: the first comes at 0.5 s.
        constexpr int kFirstAnswer = 30;
        for (int f = 0; f < 36000 && world.timeScale() > 0; ++f) {
            if (f >= kFirstAnswer && (f - kFirstAnswer) % kAnswerEvery == 0)
                if (auto* race = world.findComponent<CompetitionManager>()) {
                    using Answer = void (CompetitionManager::*)();
                    constexpr Answer kAnswers[] = {
                        &CompetitionManager::answer_one, &CompetitionManager::answer_two,
                        &CompetitionManager::answer_three, &CompetitionManager::answer_four};
                    (race->*kAnswers[race->ansInRandomBox & 3])();
                }
            const auto start = std::chrono::steady_clock::now();
            world.step();
            const double us =
                std::chrono::duration<double, std::micro>(std::chrono::steady_clock::now() - start)
                    .count();
            frames.push_back(us);
            worst = std::max(worst, us);
        }
    }
    std::sort(frames.begin(), frames.end());
    state.counters["frames"] = static_cast<double>(frames.size());
    state.counters["median_us"] = frames.empty() ? 0 : frames[frames.size() / 2];
    state.counters["p99_us"] = frames.empty() ? 0 : frames[frames.size() * 99 / 100];
    state.counters["worst_us"] = worst;
}
BENCHMARK(BM_RaceFrame)->Unit(benchmark::kMillisecond)->Iterations(5);

}  // namespace
