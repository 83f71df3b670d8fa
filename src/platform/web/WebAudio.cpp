#include "platform/web/WebAudio.h"

#include "platform/web/Imports.h"

namespace platform::web {

// The pitch is not used, as on the desktop: every clip plays as it was made.
int WebAudio::play(const std::string& clip, float volume, float, bool loop, bool muted) {
    const int voice = ++next_;
    sumstarsAudioPlay(voice, clip.data(), static_cast<std::int32_t>(clip.size()), volume,
                      loop ? 1 : 0, muted ? 1 : 0);
    return voice;
}

void WebAudio::stop(int voice) { sumstarsAudioStop(voice); }

void WebAudio::setMuted(int voice, bool muted) { sumstarsAudioMute(voice, muted ? 1 : 0); }

bool WebAudio::isPlaying(int voice) const { return sumstarsAudioPlaying(voice) != 0; }

}  // namespace platform::web
