#pragma once

#include <string>
#include <vector>

namespace engine {

// Plays sound clips. A voice is one playing clip; ids are never reused.
class AudioDevice {
public:
    virtual ~AudioDevice() = default;
    virtual int play(const std::string& clip, float volume, float pitch, bool loop, bool muted) = 0;
    virtual void stop(int voice) = 0;
    virtual void setMuted(int voice, bool muted) = 0;
    virtual bool isPlaying(int voice) const = 0;
};

// An audio device that plays nothing: a looping voice plays until stopped, a
// single one ends at once. Headless runs and tests.
class SilentAudio final : public AudioDevice {
public:
    int play(const std::string& clip, float volume, float pitch, bool loop, bool muted) override;
    void stop(int voice) override;
    void setMuted(int, bool) override {}
    bool isPlaying(int voice) const override;

private:
    int next_ = 0;
    std::vector<int> looping_;
};

}  // namespace engine
