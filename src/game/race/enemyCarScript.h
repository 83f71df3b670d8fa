#pragma once

#include "engine/Component.h"
#include "engine/GameObject.h"
#include "engine/Ui.h"
#include "game/common/AudioManager.h"

class playerCarScript;

// The computer's car. It drives on its own in a swelling and falling wave
// whose size is the stored speed factor, and wins when it reaches the
// finish line before the child's car.
class enemyCarScript final : public engine::Behaviour<enemyCarScript> {
public:
    static constexpr const char* kClassName = "enemyCarScript";

    float amplitudeY = 2;
    float omegaY = 5;
    float index = 0;
    float enemySpeed = 0;
    engine::Ref<engine::GameObject> loseScreen;
    engine::Ref<engine::Text> bestMin;
    engine::Ref<engine::Text> bestSec;
    engine::Ref<engine::Text> bestMiliSec;
    engine::Ref<engine::Text> winCounterText;
    engine::Ref<engine::Text> loseCounterText;
    engine::Ref<engine::GameObject> leftWheel;
    engine::Ref<engine::GameObject> rightWheel;
    engine::Ref<AudioManager> audioPlay;
    engine::Ref<playerCarScript> thePlayerScript;
    // The car touched the finish during this frame's trigger step. The race
    // is decided in the frame step that follows, once the child's car has
    // had its say: when both touch in one step, the child wins.
    bool reachedFinish = false;
    bool lostRace = false;

    void onFirstFrame() override;
    void onFrame() override;
    void onTrigger(engine::GameObject& other) override;
    void describe(engine::Describer& d) override;

    void openLoseScreen();
    void closeLoseScreen();
    void raceAgain();

private:
    void finishFirst();
};
