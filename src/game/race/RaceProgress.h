#pragma once

#include "engine/Component.h"
#include "engine/GameObject.h"

// The strip along the top of the race that shows how far each car has to go:
// a marker per car slides from the strip's start to the flag at its end as
// its car goes from the start line to the finish.
class RaceProgress final : public engine::Behaviour<RaceProgress> {
public:
    static constexpr const char* kClassName = "RaceProgress";

    engine::Ref<engine::GameObject> playerCar;
    engine::Ref<engine::GameObject> enemyCar;
    engine::Ref<engine::GameObject> playerMarker;
    engine::Ref<engine::GameObject> enemyMarker;
    float trackStart = 0;   // the cars' x at the start line
    float trackFinish = 1;  // their x when they touch the finish
    float stripStart = 0;   // the markers' x at either end of the strip
    float stripEnd = 1;

    void onFrame() override;
    void describe(engine::Describer& d) override;

    // How far a car at x has come, from 0 at the start to 1 at the finish.
    float share(float x) const;
};
