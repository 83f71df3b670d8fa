#pragma once

#include <string>

#include "engine/AudioSource.h"
#include "engine/Component.h"
#include "engine/GameObject.h"

// A music source of its own, kept across scene loads, that follows a pair of
// switch looks: `MusicIsOn` is the look that offers to turn the music on, so
// while it is shown the music is muted; while `MusicIsOff` is shown it sounds.
class musicPlaying final : public engine::Behaviour<musicPlaying> {
public:
    static constexpr const char* kClassName = "musicPlaying";

    static inline musicPlaying* instance = nullptr;
    engine::Ref<engine::AudioSource> source;
    std::string musicForGame;  // asset name of the tune
    engine::Ref<engine::GameObject> MusicIsOn;
    engine::Ref<engine::GameObject> MusicIsOff;

    musicPlaying() = default;
    musicPlaying(const musicPlaying&) = default;
    ~musicPlaying() override;

    void onCreate() override;
    void onFrame() override;
    void describe(engine::Describer& d) override;
};
