#pragma once

#include <memory>
#include <string>

namespace vz {

namespace detail {
struct VoiceState;
}

// A weak handle to one playing sound. Once the sound has ended or been stopped every command does
// nothing and isPlaying() is false, so a handle may be kept as long as one likes.
class SoundVoice {
public:
    SoundVoice() = default;
    explicit SoundVoice(std::weak_ptr<detail::VoiceState> state) : state_(std::move(state)) {}

    bool isPlaying() const;
    void Stop();
    // Fades to silence over `seconds` of real time, then stops.
    void FadeOut(float seconds);
    // Fades the voice's own volume to `volume` over `seconds` and keeps playing.
    void FadeTo(float volume, float seconds);
    // The voice's own volume (0..1), before group and master volume.
    float volume() const;
    void SetVolume(float volume);
    // Master × group × own volume: what the mixer is told.
    float effectiveVolume() const;
    // The group it was played from and the variation's file name; "" once it has ended.
    std::string groupName() const;
    std::string clipName() const;
    // Seconds played, and its whole length at the pitch it plays at.
    float time() const;
    float length() const;

    explicit operator bool() const { return isPlaying(); }

private:
    std::shared_ptr<detail::VoiceState> Live() const;
    std::weak_ptr<detail::VoiceState> state_;
};

}  // namespace vz
