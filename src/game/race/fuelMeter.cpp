#include "game/race/fuelMeter.h"

#include <algorithm>

#include "engine/World.h"
#include "game/race/CompetitionManager.h"

void fuelMeter::onFirstFrame() {
    needleTransform = &gameObject();
    speed = 0;
    speedMax = 200;
}

void fuelMeter::onFrame() {
    HandlePlayerInput();
    if (engine::GameObject* needle = needleTransform.get())
        needle->transform.localRotation = GetSpeedRotation();
}

float fuelMeter::GetSpeedRotation() const {
    if (speedMax <= 0) return ZERO_SPEED_ANGLE;
    return ZERO_SPEED_ANGLE + speed / speedMax * (MAX_SPEED_ANGLE - ZERO_SPEED_ANGLE);
}

void fuelMeter::HandlePlayerInput() {
    if (CompetitionManager::answerCorrect) {
        startRoutine(accelarationMeter());
    } else {
        const float r = world().random().range(kLeastDrain, kMostDrain);
        speed -= r * world().deltaTime();
    }
    speed = std::clamp(speed, 0.0f, std::max(speedMax, 0.0f));
}

engine::Routine fuelMeter::accelarationMeter() {
    speed += kBoostPerSecond * world().deltaTime();
    co_await wait(kBoostSeconds);
    CompetitionManager::answerCorrect = false;
}

void fuelMeter::describeStatics(engine::Describer& d) { d.field("speed", speed, 0.0f, 200.0f); }

void fuelMeter::describe(engine::Describer& d) {
    d.field("speedMax", speedMax, 0.0f, 200.0f);
    d.field("needleTransform", needleTransform);
    describeStatics(d);
}
