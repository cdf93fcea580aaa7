/*
 * Plays the construction tracks in turn on one music source and loops a soundscape on another
 * while the mode is Game. Awake fetches the two sources, Start loads the clips, works out the
 * volume and joins the message bus, and OnDestroy leaves it again. SetMusicMode is the gate for
 * starting and fading, and Update notices when a track has ended and moves on. Source 0 is the
 * construction music and source 1 the soundscape, and fades_ uses the same numbers.
 */
#include "core/MusicManager.h"

#include <algorithm>
#include <string>
#include <system_error>

#include "core/SettingsManager.h"
#include "core/StaticStrings.h"
#include "engine/Log.h"
#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/audio/SoundSystem.h"
#include "engine/bus/Messenger.h"
#include "engine/storage/AppPaths.h"
#include "engine/time/Tween.h"

namespace vz::game {
namespace {

constexpr float kFadeSeconds = 0.2f;
// Silent frames before the next track starts.
constexpr int kSilentFramesBeforeNextTrack = 4;

// An empty path means that no folder was named, and LoadClips then uses the one among the
// resources.
std::filesystem::path& MusicFolder() {
    static std::filesystem::path folder;
    return folder;
}

struct BusName {
    std::string_view name;
    void (MusicManager::*listener)();
};
// One table for both Start and OnDestroy, so whatever is added there is also removed.
constexpr BusName kListeners[] = {
    {StaticStrings::WorldCreated, &MusicManager::WorldCreated},
    {StaticStrings::WorldDestroyed, &MusicManager::WorldDestroyed},
    {StaticStrings::TransitionToSimulationMusic, &MusicManager::TransitionToSimulationMode},
    {StaticStrings::TransitionToConstructionMusic, &MusicManager::TransitionToConstructionMode},
};

}  // namespace

void MusicManager::SetMusicFolder(std::filesystem::path folder) { MusicFolder() = std::move(folder); }

// The sources belong to the sound system; the manager only keeps pointers to them.
void MusicManager::Awake() {
    SoundSystem& sound = SoundSystem::Instance();
    musicConstructionSource = &sound.musicSource(0);
    soundScapeSource = &sound.musicSource(1);
}

void MusicManager::LoadClips() {
    const std::filesystem::path folder =
        MusicFolder().empty() ? AppPaths::ResourceFolder() / "sounds" / "music" : MusicFolder();
    std::error_code ec;
    std::vector<std::filesystem::path> playlist;
    // If the folder cannot be opened, ec is set and the loop has nothing to visit, so the playlist
    // stays empty instead of an exception being thrown.
    for (const auto& entry : std::filesystem::directory_iterator(folder, ec)) {
        const std::string name = entry.path().filename().string();
        if (entry.is_regular_file(ec) && name.starts_with("construction_") && name.ends_with(".wav")) {
            playlist.push_back(entry.path());
        }
    }
    if (ec) Log::Warning("Music folder cannot be read: {}", ec.message());
    // Directory order is not defined, so sorting fixes the play order. It goes by text:
    // "construction_10.wav" comes before "construction_2.wav".
    std::sort(playlist.begin(), playlist.end());
    SoundSystem& sound = SoundSystem::Instance();
    for (const auto& file : playlist) {
        // A clip that fails to load is left out, so tracks never holds a null.
        if (auto clip = sound.LoadClip(file.string())) tracks.push_back(std::move(clip));
    }
    const std::filesystem::path soundscape = folder / "soundscape_alpine.wav";
    if (std::filesystem::exists(soundscape, ec)) soundscapeAlpine0 = sound.LoadClip(soundscape.string());
}

void MusicManager::Start() {
    DontDestroyOnLoad(gameObject());
    // Not at creation: the settings may create the manager before start-up has named the folder.
    if (tracks.empty() && !soundscapeAlpine0) LoadClips();
    const SettingsManager* settings = SettingsManager::Instance();
    // The two levels multiply: a master of 0.8 and music at 0.5 give 0.4.
    volume = settings->masterAudioLevel * settings->musicLevel;
    for (const BusName& b : kListeners) {
        Messenger::AddListener(b.name, this, b.listener);
        Messenger::MarkAsPermanent(b.name);
    }
    listening_ = true;
}

// A manager destroyed before its Start has added no listeners, and listening_ keeps it from
// removing any.
void MusicManager::OnDestroy() {
    if (!listening_) return;
    for (const BusName& b : kListeners) {
        if (Messenger::HasEvent(b.name)) Messenger::RemoveListener(b.name, this, b.listener);
    }
    listening_ = false;
}

void MusicManager::Update() {
    if (musicMode != MusicMode::Game || !musicConstructionSource) return;
    // Any frame with sound resets the count, so only silent frames in a row add up and a short gap
    // does not skip a track.
    if (musicConstructionSource->isPlaying()) {
        counter = 0;
        return;
    }
    if (++counter < kSilentFramesBeforeNextTrack) return;
    counter = 0;
    // Goes round the playlist: with 3 tracks, index 2 is followed by 0. The test for an empty list
    // avoids a remainder by zero; no clip is found then and nothing plays.
    constructionMusicIndex = tracks.empty() ? 0 : (constructionMusicIndex + 1) % static_cast<int>(tracks.size());
    if (auto clip = GetConstructionMusicClip()) {
        musicConstructionSource->SetClip(std::move(clip));
        musicConstructionSource->Play();
    }
}

void MusicManager::SetMusicMode(MusicMode newMode) {
    // Asking for the current mode again changes nothing, so the music is not started or faded
    // twice.
    if (newMode == musicMode) return;
    const MusicMode old = musicMode;
    musicMode = newMode;
    if (old == MusicMode::Game) StopGame();
    if (newMode == MusicMode::Game) PlayGame();
}

void MusicManager::PlayGame() {
    if (musicConstructionSource && !musicConstructionSource->isPlaying()) {
        if (auto clip = GetConstructionMusicClip()) {
            // A fade still running would go on writing its own volume over the one set here.
            fades_[0].Kill();
            musicConstructionSource->SetClip(std::move(clip));
            musicConstructionSource->SetVolume(0.0f);
            // The track must end by itself, because Update takes the silence as the sign for the
            // next one. The soundscape below loops instead and needs no watching.
            musicConstructionSource->SetLoop(false);
            musicConstructionSource->Play();
            musicConstructionSource->SetVolume(volume);
        }
    }
    if (soundScapeSource && !soundScapeSource->isPlaying()) {
        if (auto clip = GetSoundScapeClip()) {
            fades_[1].Kill();
            soundScapeSource->SetClip(std::move(clip));
            soundScapeSource->SetLoop(true);
            soundScapeSource->Play();
            soundScapeSource->SetVolume(volume);
        }
    }
}

void MusicManager::StopGame() {
    if (musicConstructionSource && musicConstructionSource->isPlaying()) Fade(0, 0.0f);
    if (soundScapeSource && soundScapeSource->isPlaying()) Fade(1, 0.0f);
}

// Affects the construction music alone; the soundscape keeps its volume.
void MusicManager::FadeVolume(bool val) {
    if (musicConstructionSource) Fade(0, val ? volume : 0.0f);
}

void MusicManager::Fade(int source, float to) {
    // Not tested for null here: StopGame and FadeVolume check the source before they call.
    AudioSource* s = source == 0 ? musicConstructionSource : soundScapeSource;
    // Ends the earlier fade first, so two tweens never pull the same source towards different
    // volumes.
    fades_[source].Kill();
    // Real time, like the music itself: the share panel fades it while the game is paused.
    fades_[source] = Tween::To([s] { return s->volume(); }, [s](float v) { s->SetVolume(v); }, to, kFadeSeconds)
                         ->SetUpdate(true)
                         ->SetTarget(this);
}

// Leaves the volume member as it was, which is what lets RevertToSavedVolume go back to it.
// Running fades are ended so that they do not undo the preview.
void MusicManager::PreviewNewVolume(float newVolume) {
    if (musicMode != MusicMode::Game) return;
    for (int i = 0; i < 2; ++i) fades_[i].Kill();
    if (musicConstructionSource) musicConstructionSource->SetVolume(newVolume);
    if (soundScapeSource) soundScapeSource->SetVolume(newVolume);
}

void MusicManager::RevertToSavedVolume() { PreviewNewVolume(volume); }

std::shared_ptr<AudioClip> MusicManager::GetConstructionMusicClip() {
    if (tracks.empty()) return nullptr;
    // An index outside the list falls back to the first track, so the lookup below stays in range.
    if (constructionMusicIndex < 0 || constructionMusicIndex >= static_cast<int>(tracks.size())) constructionMusicIndex = 0;
    return tracks[static_cast<size_t>(constructionMusicIndex)];
}

std::shared_ptr<AudioClip> MusicManager::GetSoundScapeClip() const {
    return musicTheme == MusicTheme::Alpine ? soundscapeAlpine0 : nullptr;
}

// Goes through SetMusicMode, so if the mode became Game during the two seconds, nothing is started
// again.
Routine MusicManager::StartIntroWithDelay() {
    co_await Wait::Seconds(2.0);
    SetMusicMode(MusicMode::Game);
}

}  // namespace vz::game
