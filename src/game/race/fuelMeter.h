#pragma once

#include "engine/Component.h"
#include "engine/GameObject.h"
#include "engine/Routine.h"

// The race's speed gauge, on its needle. Right answers raise the value for
// a short boost; otherwise it drains at a random rate. The player's car
// drives only while the value is above 0.
class fuelMeter final : public engine::Behaviour<fuelMeter> {
public:
    static constexpr const char* kClassName = "fuelMeter";
    static constexpr float ZERO_SPEED_ANGLE = 0;
    static constexpr float MAX_SPEED_ANGLE = -190;
    static constexpr float kBoostPerSecond = 100;
    static constexpr float kBoostSeconds = 0.4f;
    static constexpr float kLeastDrain = 10;
    static constexpr float kMostDrain = 30;

    static inline float speed = 0;
    float speedMax = 200;
    engine::Ref<engine::GameObject> needleTransform;

    void onFirstFrame() override;
    void onFrame() override;
    void describe(engine::Describer& d) override;
    static void describeStatics(engine::Describer& d);
    static void resetStatics() { speed = 0; }

    float GetSpeedRotation() const;
    void HandlePlayerInput();
    engine::Routine accelarationMeter();
};
