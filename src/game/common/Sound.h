#pragma once

#include <string>

#include "engine/AudioSource.h"
#include "engine/Ref.h"

// One named sound of the sound player. The scene fills in the values; the
// sound player makes the source when it is set up.
struct Sound {
    std::string name;  // what callers ask for, compared exactly
    std::string clip;  // asset name of the sound data
    float volume = 1;
    float pitch = 1;
    bool loop = false;
    bool playOnAwake = false;
    engine::Ref<engine::AudioSource> source;
};
