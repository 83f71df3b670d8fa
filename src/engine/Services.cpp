#include "engine/Services.h"

namespace engine {

template <class Stand, class Service>
void StandIns::fillIn(Service*& service) {
    if (service) return;
    auto own = std::make_shared<Stand>();
    service = own.get();
    owned_.push_back(std::move(own));
}

Services StandIns::fill(Services s) {
    fillIn<MemoryStore>(s.store);
    fillIn<FixedClock>(s.clock);
    fillIn<RecordingPlatform>(s.platform);
    fillIn<SilentAudio>(s.audio);
    fillIn<NoAdService>(s.ads);
    fillIn<NoRatePrompt>(s.ratePrompt);
    fillIn<MemoryExporter>(s.exporter);
    return s;
}

}  // namespace engine
