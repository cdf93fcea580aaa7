#pragma once

#include <memory>

namespace vz {

class AudioClip;
class SoundSystem;

// A raw player of one clip, for music: the sound system owns two, so one track can fade into the
// next. Volume is its own (the master volume is for sound groups); time runs in real seconds, so music goes on
// while the game is paused.
class AudioSource {
public:
    const std::shared_ptr<AudioClip>& clip() const { return clip_; }
    // A new clip stops the old one.
    void SetClip(std::shared_ptr<AudioClip> clip);
    bool loop() const { return loop_; }
    void SetLoop(bool loop) { loop_ = loop; }
    float volume() const { return volume_; }
    // Clamped to 0..1; takes effect at once (volume tweens call it every frame).
    void SetVolume(float volume);

    // Playing and not paused.
    bool isPlaying() const { return playing_ && !paused_; }
    bool isPaused() const { return playing_ && paused_; }
    // Seconds into the clip.
    float time() const { return static_cast<float>(time_); }

    // From the start of the clip.
    void Play();
    void Stop();
    void Pause();
    void UnPause();

private:
    friend class SoundSystem;
    AudioSource(SoundSystem* owner, int channel) : owner_(owner), channel_(channel) {}
    void Advance(double seconds);
    void ApplyVolume();
    void Reset();

    SoundSystem* owner_;
    int channel_;
    std::shared_ptr<AudioClip> clip_;
    bool loop_ = false;
    float volume_ = 1.0f;
    bool playing_ = false;
    bool paused_ = false;
    double time_ = 0.0;
    double length_ = 0.0;
    int mixerChannel_ = -1;
};

}  // namespace vz
