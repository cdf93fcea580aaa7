#pragma once

#include <memory>
#include <string>

namespace vz {
class AudioClip;
}

namespace vz::detail {

// One playing sound, owned by the sound system; SoundVoice handles point at it weakly.
struct VoiceState {
    std::string group;
    std::shared_ptr<AudioClip> clip;
    double length = 0.0;  // at the pitch it plays at
    double time = 0.0;
    float volume = 1.0f;  // its own, before group and master
    int channel = -1;     // mixer channel, -1 when silent
    bool ended = false;
    // A fade in progress.
    bool fading = false;
    bool stopAfterFade = false;
    float fadeFrom = 0.0f;
    float fadeTo = 0.0f;
    double fadeLength = 0.0;
    double fadeTime = 0.0;
};

}  // namespace vz::detail
