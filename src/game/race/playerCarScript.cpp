#include "game/race/playerCarScript.h"

#include <cmath>

#include "engine/World.h"
#include "game/common/StoreKeys.h"
#include "game/common/StoredCount.h"
#include "game/race/CompetitionManager.h"
#include "game/race/RaceRecords.h"
#include "game/race/fuelMeter.h"

namespace {

using engine::setText;

void turn(const engine::Ref<engine::GameObject>& wheel, float degrees) {
    if (engine::GameObject* w = wheel.get()) w->transform.localRotation += degrees;
}

}  // namespace

void playerCarScript::onCreate() { setExecutionOrder(kExecutionOrder); }

void playerCarScript::onFirstFrame() {
    audioPlay = AudioManager::find(world());
    if (engine::GameObject* panel = winScreen.get()) panel->setActive(false);
    levelFinished = false;
}

void playerCarScript::onFrame() {
    // The final time is copied whatever the gauge shows: the gauge can run
    // dry on the very frame the car rolls over the line.
    if (levelFinished && !raceFinished) {
        setText(min, CompetitionManager::minutes);
        setText(sec, CompetitionManager::seconds);
        setText(milisec, CompetitionManager::splitSeconds);
        raceFinished = true;
    }
    const float gauge = fuelMeter::speed;
    if (!(gauge > 0)) return;
    const float dt = world().deltaTime();
    const float v = world().random().range(kLeastSpeed, kMostSpeed);
    gameObject().transform.localPosition.x += v * dt;
    turn(leftWheel, -std::fabs(gauge) * dt);
    turn(rightWheel, -std::fabs(gauge) * dt);
}

void playerCarScript::onTrigger(engine::GameObject& other) {
    if (other.tag != kFinishTag || wonRace) return;
    wonRace = true;
    levelFinished = true;
    world().setTimeScale(0);
    addToStoredCount(world(), keys::WinCount, 1);
    const race::RecordLabels labels{&bestMin, &bestSec, &bestMiliSec, &winCounterText,
                                    &loseCounterText};
    race::showCounts(world(), labels);
    const int faster = race::storedSpeedFactor(world()) + 1;
    world().store().setInt(keys::SpeedFactor,
                           faster > race::kFastestOpponent ? race::kFastestOpponent : faster);
    if (AudioManager* a = audioPlay.get()) a->PlayEffect("win");
}

void playerCarScript::openWinScreen() {
    if (engine::GameObject* panel = winScreen.get()) panel->setActive(true);
    world().log().write("WIN SCREEN ON: " + engine::formatFloat(race::storedBestTime(world())));
    race::showBestTime(world(),
                       {&bestMin, &bestSec, &bestMiliSec, &winCounterText, &loseCounterText});
}

void playerCarScript::closeWinScreen() {
    if (engine::GameObject* panel = winScreen.get()) panel->setActive(false);
    world().loadScene(world().sceneName());
    world().setTimeScale(1);
}

void playerCarScript::raceAgain() { closeWinScreen(); }

void playerCarScript::describeStatics(engine::Describer& d) {
    d.field("levelFinished", levelFinished);
}

void playerCarScript::describe(engine::Describer& d) {
    d.op("openWinScreen", &playerCarScript::openWinScreen);
    d.op("closeWinScreen", &playerCarScript::closeWinScreen);
    d.op("raceAgain", &playerCarScript::raceAgain);
    d.field("leftWheel", leftWheel);
    d.field("rightWheel", rightWheel);
    d.field("winScreen", winScreen);
    d.field("min", min);
    d.field("sec", sec);
    d.field("milisec", milisec);
    d.field("bestMin", bestMin);
    d.field("bestSec", bestSec);
    d.field("bestMiliSec", bestMiliSec);
    d.field("winCounterText", winCounterText);
    d.field("loseCounterText", loseCounterText);
    d.field("raceFinished", raceFinished);
    d.field("audioPlay", audioPlay);
    d.field("wonRace", wonRace);
    describeStatics(d);
}
