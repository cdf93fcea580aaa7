/*
 * Implements a weak handle to a playing sound. Commands and queries first go through Live(); when
 * that yields nothing, commands return without effect and queries give false, 0 or an empty
 * string. Stopping and applying a volume are passed to the SoundSystem singleton, while a fade is
 * only written into the shared VoiceState as start, target, length and elapsed time.
 */
#include "engine/audio/SoundVoice.h"

#include "engine/audio/AudioClip.h"
#include "engine/audio/SoundSystem.h"
#include "engine/audio/detail/VoiceState.h"

namespace vz {
namespace {
// NaN fails the first comparison and so becomes 0.
float Clamp01(float v) { return v > 0.0f ? (v < 1.0f ? v : 1.0f) : 0.0f; }
}  // namespace

std::shared_ptr<detail::VoiceState> SoundVoice::Live() const {
    auto v = state_.lock();
    return (v && !v->ended) ? v : nullptr;
}

bool SoundVoice::isPlaying() const { return Live() != nullptr; }

void SoundVoice::Stop() {
    if (auto v = Live()) SoundSystem::Instance().StopVoice(*v);
}

void SoundVoice::FadeOut(float seconds) {
    auto v = Live();
    if (!v) return;
    // Written as a negation so that NaN, like zero and negative lengths, stops the sound at once.
    if (!(seconds > 0.0f)) {
        SoundSystem::Instance().StopVoice(*v);
        return;
    }
    v->fading = true;
    v->stopAfterFade = true;
    v->fadeFrom = v->volume;
    v->fadeTo = 0.0f;
    v->fadeLength = seconds;
    v->fadeTime = 0.0;
}

void SoundVoice::FadeTo(float volume, float seconds) {
    auto v = Live();
    if (!v) return;
    if (!(seconds > 0.0f)) {
        SetVolume(volume);
        return;
    }
    v->fading = true;
    // Overrides an earlier FadeOut, so the voice keeps playing.
    v->stopAfterFade = false;
    v->fadeFrom = v->volume;
    v->fadeTo = Clamp01(volume);
    v->fadeLength = seconds;
    v->fadeTime = 0.0;
}

float SoundVoice::volume() const {
    auto v = Live();
    return v ? v->volume : 0.0f;
}

void SoundVoice::SetVolume(float volume) {
    auto v = Live();
    if (!v) return;
    // Clears the fade flag, so an explicit volume replaces a running fade.
    v->fading = false;
    v->volume = Clamp01(volume);
    SoundSystem::Instance().ApplyVolume(*v);
}

float SoundVoice::effectiveVolume() const {
    auto v = Live();
    return v ? SoundSystem::Instance().EffectiveVolume(*v) : 0.0f;
}

std::string SoundVoice::groupName() const {
    auto v = Live();
    return v ? v->group : std::string();
}

std::string SoundVoice::clipName() const {
    auto v = Live();
    return (v && v->clip) ? v->clip->name() : std::string();
}

float SoundVoice::time() const {
    auto v = Live();
    return v ? static_cast<float>(v->time) : 0.0f;
}

float SoundVoice::length() const {
    auto v = Live();
    return v ? static_cast<float>(v->length) : 0.0f;
}

}  // namespace vz
