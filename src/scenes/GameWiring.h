#pragma once

#include <optional>

#include "engine/Scene.h"
#include "engine/World.h"
#include "game/services/HouseAdService.h"
#include "game/services/InGameRatePrompt.h"
#include "game/services/Profiles.h"

namespace scenes {

// The services of the machine the game runs on, as its host brings them: the
// desktop, the browser and the tests. Any left empty gets the world's stand-in.
struct HostServices {
    // The chosen child's progress.
    engine::ProgressStore* store = nullptr;
    // The children of this device; one child who keeps no list when none.
    game::Profiles* profiles = nullptr;
    // Where the rate prompt keeps its state, beside the chosen child's progress and
    // never in it; a store in memory when none.
    engine::ProgressStore* rateStore = nullptr;
    engine::LocalClock* clock = nullptr;
    engine::Platform* platform = nullptr;
    engine::AudioDevice* audio = nullptr;
    engine::Exporter* exporter = nullptr;
    // A test's own ad service or rate prompt, in place of the game's.
    engine::AdService* ads = nullptr;
    engine::RatePrompt* ratePrompt = nullptr;
};

// The game wired once for every host: its house ads and its in-game rate prompt in
// the game's art, over the host's services; the world they serve, with the game's
// scenes; the class-wide fields and the house ads' switches registered for the driver.
// The host seeds the world's generator, sizes its screen and starts it.
class WiredGame final {
public:
    explicit WiredGame(const HostServices& host, std::optional<engine::SceneList> scenes = {});
    WiredGame(const WiredGame&) = delete;
    WiredGame& operator=(const WiredGame&) = delete;

    engine::World& world() { return world_; }
    game::HouseAdService& ads() { return ads_; }
    game::InGameRatePrompt& ratePrompt() { return ratePrompt_; }
    // The scene a game opens on: the child picker when two children or more play
    // here, so that each starts by finding their own monster; else the menu.
    int firstScene();

private:
    static engine::Services servicesFor(const HostServices& host, WiredGame& self);

    engine::MemoryStore ownRateStore_;
    game::HouseAdService ads_;
    game::InGameRatePrompt ratePrompt_;
    engine::World world_;
};

}  // namespace scenes
