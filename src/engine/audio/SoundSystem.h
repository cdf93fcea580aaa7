#pragma once

#include <map>
#include <memory>
#include <random>
#include <string>
#include <vector>

#include "engine/audio/AudioSource.h"
#include "engine/audio/SoundVoice.h"
#include "engine/time/EngineSystem.h"

namespace vz {

class AudioClip;

namespace detail {
class MixerDevice;
struct VoiceState;
}  // namespace detail

// Sound effects in named groups, and the two music sources.
//
// Each sub-folder of the sounds folder (data/sounds/<group>/) is a group; its .wav and .ogg files are
// the group's variations, one picked at random for each play (never the same one twice running).
// Files are decoded the first time their group plays. Without an audio device, and always when
// headless, the silent mixer is used: sounds decode and last exactly as long, nothing is heard.
// Voice and music time runs in real seconds, advanced at the start of every frame. A missing
// group or file is a log line, never a failure.
class SoundSystem : public EngineSystem {
public:
    // The one sound system; joins the main loop on first use.
    static SoundSystem& Instance();
    ~SoundSystem() override;

    int priority() const override { return 50; }
    void BeginFrame() override;
    // Stops every sound and resets volumes, pitches and the shutting-down flag; groups stay loaded.
    void OnEngineReset() override;

    // Opens the mixer (speakers unless headless) and indexes the groups under `soundsFolder`.
    // Calling it again starts over.
    void Init(const std::string& soundsFolder);
    // Stops everything, forgets the groups and closes the mixer.
    void Shutdown();
    bool isInitialised() const { return initialised_; }
    // Nothing is heard (no device, or headless).
    bool isSilent() const;

    bool HasGroup(const std::string& group) const;
    std::vector<std::string> groupNames() const;
    int VariationCount(const std::string& group) const;
    // Decodes every group now rather than on first play.
    void PreloadAll();

    // Plays a variation of `group` at `volume` (× group × master volume).
    void PlaySound(const std::string& group, float volume = 1.0f);
    // The same, with a handle to stop or fade it; an empty handle when nothing could play.
    SoundVoice PlaySoundWithHandle(const std::string& group, float volume = 1.0f);
    void StopAllOfSound(const std::string& group);
    void StopAllSounds();
    bool IsPlaying(const std::string& group) const;
    int PlayingCount(const std::string& group) const;

    // 1 for a group never set (or unknown).
    float GetGroupVolume(const std::string& group) const;
    void SetGroupVolume(const std::string& group, float volume);
    // For the group's next plays (SDL_mixer has no pitch: each pitch is a resampled copy, made once).
    float GetGroupPitch(const std::string& group) const;
    void SetGroupPitch(const std::string& group, float pitch);

    float masterVolume() const { return master_; }
    void SetMasterVolume(float volume);

    // True while the application shuts down (set here, or once a quit has gone through): new sounds
    // are ignored then, so objects playing a sound in OnDestroy stay quiet.
    bool appIsShuttingDown() const;
    void SetAppIsShuttingDown(bool value) { shuttingDown_ = value; }

    // 0 or 1; anything else gives source 0.
    AudioSource& musicSource(int index);
    // A clip for a music source; nullptr (and a log line) when the file cannot be decoded.
    std::shared_ptr<AudioClip> LoadClip(const std::string& path);

    // Engine use.
    detail::MixerDevice& device() { return *device_; }

private:
    friend class SoundVoice;
    friend class AudioSource;
    struct Group {
        std::vector<std::string> files;
        std::vector<std::shared_ptr<AudioClip>> clips;
        bool loaded = false;
        float volume = 1.0f;
        float pitch = 1.0f;
        int lastVariation = -1;
    };

    SoundSystem();
    Group* FindGroup(const std::string& name, bool warnIfMissing);
    const Group* FindGroup(const std::string& name) const;
    void LoadGroup(const std::string& name, Group& g);
    std::shared_ptr<detail::VoiceState> Start(const std::string& group, float volume);
    void StopVoice(detail::VoiceState& v);
    void ApplyVolume(detail::VoiceState& v);
    float EffectiveVolume(const detail::VoiceState& v) const;
    void Advance(double seconds);

    std::unique_ptr<detail::MixerDevice> device_;
    bool initialised_ = false;
    std::map<std::string, Group> groups_;
    std::map<std::string, bool> warnedMissing_;
    std::vector<std::shared_ptr<detail::VoiceState>> voices_;
    AudioSource music_[2] = {AudioSource(this, 0), AudioSource(this, 1)};
    float master_ = 1.0f;
    bool shuttingDown_ = false;
    std::mt19937 random_;
};

}  // namespace vz
