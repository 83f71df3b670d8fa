#include "game/race/RaceProgress.h"

#include <algorithm>
#include <cmath>

namespace {

void follow(const RaceProgress& strip, const engine::Ref<engine::GameObject>& car,
            const engine::Ref<engine::GameObject>& marker) {
    const engine::GameObject* c = car.get();
    engine::GameObject* m = marker.get();
    if (!c || !m) return;
    const float s = strip.share(c->transform.localPosition.x);
    m->transform.localPosition.x = strip.stripStart + s * (strip.stripEnd - strip.stripStart);
}

}  // namespace

float RaceProgress::share(float x) const {
    const float length = trackFinish - trackStart;
    if (!(std::fabs(length) > 0) || !std::isfinite(x)) return 0;
    return std::clamp((x - trackStart) / length, 0.0f, 1.0f);
}

void RaceProgress::onFrame() {
    follow(*this, playerCar, playerMarker);
    follow(*this, enemyCar, enemyMarker);
}

void RaceProgress::describe(engine::Describer& d) {
    d.field("playerCar", playerCar);
    d.field("enemyCar", enemyCar);
    d.field("playerMarker", playerMarker);
    d.field("enemyMarker", enemyMarker);
    d.field("trackStart", trackStart, -2000.0f, 2000.0f);
    d.field("trackFinish", trackFinish, -2000.0f, 2000.0f);
    d.field("stripStart", stripStart, -2000.0f, 2000.0f);
    d.field("stripEnd", stripEnd, -2000.0f, 2000.0f);
}
