#include <cstdio>
#include <cstring>
#include <iostream>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "engine/World.h"
#include "game/Registry.h"
#include "platform/headless/Driver.h"
#include "platform/os/SystemClock.h"
#include "platform/sqlite/SqliteStore.h"
#include "scenes/BuildList.h"

namespace {

struct Options {
    bool drive = false;
    bool window = false;
    bool timings = false;
    std::string store;
    std::optional<engine::DateTime> clock;
    std::optional<long long> seed;
    engine::PlatformKind platform = engine::PlatformKind::Other;
};

void usage() {
    std::fprintf(stderr,
                 "usage: sumstars [--store PATH|:memory:] [--timings]\n"
                 "       sumstars --drive [--store PATH|:memory:] [--clock \"YYYY-MM-DD HH:MM:SS\"]\n"
                 "                [--seed N] [--platform ios|android|other] [--window]\n");
}

bool parseArgs(int argc, char** argv, Options& o) {
    for (int i = 1; i < argc; ++i) {
        std::string_view a = argv[i];
        auto value = [&](std::string_view& out) {
            if (i + 1 >= argc) return false;
            out = argv[++i];
            return true;
        };
        std::string_view v;
        if (a == "--drive") {
            o.drive = true;
        } else if (a == "--window") {
            o.window = true;
        } else if (a == "--timings") {
            o.timings = true;
        } else if (a == "--store") {
            if (!value(v)) return false;
            o.store = std::string(v);
        } else if (a == "--clock") {
            engine::DateTime t;
            if (!value(v) || !engine::calendar::parse(v, t)) return false;
            o.clock = t;
        } else if (a == "--seed") {
            if (!value(v)) return false;
            char* end = nullptr;
            const std::string s(v);
            long long n = std::strtoll(s.c_str(), &end, 10);
            if (s.empty() || *end) return false;
            o.seed = n;
        } else if (a == "--platform") {
            if (!value(v)) return false;
            if (v == "ios") o.platform = engine::PlatformKind::IOS;
            else if (v == "android") o.platform = engine::PlatformKind::Android;
            else if (v == "other") o.platform = engine::PlatformKind::Other;
            else return false;
        } else if (a == "--help" || a == "-h") {
            usage();
            std::exit(0);
        } else {
            return false;
        }
    }
    return true;
}

int drive(const Options& o) {
    engine::Log bootLog;
    auto store = platform::SqliteStore::open(o.store.empty() ? ":memory:" : o.store, bootLog);
    platform::SettableClock clock;
    if (o.clock) clock.set(*o.clock);
    engine::RecordingPlatform device;
    device.setKind(o.platform);
    engine::Services services;
    services.store = store.get();
    services.clock = &clock;
    services.platform = &device;
    engine::World world(scenes::buildList(), services);
    for (auto& line : bootLog.takeRecent()) world.log().write(line);
    store->setLog(world.log());
    game::registerStatics(world);
    if (o.seed) world.random().Seed(static_cast<std::uint64_t>(*o.seed));
    world.start(0);
    if (o.window) {
        std::fprintf(stderr, "sumstars: this build has no window\n");
        return 2;
    }
    platform::Driver driver(world, clock, device);
    driver.run(std::cin, std::cout);
    // Close while the world's log can still hear about it.
    store->close();
    store->setLog(bootLog);
    return 0;
}

}  // namespace

int main(int argc, char** argv) {
    Options o;
    if (!parseArgs(argc, argv, o)) {
        usage();
        return 2;
    }
    if (o.drive) return drive(o);
    std::fprintf(stderr, "sumstars: this build has no window; use --drive\n");
    return 2;
}
