#include <SDL.h>

#include <chrono>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <memory>
#include <optional>
#include <random>
#include <sstream>
#include <string>
#include <string_view>

#include "engine/World.h"
#include "platform/headless/Driver.h"
#include "platform/os/SystemClock.h"
#include "platform/sdl/AssetLocator.h"
#include "platform/sdl/DocumentsExporter.h"
#include "platform/sdl/DriverView.h"
#include "platform/sdl/EventPump.h"
#include "platform/sdl/FrameLoop.h"
#include "platform/sdl/MixerAudio.h"
#include "platform/sdl/ProgressFolder.h"
#include "platform/sdl/SceneRenderer.h"
#include "platform/sdl/SdlPlatform.h"
#include "platform/sdl/SdlWindow.h"
#include "platform/sdl/StartupProblem.h"
#include "platform/sdl/UnsavedStore.h"
#include "platform/sqlite/ProfileShelf.h"
#include "platform/sqlite/ProgressLock.h"
#include "platform/sqlite/SqliteStore.h"
#include "scenes/GameWiring.h"

#if defined(__linux__)
#include <unistd.h>

#include <ctime>
#endif

namespace {

const auto kMainEntered = std::chrono::steady_clock::now();

// Seeds the game's generator afresh for every launch, from the clock and the system's
// entropy, so that every game asks other sums.
std::uint64_t freshSeed() {
    std::uint64_t seed =
        static_cast<std::uint64_t>(std::chrono::system_clock::now().time_since_epoch().count());
    try {
        std::random_device entropy;
        seed ^= (static_cast<std::uint64_t>(entropy()) << 32) ^ entropy();
    } catch (...) {
        // The clock alone still differs from launch to launch.
    }
    return seed;
}

struct Options {
    bool drive = false;
    bool window = false;
    bool timings = false;
    std::string store;
    // Where the grown-ups' corner saves its files; the documents folder when empty.
    std::string exportDir;
    std::optional<engine::DateTime> clock;
    std::optional<std::uint64_t> seed;
    engine::PlatformKind platform = engine::PlatformKind::Other;
    int width = 0;
    int height = 0;
};

void usage() {
    std::fprintf(
        stderr,
        "usage: sumstars [--store PATH|:memory:] [--size WxH] [--seed N] [--timings]\n"
        "                [--export-dir DIR]\n"
        "       sumstars --drive [--store PATH|:memory:] [--clock \"YYYY-MM-DD HH:MM:SS\"]\n"
        "                [--seed N] [--platform ios|android|other] [--window] [--size WxH]\n"
        "                [--export-dir DIR]\n"
        "exit codes: 0 played, 1 failed, 2 command line not understood, 3 no screen,\n"
        "            4 no pictures and sounds, 5 no font, 6 played but nowhere to save progress,\n"
        "            7 another copy of the game has this progress open\n");
}

bool parseSize(std::string_view v, Options& o) {
    const std::string s(v);
    int w = 0;
    int h = 0;
    char x = 0;
    char extra = 0;
    if (std::sscanf(s.c_str(), "%d%c%d%c", &w, &x, &h, &extra) != 3 || x != 'x') return false;
    if (w < 160 || h < 100 || w > 16384 || h > 16384) return false;
    o.width = w;
    o.height = h;
    return true;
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
        } else if (a == "--size") {
            if (!value(v) || !parseSize(v, o)) return false;
        } else if (a == "--store") {
            if (!value(v)) return false;
            o.store = std::string(v);
        } else if (a == "--export-dir") {
            if (!value(v) || v.empty()) return false;
            o.exportDir = std::string(v);
        } else if (a == "--clock") {
            engine::DateTime t;
            if (!value(v) || !engine::calendar::parse(v, t)) return false;
            o.clock = t;
        } else if (a == "--seed") {
            if (!value(v)) return false;
            o.seed = engine::parseSeed(v);
            if (!o.seed) return false;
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

void echoToStderr(engine::Log& log) {
    log.setEcho([](std::string_view line) {
        std::fprintf(stderr, "sumstars: %.*s\n", static_cast<int>(line.size()), line.data());
    });
}

// Milliseconds since the kernel started this process (its start time has a
// resolution of one clock tick), or since main() where that is not known.
double msSinceProcessStart() {
#if defined(__linux__)
    std::ifstream stat("/proc/self/stat");
    std::string text((std::istreambuf_iterator<char>(stat)), std::istreambuf_iterator<char>());
    const auto close = text.rfind(')');
    if (close != std::string::npos) {
        std::istringstream fields(text.substr(close + 2));
        std::string field;
        // Field 22 is the start time; fields 1 and 2 (pid, name) came before the ')'.
        for (int i = 3; i <= 22 && fields >> field; ++i) {
        }
        timespec boot{};
        const long ticks = sysconf(_SC_CLK_TCK);
        if (!field.empty() && ticks > 0 && clock_gettime(CLOCK_BOOTTIME, &boot) == 0) {
            const double started = std::stod(field) / static_cast<double>(ticks);
            const double nowSeconds = static_cast<double>(boot.tv_sec) + boot.tv_nsec / 1e9;
            return (nowSeconds - started) * 1000.0;
        }
    }
#endif
    return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() -
                                                     kMainEntered)
        .count();
}

std::string noLockLine(const platform::ProgressLock& lock) {
    return "no lock on the progress (" + lock.problem() +
           "); a second copy of the game on it would not be noticed";
}

int drive(const Options& o) {
    engine::Log bootLog;
    // Before any store file is opened, so that a driver beside a running game touches none.
    const platform::ProgressLock lock = platform::ProgressLock::take(o.store);
    if (lock.heldElsewhere()) {
        std::fprintf(stderr,
                     "sumstars: the progress at %s is open in another copy of the game; the "
                     "driver leaves it alone and stops\n",
                     o.store.c_str());
        return static_cast<int>(platform::ExitCode::AlreadyOpen);
    }
    if (!lock.problem().empty()) bootLog.write(noLockLine(lock));
    platform::ProfileShelf children(o.store.empty() ? ":memory:" : o.store, bootLog);
    platform::SettableClock clock;
    if (o.clock) clock.set(*o.clock);
    engine::RecordingPlatform device;
    device.setKind(o.platform);
    scenes::HostServices host;
    host.store = children.chosenStore();
    host.profiles = &children;
    host.rateStore = &children.ratePromptStore();
    host.clock = &clock;
    host.platform = &device;
    // The driver's files stay in memory unless a folder is named for them.
    platform::DocumentsExporter exporter(o.exportDir, bootLog);
    if (!o.exportDir.empty()) host.exporter = &exporter;
    scenes::WiredGame game(host);
    engine::World& world = game.world();
    for (auto& line : bootLog.takeRecent()) world.log().write(line);
    children.setLog(world.log());
    exporter.setLog(world.log());
    world.random().seed(o.seed ? *o.seed : freshSeed());

    // Only a driver with a window starts SDL's video.
    const platform::AssetLocator assets = platform::AssetLocator::fromEnvironment();
    std::unique_ptr<platform::SdlWindow> window;
    std::unique_ptr<platform::SceneRenderer> renderer;
    std::unique_ptr<platform::EventPump> pump;
    std::unique_ptr<platform::DriverView> view;
    if (o.window) {
        platform::WindowOptions wo;
        wo.width = o.width > 0 ? o.width : 1600;
        wo.height = o.height > 0 ? o.height : 1000;
        window = platform::SdlWindow::open(wo, world.log());
        if (!window) {
            for (auto& line : world.log().takeRecent())
                std::fprintf(stderr, "sumstars: %s\n", line.c_str());
            return 1;
        }
        renderer =
            std::make_unique<platform::SceneRenderer>(window->renderer(), assets, world.log());
        pump = std::make_unique<platform::EventPump>(*window);
        view = std::make_unique<platform::DriverView>(world, *window, *renderer, *pump);
        world.setScreenSize(window->pixelSize().x, window->pixelSize().y);
    }
    world.start(0);
    platform::Driver driver(world, clock, device, view ? view->hooks() : platform::DriverWindow{});
    driver.run(std::cin, std::cout);
    // Close while the world's log can still hear about it.
    children.close();
    children.setLog(bootLog);
    exporter.setLog(bootLog);
    return 0;
}

double msSinceMain() {
    return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() -
                                                     kMainEntered)
        .count();
}

int play(const Options& o) {
    // Milliseconds after main() at which each stage of start-up ended, for --timings.
    struct {
        double window = 0, sound = 0, scene = 0;
    } stages;
    engine::Log bootLog;
    echoToStderr(bootLog);
    const platform::AssetLocator assets = platform::AssetLocator::fromEnvironment();

    platform::SdlPlatform device(bootLog);
    platform::WindowOptions wo;
    wo.width = o.width;
    wo.height = o.height;
    // Phones and tablets show the game on the whole screen.
    wo.fullscreen = device.kind() != engine::PlatformKind::Other;
    wo.iconFile = assets.find("ui/mascot.svg");
    wo.needsScreen = true;
    platform::StartupProblem problem;
    auto window = platform::SdlWindow::open(wo, bootLog, &problem);
    if (!window) return static_cast<int>(problem ? problem.code : platform::ExitCode::Failed);
    if ((problem = platform::checkInstalledFiles(assets))) {
        platform::tellStartupProblem(problem, window->window());
        return static_cast<int>(problem.code);
    }
    stages.window = msSinceMain();

    // With nowhere to save, progress lives until the game closes, and a grown-up is told.
    const std::string folder = o.store.empty() ? platform::progressFolder(bootLog) : "";
    const bool nowhereToSave = o.store.empty() && folder.empty();
    const std::string storePath = !o.store.empty() ? o.store
                                  : nowhereToSave  ? ":memory:"
                                                   : folder + "progress.db";
    // Held until the game closes; a second copy says so and touches no file.
    const platform::ProgressLock lock = platform::ProgressLock::take(storePath);
    if (lock.heldElsewhere()) {
        platform::tellStartupProblem(platform::gameAlreadyOpen(), window->window());
        return static_cast<int>(platform::ExitCode::AlreadyOpen);
    }
    if (!lock.problem().empty()) bootLog.write(noLockLine(lock));
    platform::ProfileShelf children(storePath, bootLog);
    platform::UnsavedStore unsaved(*children.chosenStore());
    platform::SystemClock clock;
    auto audio = platform::MixerAudio::open(assets, bootLog);
    stages.sound = msSinceMain();
    scenes::HostServices host;
    // With nowhere to save, one child plays this run: a list could not be kept either.
    host.store = nowhereToSave ? &unsaved : children.chosenStore();
    host.profiles = nowhereToSave ? nullptr : &children;
    host.rateStore = &children.ratePromptStore();
    host.clock = &clock;
    host.platform = &device;
    host.audio = audio.get();
    platform::DocumentsExporter exporter(
        o.exportDir.empty() ? platform::DocumentsExporter::documentsFolder() : o.exportDir,
        bootLog);
    host.exporter = &exporter;
    {
        scenes::WiredGame game(host);
        engine::World& world = game.world();
        echoToStderr(world.log());
        children.setLog(world.log());
        exporter.setLog(world.log());
        world.random().seed(o.seed ? *o.seed : freshSeed());
        platform::SceneRenderer renderer(window->renderer(), assets, world.log(), true);
        platform::EventPump pump(*window);
        world.setScreenSize(window->pixelSize().x, window->pixelSize().y);
        world.start(game.firstScene());
        stages.scene = msSinceMain();

        platform::FrameLoop loop(world, *window, renderer, pump);
        if (o.timings) {
            loop.run(1.0, [&] {
                const double sinceMain = msSinceMain();
                const SDL_Point px = window->pixelSize();
                std::printf(
                    "first frame: %.1f ms after the process started (%.1f ms after main), "
                    "%s renderer, %dx%d pixels\n",
                    msSinceProcessStart(), sinceMain, window->rendererName().c_str(), px.x, px.y);
                std::printf(
                    "start-up: window %.1f ms, store and sound %.1f ms, scene %.1f ms, "
                    "first picture %.1f ms\n",
                    stages.window, stages.sound - stages.window, stages.scene - stages.sound,
                    sinceMain - stages.scene);
                std::fflush(stdout);
            });
            std::printf("one second: %llu frames run, %llu drawn\n",
                        static_cast<unsigned long long>(loop.steps()),
                        static_cast<unsigned long long>(loop.framesDrawn()));
        } else {
            loop.run();
        }
        children.close();
        children.setLog(bootLog);
        exporter.setLog(bootLog);
    }
    return static_cast<int>(nowhereToSave ? platform::ExitCode::NothingSaved
                                          : platform::ExitCode::Played);
}

}  // namespace

int main(int argc, char** argv) {
    Options o;
    if (!parseArgs(argc, argv, o)) {
        usage();
        return static_cast<int>(platform::ExitCode::BadCommandLine);
    }
    const int status = o.drive ? drive(o) : play(o);
    SDL_Quit();
    return status;
}
