#pragma once

#include "engine/Component.h"
#include "game/common/AudioManager.h"

// Holds the two switches every sound-playing component consults, and two
// step buttons. The first one made is kept for the whole run.
class SceneManagerSystem final : public engine::Behaviour<SceneManagerSystem> {
public:
    static constexpr const char* kClassName = "SceneManagerSystem";

    static inline SceneManagerSystem* instance = nullptr;
    // A change of the music setting waits for the next per-frame step.
    static inline bool musicToggle = false;
    // Sound effects are on.
    static inline bool soundToggle = false;
    engine::Ref<AudioManager> audioPlay;

    SceneManagerSystem() = default;
    SceneManagerSystem(const SceneManagerSystem&) = default;
    ~SceneManagerSystem() override;

    void onCreate() override;
    void onFirstFrame() override;
    void describe(engine::Describer& d) override;
    static void describeStatics(engine::Describer& d);
    static void resetStatics() { musicToggle = soundToggle = false; }

    void PreviousLevel();
    void NextLevel();

private:
    void step(int by);
};
