// What a driver command costs: a reference path grows in cost with its length, not its
// length squared.
#include <benchmark/benchmark.h>

#include <sstream>
#include <string>

#include "engine/World.h"
#include "game/Registry.h"
#include "platform/headless/Driver.h"
#include "platform/os/SystemClock.h"
#include "scenes/BuildList.h"

namespace {

void BM_DriverDeepPath(benchmark::State& state) {
    engine::RecordingPlatform device;
    platform::SettableClock clock;
    engine::Services services;
    services.platform = &device;
    services.clock = &clock;
    engine::World world(scenes::buildList(), services);
    game::registerStatics(world);
    world.start(0);
    platform::Driver driver(world, clock, device, {});
    // One command with a path of n steps, so n = 3 gives "text name:Canvas/0/0/0". It is built
    // outside the timed loop.
    std::string line = "text name:Canvas";
    for (std::int64_t i = 0; i < state.range(0); ++i) line += "/0";
    line += "\n";
    for (auto _ : state) {
        // A fresh stream each round, because the driver reads its input to the end.
        std::istringstream in(line);
        std::ostringstream out;
        driver.run(in, out);
        benchmark::DoNotOptimize(out.str());
    }
    // Gives the path length to the curve fitting that Complexity() asks for; cost growing with the
    // square would show there as N^2.
    state.SetComplexityN(state.range(0));
}
BENCHMARK(BM_DriverDeepPath)->Range(1 << 10, 1 << 20)->Complexity();

}  // namespace
