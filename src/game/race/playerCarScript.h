#pragma once

#include "engine/Component.h"
#include "engine/GameObject.h"
#include "engine/Ui.h"
#include "game/common/AudioManager.h"

// The child's car. It drives while the speed gauge shows speed, turns its
// wheels, and wins the race when it touches the finish line first.
class playerCarScript final : public engine::Behaviour<playerCarScript> {
public:
    static constexpr const char* kClassName = "playerCarScript";
    static constexpr float kLeastSpeed = 20;
    static constexpr float kMostSpeed = 60;
    // The car's step runs before the race clock's, so that on the frame
    // after the finish it copies the final time before the clock clears
    // the finish flag.
    static constexpr int kExecutionOrder = -10;
    static constexpr const char* kFinishTag = "win";

    engine::Ref<engine::GameObject> leftWheel;
    engine::Ref<engine::GameObject> rightWheel;
    engine::Ref<engine::GameObject> winScreen;
    engine::Ref<engine::Text> min;
    engine::Ref<engine::Text> sec;
    engine::Ref<engine::Text> milisec;
    engine::Ref<engine::Text> bestMin;
    engine::Ref<engine::Text> bestSec;
    engine::Ref<engine::Text> bestMiliSec;
    engine::Ref<engine::Text> winCounterText;
    engine::Ref<engine::Text> loseCounterText;
    bool raceFinished = false;
    engine::Ref<AudioManager> audioPlay;
    // True from the touch of the finish on: the race is this car's, and a
    // second touch in the same step counts nothing again.
    bool wonRace = false;

    static inline bool levelFinished = false;

    void onCreate() override;
    void onFirstFrame() override;
    void onFrame() override;
    void onTrigger(engine::GameObject& other) override;
    void describe(engine::Describer& d) override;
    static void describeStatics(engine::Describer& d);
    static void resetStatics() { levelFinished = false; }

    void openWinScreen();
    void closeWinScreen();
    void raceAgain();
};
