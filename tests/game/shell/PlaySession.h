#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/World.h"
#include "platform/headless/Driver.h"
#include "platform/os/SystemClock.h"

namespace testing_support {

// The game's real scenes in a headless world in this process, played through
// the driver's own commands. It starts as the game does: build index 0
// loaded, its creation steps done, no frame run yet. The game's class-wide
// fields are reset first, as a fresh run of the program would have them.
class PlaySession final {
public:
    // The audio device is a silent one unless a test brings its own.
    explicit PlaySession(engine::AudioDevice* audio = nullptr);
    PlaySession(const PlaySession&) = delete;
    PlaySession& operator=(const PlaySession&) = delete;

    // The answer line to one command.
    std::string say(std::string_view command);
    // The value of an `ok VALUE` answer; any other answer fails the test.
    std::string value(std::string_view command);
    // Runs a command that must answer `ok`.
    void run(std::string_view command);
    // The sound names played since the last call.
    std::vector<std::string> sounds();

    engine::World& world() { return world_; }
    engine::MemoryStore& store() { return store_; }
    engine::RecordingPlatform& platform() { return platform_; }

private:
    engine::MemoryStore store_;
    platform::SettableClock clock_;
    engine::RecordingPlatform platform_;
    engine::World world_;
    platform::Driver driver_;
};

// Puts the game's class-wide fields back to their values at program start.
void resetGameStatics();

}  // namespace testing_support
