#pragma once

#include "engine/AudioDevice.h"

namespace platform::web {

// Sounds through the page's Web Audio (audio.mjs), which starts at the first touch as
// browsers ask: a single sound asked for before that is skipped, a looping one (the
// music) starts then.
class WebAudio final : public engine::AudioDevice {
public:
    int play(const std::string& clip, float volume, float pitch, bool loop, bool muted) override;
    void stop(int voice) override;
    void setMuted(int voice, bool muted) override;
    bool isPlaying(int voice) const override;

private:
    int next_ = 0;
};

}  // namespace platform::web
