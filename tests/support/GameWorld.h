#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/World.h"
#include "platform/headless/Driver.h"
#include "platform/houseads/HouseAdService.h"
#include "platform/os/SystemClock.h"
#include "platform/rateprompt/InGameRatePrompt.h"

namespace testing_support {

// The game's real scenes in a headless world, with the services the program
// wires in: the house-ad service and the in-game rate prompt with its own
// store. Played through the driver's commands. The main menu also holds the
// star counter, the bonus-star panel and the ad components, as the game's
// menu does. It starts like the game: build index 0 loaded, no frame run.
class GameWorld final {
public:
    explicit GameWorld(engine::DateTime start = {2024, 11, 1, 10, 0, 0, 5},
                       engine::PlatformKind kind = engine::PlatformKind::Other);
    GameWorld(const GameWorld&) = delete;
    GameWorld& operator=(const GameWorld&) = delete;

    std::string say(std::string_view command);
    // The value of an `ok VALUE` answer; any other answer fails the test.
    std::string value(std::string_view command);
    // A command that must answer `ok`.
    void run(std::string_view command);
    std::vector<std::string> log();
    std::vector<std::string> sounds();

    // Sets the quiz counters as a finished quiz leaves them and opens the results.
    void finishQuiz(int passed, int asked);

    engine::World& world() { return world_; }
    engine::MemoryStore& store() { return store_; }
    engine::MemoryStore& rateStore() { return rateStore_; }
    engine::RecordingPlatform& platform() { return platform_; }
    platform::SettableClock& clock() { return clock_; }
    platform::HouseAdService& ads() { return ads_; }
    platform::InGameRatePrompt& ratePrompt() { return ratePrompt_; }

private:
    engine::MemoryStore store_;
    engine::MemoryStore rateStore_;
    platform::SettableClock clock_;
    engine::RecordingPlatform platform_;
    platform::HouseAdService ads_;
    platform::InGameRatePrompt ratePrompt_;
    engine::World world_;
    platform::Driver driver_;
};

// The scene list of the game, with the star and ad parts on the main menu
// for as long as the menu's own builder does not place them.
engine::SceneList sceneListWithMenuParts();

// Puts the class-wide fields of the results, stars and ads back to their
// values at program start, with the quiz's and the shell's.
void resetAllGameStatics();

}  // namespace testing_support
