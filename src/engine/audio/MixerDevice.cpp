/*
 * Wraps SDL_mixer: opens a device, decodes files into chunks, makes pitched copies and controls
 * channels. Open tries the real speakers, then SDL's dummy driver, and otherwise leaves a mode in
 * which nothing can be decoded. Each successful opening gets a new generation number, which is
 * stamped on the data made under it. Playback calls do nothing, or return -1, when the device does
 * not play.
 */
#include "engine/audio/detail/MixerDevice.h"

#include <algorithm>
#include <cstring>

#include "engine/Log.h"
#include "engine/audio/Resampler.h"

namespace vz::detail {
namespace {
constexpr int kFrequency = 44100;
constexpr int kChunkSize = 1024;

// Maps 0..1 to SDL_mixer's 0..128, rounding to nearest: 0.3 gives 38.4, so 38. The negated test
// also turns NaN into silence.
int ToMixVolume(float v) {
    if (!(v > 0.0f)) return 0;
    if (v >= 1.0f) return MIX_MAX_VOLUME;
    return static_cast<int>(v * MIX_MAX_VOLUME + 0.5f);
}
}  // namespace

// Serves both kinds of chunk. One made by Mix_QuickLoad_RAW does not own its bytes, so only its
// record is freed here; the samples vector goes after this body, when no channel reads it any
// more.
AudioClipData::~AudioClipData() {
    if (chunk) Mix_FreeChunk(chunk);  // halts any channel still playing it
}

MixerDevice::~MixerDevice() { Close(); }

bool MixerDevice::OpenMixer() {
    if (Mix_OpenAudio(kFrequency, AUDIO_S16SYS, 2, kChunkSize) != 0) return false;
    // The device may settle on another rate or channel count than requested, so lengths and
    // resampling use the values read back here.
    Mix_QuerySpec(&frequency_, &format_, &channels_);
    Mix_AllocateChannels(kVoiceChannels + kMusicChannels);
    // Reserves the lowest channels for music; PlayVoice's request for any free channel then never
    // takes one of them.
    Mix_ReserveChannels(kMusicChannels);
    // Not fatal: WAV files still load without the Ogg decoder.
    if ((Mix_Init(MIX_INIT_OGG) & MIX_INIT_OGG) == 0) Log::Warning("Audio: no Ogg Vorbis decoder ({})", Mix_GetError());
    generation_ = nextGeneration_++;
    return true;
}

MixerDevice::Mode MixerDevice::Open(bool allowSpeakers) {
    Close();
    if (allowSpeakers) {
        if (SDL_InitSubSystem(SDL_INIT_AUDIO) == 0) {
            ownsAudioSubsystem_ = true;
            if (OpenMixer()) {
                mode_ = Mode::Speakers;
                return mode_;
            }
            Log::Info("Audio: no audio device ({}); sounds are silent", Mix_GetError());
            SDL_QuitSubSystem(SDL_INIT_AUDIO);
            ownsAudioSubsystem_ = false;
        } else {
            Log::Info("Audio: no audio driver ({}); sounds are silent", SDL_GetError());
        }
    }
    // The dummy driver mixes into nothing. Override beats an SDL_AUDIODRIVER from the environment;
    // only this subsystem start sees it.
    SDL_SetHintWithPriority(SDL_HINT_AUDIODRIVER, "dummy", SDL_HINT_OVERRIDE);
    const bool started = SDL_InitSubSystem(SDL_INIT_AUDIO) == 0;
    SDL_ResetHint(SDL_HINT_AUDIODRIVER);
    if (started) {
        ownsAudioSubsystem_ = true;
        if (OpenMixer()) {
            mode_ = Mode::Silent;
            return mode_;
        }
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
        ownsAudioSubsystem_ = false;
    }
    Log::Warning("Audio: no mixer at all ({}); sounds have no length", SDL_GetError());
    mode_ = Mode::None;
    return mode_;
}

void MixerDevice::Close() {
    if (mode_ == Mode::Speakers || mode_ == Mode::Silent) {
        Mix_HaltChannel(-1);
        Mix_CloseAudio();
        Mix_Quit();
    }
    // SDL counts the starts of a subsystem, so only a start made by Open is undone here.
    if (ownsAudioSubsystem_) SDL_QuitSubSystem(SDL_INIT_AUDIO);
    ownsAudioSubsystem_ = false;
    mode_ = Mode::Closed;
    generation_ = 0;
}

std::unique_ptr<AudioClipData> MixerDevice::Decode(const std::string& path, std::string& error) const {
    if (mode_ != Mode::Speakers && mode_ != Mode::Silent) {
        error = "no mixer";
        return nullptr;
    }
    // Mix_LoadWAV also converts the samples to the opened device's format, which is why a mixer
    // must be open, even a silent one.
    Mix_Chunk* chunk = Mix_LoadWAV(path.c_str());
    if (!chunk) {
        error = Mix_GetError();
        return nullptr;
    }
    auto data = std::make_unique<AudioClipData>();
    data->chunk = chunk;
    data->deviceGeneration = generation_;
    return data;
}

std::unique_ptr<AudioClipData> MixerDevice::Resampled(const AudioClipData& source, float pitch) const {
    if (!Usable(source) || !source.chunk) return nullptr;
    if (format_ != AUDIO_S16SYS) {
        Log::Warning("Audio: pitch needs 16-bit samples; playing at the normal pitch");
        return nullptr;
    }
    // alen counts bytes. The copy below gives the resampler properly aligned 16-bit values, since
    // abuf is a plain byte buffer.
    const size_t count = source.chunk->alen / sizeof(int16_t);
    std::vector<int16_t> aligned(count);
    if (count) std::memcpy(aligned.data(), source.chunk->abuf, count * sizeof(int16_t));
    std::vector<int16_t> pitched = ResampleForPitch(aligned.data(), count, channels_, pitch);
    auto data = std::make_unique<AudioClipData>();
    data->samples.resize(pitched.size() * sizeof(int16_t));
    if (!pitched.empty()) std::memcpy(data->samples.data(), pitched.data(), data->samples.size());
    data->deviceGeneration = generation_;
    if (!data->samples.empty()) {
        // The chunk only points at these bytes, so samples must not be resized or released while
        // the chunk exists.
        data->chunk = Mix_QuickLoad_RAW(data->samples.data(), static_cast<Uint32>(data->samples.size()));
        if (!data->chunk) return nullptr;
    }
    return data;
}

double MixerDevice::SecondsOf(const AudioClipData& data) const {
    if (!data.chunk || frequency_ <= 0 || channels_ <= 0) return 0.0;
    const int bytesPerSample = SDL_AUDIO_BITSIZE(format_) / 8;
    if (bytesPerSample <= 0) return 0.0;
    // A frame is one sample per channel: 176400 bytes of 16-bit stereo are 44100 frames, one
    // second at 44100 Hz.
    const double frames = static_cast<double>(data.chunk->alen) / (bytesPerSample * channels_);
    return frames / frequency_;
}

int MixerDevice::PlayVoice(AudioClipData& data, float volume) {
    if (!plays() || !Usable(data) || !data.chunk) return -1;
    const int ch = Mix_PlayChannel(-1, data.chunk, 0);
    // The channel is known only once the mixer has picked it, so the volume follows the start.
    // With every voice channel busy, ch is -1 and is returned as it is.
    if (ch >= 0) Mix_Volume(ch, ToMixVolume(volume));
    return ch;
}

int MixerDevice::PlayOn(int channel, AudioClipData& data, bool loop, float volume) {
    if (!plays() || !Usable(data) || !data.chunk || channel < 0 || channel >= kMusicChannels) return -1;
    Mix_Volume(channel, ToMixVolume(volume));
    return Mix_PlayChannel(channel, data.chunk, loop ? -1 : 0);
}

void MixerDevice::SetVolume(int channel, float volume) {
    // SDL_mixer reads channel -1 as "all channels", so the check here and in the calls below keeps
    // a silent voice from changing every other sound.
    if (plays() && channel >= 0) Mix_Volume(channel, ToMixVolume(volume));
}

void MixerDevice::Halt(int channel) {
    if (plays() && channel >= 0) Mix_HaltChannel(channel);
}

void MixerDevice::Pause(int channel) {
    if (plays() && channel >= 0) Mix_Pause(channel);
}

void MixerDevice::Resume(int channel) {
    if (plays() && channel >= 0) Mix_Resume(channel);
}

}  // namespace vz::detail
