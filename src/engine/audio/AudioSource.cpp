/*
 * Plays one clip on a fixed mixer channel while keeping its own clock, so playing, pausing and
 * ending work even when nothing is audible. Play obtains the samples and the length, Advance moves
 * the clock and wraps or stops at the end, and mixerChannel_ is -1 whenever the mixer has nothing
 * of ours.
 */
#include "engine/audio/AudioSource.h"

#include <cmath>

#include "engine/audio/AudioClip.h"
#include "engine/audio/SoundSystem.h"
#include "engine/audio/detail/MixerDevice.h"

namespace vz {

void AudioSource::SetClip(std::shared_ptr<AudioClip> clip) {
    Stop();
    clip_ = std::move(clip);
}

void AudioSource::SetVolume(float volume) {
    // NaN fails the first comparison and becomes 0.
    volume_ = volume > 0.0f ? (volume < 1.0f ? volume : 1.0f) : 0.0f;
    ApplyVolume();
}

void AudioSource::Play() {
    Stop();
    if (!clip_) return;
    SoundSystem& sound = *owner_;
    detail::AudioClipData* data = clip_->DataFor(1.0f, length_);
    if (data && !sound.appIsShuttingDown())
        mixerChannel_ = sound.device().PlayOn(channel_, *data, loop_, volume_);
    playing_ = true;
    paused_ = false;
    time_ = 0.0;
}

void AudioSource::Stop() {
    if (mixerChannel_ >= 0) owner_->device().Halt(mixerChannel_);
    mixerChannel_ = -1;
    playing_ = false;
    paused_ = false;
    time_ = 0.0;
}

void AudioSource::Pause() {
    if (!playing_ || paused_) return;
    paused_ = true;
    if (mixerChannel_ >= 0) owner_->device().Pause(mixerChannel_);
}

void AudioSource::UnPause() {
    if (!paused_) return;
    paused_ = false;
    if (mixerChannel_ >= 0) owner_->device().Resume(mixerChannel_);
}

void AudioSource::Advance(double seconds) {
    if (!playing_ || paused_) return;
    time_ += seconds;
    if (time_ < length_) return;
    // Wrapping keeps the overshoot: 10.2 seconds into a 10-second clip becomes 0.2. A clip without
    // length stops here even when looping.
    if (loop_ && length_ > 0.0)
        time_ = std::fmod(time_, length_);
    else
        Stop();
}

void AudioSource::ApplyVolume() {
    if (mixerChannel_ >= 0) {
        SoundSystem& sound = *owner_;
        sound.device().SetVolume(mixerChannel_, volume_);
    }
}

void AudioSource::Reset() {
    Stop();
    clip_.reset();
    loop_ = false;
    volume_ = 1.0f;
}

}  // namespace vz
