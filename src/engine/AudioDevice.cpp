#include "engine/AudioDevice.h"

#include <algorithm>

namespace engine {

int SilentAudio::play(const std::string&, float, float, bool loop, bool) {
    const int id = next_++;
    if (loop) looping_.push_back(id);
    return id;
}

void SilentAudio::stop(int voice) {
    looping_.erase(std::remove(looping_.begin(), looping_.end(), voice), looping_.end());
}

bool SilentAudio::isPlaying(int voice) const {
    return std::find(looping_.begin(), looping_.end(), voice) != looping_.end();
}

}  // namespace engine
