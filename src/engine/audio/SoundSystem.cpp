/*
 * Plays sound groups, one per subfolder of the sounds folder, and drives the music sources. Init
 * lists the files, and a group is decoded on its first play or by PreloadAll. Start picks a
 * variation and adds a voice, whose clock runs whether or not the mixer gave it a channel.
 * Advance, called every frame, moves fades and clocks, then drops the voices that have ended.
 * Other methods only mark voices as ended or clear the whole list, so loops over it stay valid.
 */
#include "engine/audio/SoundSystem.h"

#include <algorithm>
#include <filesystem>

#include "engine/Log.h"
#include "engine/audio/AudioClip.h"
#include "engine/audio/detail/MixerDevice.h"
#include "engine/audio/detail/VoiceState.h"
#include "engine/scene/Application.h"
#include "engine/time/MainLoop.h"
#include "engine/time/Time.h"

namespace vz {
namespace {

// Variation picks are the sound system's own: playing a sound never shifts the game's random numbers.
constexpr std::mt19937::result_type kSeed = 0x50D5;

// NaN fails the first comparison and gives 0.
float Clamp01(float v) { return v > 0.0f ? (v < 1.0f ? v : 1.0f) : 0.0f; }

bool IsSoundFile(const std::filesystem::path& p) {
    std::string ext = p.extension().string();
    // tolower is undefined for negative values, hence the unsigned char parameter.
    std::transform(ext.begin(), ext.end(), ext.begin(), [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return ext == ".wav" || ext == ".ogg";
}

}  // namespace

SoundSystem& SoundSystem::Instance() {
    static SoundSystem system;
    return system;
}

SoundSystem::SoundSystem() : device_(std::make_unique<detail::MixerDevice>()), random_(kSeed) {
    MainLoop::Instance().AddSystem(this);
}

SoundSystem::~SoundSystem() {
    MainLoop::Instance().RemoveSystem(this);
    Shutdown();
}

void SoundSystem::Init(const std::string& soundsFolder) {
    // Makes a repeated Init start from nothing: old voices, groups and device go first.
    Shutdown();
    device_->Open(!Application::isHeadless());
    initialised_ = true;
    random_.seed(kSeed);

    namespace fs = std::filesystem;
    // With an error code the filesystem calls report failure instead of throwing; an unreadable
    // folder ends the scan and the groups found so far remain.
    std::error_code ec;
    if (!fs::is_directory(soundsFolder, ec)) {
        Log::Warning("Sounds folder '{}' not found: no sound groups", soundsFolder);
        return;
    }
    for (fs::directory_iterator it(soundsFolder, ec), end; !ec && it != end; it.increment(ec)) {
        if (!it->is_directory(ec)) continue;
        // Music clips are loaded by the music sources, not as a sound group.
        if (it->path().filename() == "music") continue;
        Group g;
        for (fs::directory_iterator f(it->path(), ec), fend; !ec && f != fend; f.increment(ec))
            if (f->is_regular_file(ec) && IsSoundFile(f->path())) g.files.push_back(f->path().string());
        // Directory order is unspecified. Sorting gives each variation a stable index, so the
        // fixed seed leads to the same picks on every machine with the same files.
        std::sort(g.files.begin(), g.files.end());
        const std::string name = it->path().filename().string();
        if (g.files.empty()) Log::Warning("Sound group '{}' has no .wav or .ogg files", name);
        // A group without files is still registered: HasGroup finds it, and playing it yields no
        // voice and no "does not exist" warning.
        groups_[name] = std::move(g);
    }
    Log::Info("Audio: {} sound groups, {}", groups_.size(), isSilent() ? "silent" : "playing through the audio device");
}

// Voices and music are halted before the device closes, because halting needs the open mixer.
// Clearing the groups drops their clips, though a clip held elsewhere lives on through its shared
// pointer.
void SoundSystem::Shutdown() {
    for (auto& v : voices_) StopVoice(*v);
    voices_.clear();
    for (AudioSource& m : music_) m.Reset();
    groups_.clear();
    warnedMissing_.clear();
    device_->Close();
    initialised_ = false;
}

bool SoundSystem::isSilent() const { return !device_->plays(); }

// Returns to the state just after Init without touching the disk: the groups and their decoded
// clips stay, while volumes, pitches, last picks and the random sequence start again.
void SoundSystem::OnEngineReset() {
    StopAllSounds();
    voices_.clear();
    for (AudioSource& m : music_) m.Reset();
    for (auto& [name, g] : groups_) {
        g.volume = 1.0f;
        g.pitch = 1.0f;
        g.lastVariation = -1;
    }
    warnedMissing_.clear();
    master_ = 1.0f;
    shuttingDown_ = false;
    random_.seed(kSeed);
}

// Unscaled time, because the mixer plays in real time whatever the game's time scale is.
void SoundSystem::BeginFrame() { Advance(Time::unscaledDeltaTime()); }

bool SoundSystem::HasGroup(const std::string& group) const { return groups_.count(group) > 0; }

std::vector<std::string> SoundSystem::groupNames() const {
    std::vector<std::string> names;
    for (const auto& [name, g] : groups_) names.push_back(name);
    return names;
}

int SoundSystem::VariationCount(const std::string& group) const {
    const Group* g = FindGroup(group);
    if (!g) return 0;
    // Before loading this counts files, afterwards decoded clips, so the number can drop when a
    // file fails to decode.
    return static_cast<int>(g->loaded ? g->clips.size() : g->files.size());
}

void SoundSystem::PreloadAll() {
    for (auto& [name, g] : groups_)
        if (!g.loaded) LoadGroup(name, g);
}

SoundSystem::Group* SoundSystem::FindGroup(const std::string& name, bool warnIfMissing) {
    auto it = groups_.find(name);
    if (it != groups_.end()) return &it->second;
    // Looking up a new name inserts false, so each missing group is reported once until a reset or
    // shutdown clears the map.
    if (warnIfMissing && !warnedMissing_[name]) {
        warnedMissing_[name] = true;
        Log::Warning("Sound group '{}' does not exist", name);
    }
    return nullptr;
}

const SoundSystem::Group* SoundSystem::FindGroup(const std::string& name) const {
    auto it = groups_.find(name);
    return it == groups_.end() ? nullptr : &it->second;
}

void SoundSystem::LoadGroup(const std::string& name, Group& g) {
    // Set before decoding, so a group whose files all fail is not decoded and reported again on
    // every play.
    g.loaded = true;
    for (const std::string& file : g.files) {
        const std::string shortName = std::filesystem::path(file).filename().string();
        // Without a mixer each file still becomes a clip of zero length, so variations are picked
        // as usual and the voice ends at the next Advance.
        if (device_->mode() == detail::MixerDevice::Mode::None) {
            g.clips.push_back(std::make_shared<AudioClip>(shortName, nullptr, 0.0));
            continue;
        }
        std::string error;
        auto data = device_->Decode(file, error);
        if (!data) {
            Log::Warning("Sound '{}' of group '{}' could not be decoded: {}", shortName, name, error);
            continue;
        }
        const double seconds = device_->SecondsOf(*data);
        g.clips.push_back(std::make_shared<AudioClip>(shortName, std::move(data), seconds));
    }
    if (g.clips.empty() && !g.files.empty()) Log::Warning("Sound group '{}' has no playable sounds", name);
}

// The common path of both play calls. Returns null when the app is shutting down, the group is
// missing or it has no clips; lack of an audible channel is no failure, and the voice is then only
// timed.
std::shared_ptr<detail::VoiceState> SoundSystem::Start(const std::string& group, float volume) {
    if (appIsShuttingDown()) return nullptr;
    Group* g = FindGroup(group, true);
    if (!g) return nullptr;
    if (!g->loaded) LoadGroup(group, *g);
    const int n = static_cast<int>(g->clips.size());
    if (n == 0) return nullptr;
    int pick = 0;
    if (n > 1) {
        // Uniform over the variations other than the last one played.
        const bool avoid = g->lastVariation >= 0 && g->lastVariation < n;
        std::uniform_int_distribution<int> dist(0, avoid ? n - 2 : n - 1);
        pick = dist(random_);
        // Shifts the draw past the last variation. With 4 clips and 1 played last, the draw is
        // 0..2, and 0, 1, 2 become 0, 2, 3.
        if (avoid && pick >= g->lastVariation) ++pick;
    }
    g->lastVariation = pick;

    auto v = std::make_shared<detail::VoiceState>();
    v->group = group;
    v->clip = g->clips[static_cast<size_t>(pick)];
    v->volume = Clamp01(volume);
    // Fills in the voice's length even when it returns no samples. The pitch is read once here, so
    // a later SetGroupPitch affects only new sounds.
    detail::AudioClipData* data = v->clip->DataFor(g->pitch, v->length);
    if (data) v->channel = device_->PlayVoice(*data, EffectiveVolume(*v));
    if (v->channel >= 0) {
        // The mixer only reuses a channel it has finished with; the older voice keeps its time.
        for (auto& other : voices_)
            if (other->channel == v->channel) other->channel = -1;
    }
    voices_.push_back(v);
    return v;
}

void SoundSystem::PlaySound(const std::string& group, float volume) { Start(group, volume); }

SoundVoice SoundSystem::PlaySoundWithHandle(const std::string& group, float volume) {
    return SoundVoice(Start(group, volume));
}

// Forgetting the channel matters: the mixer may give it to another sound, which a later stop or
// volume change must not reach. The voice stays in the list until Advance removes it.
void SoundSystem::StopVoice(detail::VoiceState& v) {
    if (v.channel >= 0) device_->Halt(v.channel);
    v.channel = -1;
    v.ended = true;
    v.fading = false;
}

void SoundSystem::StopAllOfSound(const std::string& group) {
    for (auto& v : voices_)
        if (!v->ended && v->group == group) StopVoice(*v);
}

void SoundSystem::StopAllSounds() {
    for (auto& v : voices_)
        if (!v->ended) StopVoice(*v);
}

bool SoundSystem::IsPlaying(const std::string& group) const { return PlayingCount(group) > 0; }

int SoundSystem::PlayingCount(const std::string& group) const {
    return static_cast<int>(std::count_if(voices_.begin(), voices_.end(), [&](const std::shared_ptr<detail::VoiceState>& v) {
        return !v->ended && v->group == group;
    }));
}

float SoundSystem::GetGroupVolume(const std::string& group) const {
    const Group* g = FindGroup(group);
    return g ? g->volume : 1.0f;
}

void SoundSystem::SetGroupVolume(const std::string& group, float volume) {
    Group* g = FindGroup(group, true);
    if (!g) return;
    g->volume = Clamp01(volume);
    // Voices already playing follow the new volume at once.
    for (auto& v : voices_)
        if (!v->ended && v->group == group) ApplyVolume(*v);
}

float SoundSystem::GetGroupPitch(const std::string& group) const {
    const Group* g = FindGroup(group);
    return g ? g->pitch : 1.0f;
}

void SoundSystem::SetGroupPitch(const std::string& group, float pitch) {
    Group* g = FindGroup(group, true);
    if (!g) return;
    // The negated test sends NaN to the lower limit too.
    if (!(pitch >= 0.1f)) pitch = 0.1f;
    g->pitch = pitch > 10.0f ? 10.0f : pitch;
}

void SoundSystem::SetMasterVolume(float volume) {
    master_ = Clamp01(volume);
    for (auto& v : voices_)
        if (!v->ended) ApplyVolume(*v);
    for (AudioSource& m : music_) m.ApplyVolume();
}

bool SoundSystem::appIsShuttingDown() const { return shuttingDown_ || Application::isQuitting(); }

// Any index other than 1 gives the first source.
AudioSource& SoundSystem::musicSource(int index) { return music_[index == 1 ? 1 : 0]; }

std::shared_ptr<AudioClip> SoundSystem::LoadClip(const std::string& path) {
    // Allows loading a clip before Init has opened the device.
    if (device_->mode() == detail::MixerDevice::Mode::Closed) device_->Open(!Application::isHeadless());
    const std::string shortName = std::filesystem::path(path).filename().string();
    if (device_->mode() == detail::MixerDevice::Mode::None) return std::make_shared<AudioClip>(shortName, nullptr, 0.0);
    std::string error;
    auto data = device_->Decode(path, error);
    if (!data) {
        Log::Warning("Audio clip '{}' could not be decoded: {}", shortName, error);
        return nullptr;
    }
    const double seconds = device_->SecondsOf(*data);
    return std::make_shared<AudioClip>(shortName, std::move(data), seconds);
}

// The three factors multiply: master 0.5, group 0.8 and voice 0.5 give 0.2.
float SoundSystem::EffectiveVolume(const detail::VoiceState& v) const {
    return master_ * GetGroupVolume(v.group) * v.volume;
}

void SoundSystem::ApplyVolume(detail::VoiceState& v) { device_->SetVolume(v.channel, EffectiveVolume(v)); }

void SoundSystem::Advance(double seconds) {
    if (seconds < 0.0) seconds = 0.0;
    for (auto& v : voices_) {
        if (v->ended) continue;
        v->time += seconds;
        if (v->fading) {
            v->fadeTime += seconds;
            // A fade without length finishes on its first step. From 1 to 0 over 2 seconds, 0.5
            // seconds in, t is 0.25 and the volume 0.75.
            const double t = v->fadeLength > 0.0 ? std::min(1.0, v->fadeTime / v->fadeLength) : 1.0;
            v->volume = static_cast<float>(v->fadeFrom + (v->fadeTo - v->fadeFrom) * t);
            ApplyVolume(*v);
            if (t >= 1.0) {
                v->fading = false;
                // Stopped by hand, since the mixer would go on playing the clip at the faded
                // volume.
                if (v->stopAfterFade) StopVoice(*v);
            }
        }
        // The mixer ends the sound by itself; only the bookkeeping is left.
        if (!v->ended && v->time >= v->length) {
            v->ended = true;
            v->channel = -1;
        }
    }
    // Removal waits until the loop is done, and also collects voices stopped since the last frame.
    voices_.erase(std::remove_if(voices_.begin(), voices_.end(),
                                 [](const std::shared_ptr<detail::VoiceState>& v) { return v->ended; }),
                  voices_.end());
    for (AudioSource& m : music_) m.Advance(seconds);
}

}  // namespace vz
