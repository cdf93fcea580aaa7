#pragma once

// Engine-internal: the SDL_mixer side of the sound system. Only src/engine/audio and its tests
// include this header.

#include <SDL.h>
#include <SDL_mixer.h>

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace vz::detail {

// Decoded samples in the device's format, ready to mix.
struct AudioClipData {
    Mix_Chunk* chunk = nullptr;
    std::vector<uint8_t> samples;  // the memory a resampled chunk points into
    uint64_t deviceGeneration = 0;  // the opening of the device the samples were decoded for
    ~AudioClipData();
};

// The mixer. Speakers plays through the audio device; Silent opens SDL's dummy driver so files
// still decode exactly as they would (durations, formats) while nothing is heard; None has no mixer
// at all and decodes nothing.
class MixerDevice {
public:
    enum class Mode { Closed, Speakers, Silent, None };
    // Channels for sound voices; two more are reserved for the music sources.
    static constexpr int kVoiceChannels = 32;
    static constexpr int kMusicChannels = 2;

    ~MixerDevice();

    // Tries the audio device when allowSpeakers, else (or when that fails) the silent mixer.
    Mode Open(bool allowSpeakers);
    void Close();
    Mode mode() const { return mode_; }
    bool plays() const { return mode_ == Mode::Speakers; }
    int frequency() const { return frequency_; }
    int channels() const { return channels_; }

    // nullptr with `error` set when the file cannot be decoded.
    std::unique_ptr<AudioClipData> Decode(const std::string& path, std::string& error) const;
    // The same sound played `pitch` times faster (and higher), resampled once.
    std::unique_ptr<AudioClipData> Resampled(const AudioClipData& source, float pitch) const;
    double SecondsOf(const AudioClipData& data) const;
    bool Usable(const AudioClipData& data) const { return mode_ != Mode::None && data.deviceGeneration == generation_; }

    // The mixer channel the sound went to, -1 when none (silent, or every channel busy).
    int PlayVoice(AudioClipData& data, float volume);
    // Music sources own channels 0 and 1.
    int PlayOn(int channel, AudioClipData& data, bool loop, float volume);
    void SetVolume(int channel, float volume);
    void Halt(int channel);
    void Pause(int channel);
    void Resume(int channel);

private:
    bool OpenMixer();
    Mode mode_ = Mode::Closed;
    int frequency_ = 0;
    int channels_ = 0;
    Uint16 format_ = 0;
    uint64_t generation_ = 0;
    bool ownsAudioSubsystem_ = false;
    static inline uint64_t nextGeneration_ = 1;
};

}  // namespace vz::detail
