#pragma once

#include <array>
#include <cstdint>
#include <filesystem>
#include <memory>
#include <vector>

#include "core/Singleton.h"
#include "engine/time/Routine.h"
#include "engine/time/Tweener.h"

namespace vz {
class AudioClip;
class AudioSource;
}  // namespace vz

namespace vz::game {

// The construction playlist on one of the sound system's two music sources and the theme's looping
// soundscape on the other, at the volume the settings give. Lives for the whole run: once the first
// world has announced itself the music plays on across scene loads.
class MusicManager : public Singleton<MusicManager> {
public:
    enum class MusicTheme : int32_t { Alpine = 0, Desert = 1, Ancient = 2, Urban = 3 };
    enum class MusicMode : int32_t { None = 0, Intro = 1, Game = 2 };

    // Where the clips are: "construction_*.wav" make the playlist in name order and
    // "soundscape_alpine.wav" is the Alpine soundscape. Read when the manager starts; by default
    // the sounds/music folder of the game's resources.
    static void SetMusicFolder(std::filesystem::path folder);

    void Awake() override;
    // Loads the clips, takes its volume from the settings and listens to the world's announcements.
    void Start() override;
    // The playlist advance: a new track four frames after the last one fell silent.
    void Update() override;
    void OnDestroy() override;

    AudioSource* musicConstructionSource = nullptr;
    AudioSource* soundScapeSource = nullptr;
    std::shared_ptr<AudioClip> soundscapeAlpine0;
    std::vector<std::shared_ptr<AudioClip>> tracks;
    MusicTheme musicTheme = MusicTheme::Alpine;
    MusicMode musicMode = MusicMode::None;
    int constructionMusicIndex = 0;
    // The saved music volume: master level x music level.
    float volume = 1.0f;
    // Frames in a row in which the construction source was silent.
    int counter = 0;

    // Leaving Game stops the music, entering it starts it; setting the same mode again does nothing.
    void SetMusicMode(MusicMode newMode);
    void SetMusicTheme(MusicTheme newTheme) { musicTheme = newTheme; }
    // Starts whichever source is silent.
    void PlayGame();
    // Fades every playing source out over 0.2 s.
    void StopGame();
    // Fades the construction source to `volume` (true) or to silence (false) over 0.2 s.
    void FadeVolume(bool val);
    // Game mode only: both sources at newVolume at once, while an options slider moves.
    void PreviewNewVolume(float newVolume);
    // Game mode only: both sources back to `volume`.
    void RevertToSavedVolume();
    void ConfirmNewVolumeLevel(float newVolume) { volume = newVolume; }
    // The playlist's current clip; the index wraps to 0 once past the end. Null for an empty playlist.
    std::shared_ptr<AudioClip> GetConstructionMusicClip();
    // Null for every theme without a soundscape.
    std::shared_ptr<AudioClip> GetSoundScapeClip() const;
    // Waits 2 s, then enters Game mode.
    Routine StartIntroWithDelay();

    // Bus listeners.
    void WorldCreated() { SetMusicMode(MusicMode::Game); }
    // The music carries on through a world's end and through both run modes.
    void WorldDestroyed() {}
    void TransitionToSimulationMode() {}
    void TransitionToConstructionMode() {}

private:
    void Fade(int source, float to);
    void LoadClips();

    std::array<Tweener, 2> fades_{};
    bool listening_ = false;
};

}  // namespace vz::game
