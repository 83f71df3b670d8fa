#pragma once

#include <memory>
#include <vector>

#include "engine/AdService.h"
#include "engine/AudioDevice.h"
#include "engine/Clock.h"
#include "engine/Exporter.h"
#include "engine/Platform.h"
#include "engine/ProgressStore.h"
#include "engine/RatePrompt.h"

namespace engine {

// The outside services a world talks to, as its host gives them.
struct Services {
    ProgressStore* store = nullptr;
    LocalClock* clock = nullptr;
    Platform* platform = nullptr;
    AudioDevice* audio = nullptr;
    AdService* ads = nullptr;
    RatePrompt* ratePrompt = nullptr;
    Exporter* exporter = nullptr;
};

// The harmless stand-ins a world owns for the services its host left empty: a
// memory store, a fixed clock, a recording platform, silence, no ads, no prompt,
// files kept in memory.
class StandIns final {
public:
    // `given`, each service it left empty replaced by a stand-in owned here.
    Services fill(Services given);

private:
    template <class Stand, class Service>
    void fillIn(Service*& service);

    std::vector<std::shared_ptr<void>> owned_;
};

}  // namespace engine
