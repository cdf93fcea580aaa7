/*
 * Drives the music manager with bus messages and counted frames, and reads the outcome off the
 * sound system's two music sources: source 0 plays the playlist, source 1 the looping soundscape.
 * Most tests begin with StartManager, which fixes the levels before the manager exists, and then
 * broadcast WorldCreated, which takes the mode from None to Game and starts both sources. The last
 * two tests leave that path: one reads saved levels back through the settings, the other drops
 * boxes on a rock and counts crash sounds.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "core/CollisionSoundEffect.h"
#include "core/MusicManager.h"
#include "core/SFXManager.h"
#include "core/SettingsManager.h"
#include "core/StaticStrings.h"
#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/audio/SoundSystem.h"
#include "engine/bus/Messenger.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/scene/Application.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/SceneManager.h"
#include "engine/storage/PlayerPrefs.h"
#include "engine/time/MainLoop.h"
#include "engine/time/Time.h"

namespace vz::game {
namespace {

using Mode = MusicManager::MusicMode;
// Sixty frames make one second of music, so 30 frames are 0.5 s and 6 frames are 0.1 s.
constexpr double kFrame = 1.0 / 60.0;
const std::string kSounds = VZ_SOURCE_DIR "/data/sounds";

// The music on the silent mixer, driven frame by frame with a fixed 1/60 s clock: clips last exactly
// as long as their files.
class MusicTest : public ::testing::Test {
protected:
    static void SetUpTestSuite() {
        Application::SetHeadless(true);
        SoundSystem::Instance().Init(kSounds);
    }
    // The preferences are emptied so that no level saved by an earlier test is read back. The
    // music folder has to be set before the first MusicManager::Instance(), because the tests
    // expect the playlist to be there after one frame.
    void SetUp() override {
        MainLoop::ResetEngine();
        PlayerPrefs::Close();
        PlayerPrefs::DeleteAll();
        MusicManager::SetMusicFolder(kSounds + "/music");
    }
    void TearDown() override {
        MainLoop::ResetEngine();
        PlayerPrefs::DeleteAll();
        MusicManager::SetMusicFolder({});
    }

    // Settings first, as at start-up, then the manager, started by one frame.
    MusicManager* StartManager(float master = 1.0f, float music = 1.0f) {
        SettingsManager* s = SettingsManager::Instance();
        s->masterAudioLevel = master;
        s->musicLevel = music;
        MusicManager* m = MusicManager::Instance();
        Frames(1);
        return m;
    }
    // Three short clips, so a test hears the playlist wrap within a few seconds.
    static std::vector<std::shared_ptr<AudioClip>> ShortTracks() {
        std::vector<std::shared_ptr<AudioClip>> out;
        for (const char* f : {"/ui_undo/1.wav", "/SFX_UI_SELECT/1.wav", "/ui_appear/1.wav"}) {
            out.push_back(SoundSystem::Instance().LoadClip(kSounds + f));
            // An ASSERT cannot be used here: it returns without a value, and this function has to
            // return the vector. A clip that fails to load therefore stays in the list as a null
            // entry and marks the test as failed.
            EXPECT_TRUE(out.back()) << f;
        }
        return out;
    }
    // Runs whole engine frames without waiting for real time to pass, so time in a test advances
    // only through this call.
    static void Frames(int n) {
        for (int i = 0; i < n; ++i) MainLoop::Instance().Frame(kFrame);
    }
    static AudioSource& Construction() { return SoundSystem::Instance().musicSource(0); }
    static AudioSource& Soundscape() { return SoundSystem::Instance().musicSource(1); }
};

TEST_F(MusicTest, TheGeneratedPlaylistAndSoundscapeAreLoaded) {
    MusicManager* m = StartManager();
    ASSERT_EQ(m->tracks.size(), 2u);
    EXPECT_EQ(m->tracks[0]->name(), "construction_1.wav");
    EXPECT_EQ(m->tracks[1]->name(), "construction_2.wav");
    for (const auto& t : m->tracks) EXPECT_GT(t->length(), 10.0f);
    ASSERT_TRUE(m->soundscapeAlpine0);
    EXPECT_EQ(m->GetSoundScapeClip(), m->soundscapeAlpine0);
    // The default theme yields the alpine clip; these three have no soundscape, and the getter
    // answers null for them.
    for (auto theme : {MusicManager::MusicTheme::Desert, MusicManager::MusicTheme::Ancient, MusicManager::MusicTheme::Urban}) {
        m->SetMusicTheme(theme);
        EXPECT_EQ(m->GetSoundScapeClip(), nullptr);
    }
}

TEST_F(MusicTest, TheFirstWorldStartsBothSourcesAtTheSavedVolume) {
    MusicManager* m = StartManager(0.5f, 0.8f);
    // The volume is the product of the two levels: 0.5 master times 0.8 music gives 0.4.
    EXPECT_FLOAT_EQ(m->volume, 0.4f);
    EXPECT_EQ(m->musicMode, Mode::None);
    EXPECT_FALSE(Construction().isPlaying());

    Messenger::Broadcast(StaticStrings::WorldCreated);
    EXPECT_EQ(m->musicMode, Mode::Game);
    ASSERT_TRUE(Construction().isPlaying());
    EXPECT_EQ(Construction().clip(), m->tracks[0]);
    // The playlist source must not loop, or a track would never end and the next could not follow.
    // The soundscape below is a single clip and does loop.
    EXPECT_FALSE(Construction().loop());
    EXPECT_FLOAT_EQ(Construction().volume(), 0.4f);
    ASSERT_TRUE(Soundscape().isPlaying());
    EXPECT_EQ(Soundscape().clip(), m->soundscapeAlpine0);
    EXPECT_TRUE(Soundscape().loop());
    EXPECT_FLOAT_EQ(Soundscape().volume(), 0.4f);

    // A second announcement is no change of mode: the track plays on from where it is.
    Frames(30);
    // No frame runs between this reading and the one after the broadcast, so the two must be
    // equal; a restart would show as a jump back to 0.
    const float t = Construction().time();
    Messenger::Broadcast(StaticStrings::WorldCreated);
    EXPECT_FLOAT_EQ(Construction().time(), t);
}

// Entering and leaving simulation keeps the music exactly as it is.
TEST_F(MusicTest, SimulationAndConstructionTransitionsLeaveTheMusicPlaying) {
    MusicManager* m = StartManager(1.0f, 0.6f);
    Messenger::Broadcast(StaticStrings::WorldCreated);
    Frames(60);
    // The simulation message comes twice, the second time after a return to construction, so a
    // full round trip and a re-entry are both covered.
    for (std::string_view name : {StaticStrings::TransitionToSimulationMusic, StaticStrings::TransitionToConstructionMusic,
                                  StaticStrings::TransitionToSimulationMusic}) {
        const float before = Construction().time();
        Messenger::Broadcast(name);
        Frames(30);
        SCOPED_TRACE(std::string(name));
        EXPECT_EQ(m->musicMode, Mode::Game);
        EXPECT_TRUE(Construction().isPlaying());
        EXPECT_EQ(Construction().clip(), m->tracks[0]);
        // 30 frames at 1/60 s are 0.5 s. A pause would leave the time behind this value, and a
        // restart would put it near 0.5 whatever it was before.
        EXPECT_NEAR(Construction().time(), before + 0.5f, 1e-3);
        EXPECT_FLOAT_EQ(Construction().volume(), 0.6f);
        EXPECT_TRUE(Soundscape().isPlaying());
        EXPECT_FLOAT_EQ(Soundscape().volume(), 0.6f);
    }
    // A world ending is no reason to stop either.
    Messenger::Broadcast(StaticStrings::WorldDestroyed);
    Frames(1);
    EXPECT_TRUE(Construction().isPlaying());
}

TEST_F(MusicTest, EachTrackFollowsTheLastOnTheFourthSilentFrameAndThePlaylistWraps) {
    MusicManager* m = StartManager();
    // The playlist is swapped before the world is announced, so the first track to start is
    // already a short one.
    m->tracks = ShortTracks();
    Messenger::Broadcast(StaticStrings::WorldCreated);

    // Per frame: which track is playing, -1 for silence.
    std::vector<int> heard;
    // Returns the playlist index of the sounding clip. The value -2 stands for a clip that is not
    // in the playlist; it would form a run of its own and break the expected order below.
    auto current = [&] {
        if (!Construction().isPlaying()) return -1;
        for (size_t i = 0; i < m->tracks.size(); ++i) {
            if (Construction().clip() == m->tracks[i]) return static_cast<int>(i);
        }
        return -2;
    };
    // 80 frames are about 1.33 s, which has to cover three clips, three gaps and the start of the
    // fourth run.
    for (int f = 0; f < 80; ++f) {
        Frames(1);
        heard.push_back(current());
    }

    // Runs of the same value: track 0, a gap, track 1, a gap, track 2, a gap, track 0 again.
    std::vector<std::pair<int, int>> runs;
    // Collapses the frames into pairs of value and length: 0, 0, -1, -1, -1, 1 becomes (0, 2),
    // (-1, 3), (1, 1).
    for (int v : heard) {
        if (runs.empty() || runs.back().first != v) runs.push_back({v, 0});
        ++runs.back().second;
    }
    // Must be an ASSERT, because the loops below index runs up to 6.
    ASSERT_GE(runs.size(), 7u);
    const std::vector<int> order{0, -1, 1, -1, 2, -1, 0};
    for (size_t i = 0; i < order.size(); ++i) EXPECT_EQ(runs[i].first, order[i]) << "run " << i;
    // The frame a track ends is the first silent one; the fourth starts the next, so three are seen.
    for (size_t i : {1u, 3u, 5u}) EXPECT_EQ(runs[i].second, 3) << "gap " << i;
    for (size_t i : {0u, 2u, 4u}) {
        const float length = m->tracks[static_cast<size_t>(runs[i].first)]->length();
        // Dividing the length in seconds by the frame time gives the expected frames. A clip's end
        // seldom falls on a frame boundary, hence the tolerance of 1.5 frames.
        EXPECT_NEAR(runs[i].second, length / kFrame, 1.5) << "track run " << i;
    }
    // The index has wrapped from 2 to 0, and counter is back at 0 now that a track plays again.
    EXPECT_EQ(m->constructionMusicIndex, 0);
    EXPECT_EQ(m->counter, 0);
}

TEST_F(MusicTest, AnEmptyPlaylistStaysSilentWhileTheSoundscapePlays) {
    MusicManager* m = StartManager();
    m->tracks.clear();
    Messenger::Broadcast(StaticStrings::WorldCreated);
    Frames(20);
    EXPECT_FALSE(Construction().isPlaying());
    EXPECT_EQ(m->GetConstructionMusicClip(), nullptr);
    EXPECT_EQ(m->constructionMusicIndex, 0);
    EXPECT_TRUE(Soundscape().isPlaying());

    // An index beyond the end, here 7 with three tracks, is corrected by the getter itself: it
    // returns the first track and writes 0 back.
    m->constructionMusicIndex = 7;
    m->tracks = ShortTracks();
    EXPECT_EQ(m->GetConstructionMusicClip(), m->tracks[0]);
    EXPECT_EQ(m->constructionMusicIndex, 0);
}

// Fades run on real time, like the music: they finish while the game is paused.
TEST_F(MusicTest, FadesAndVolumePreviews) {
    MusicManager* m = StartManager(1.0f, 0.5f);
    m->PreviewNewVolume(0.9f);  // outside Game mode: nothing to preview
    // The source still has its own 1.0, neither the saved 0.5 nor the previewed 0.9, because the
    // mode is still None.
    EXPECT_FLOAT_EQ(Construction().volume(), 1.0f);

    Messenger::Broadcast(StaticStrings::WorldCreated);
    Time::SetTimeScale(0.0f);
    m->FadeVolume(false);
    // Six frames are 0.1 s, which lands in the middle of the fade from 0.5 to 0. Ten more bring it
    // to about 0.27 s, when the fade is over.
    Frames(6);
    EXPECT_GT(Construction().volume(), 0.0f);
    EXPECT_LT(Construction().volume(), 0.5f);
    Frames(10);
    EXPECT_FLOAT_EQ(Construction().volume(), 0.0f);
    // FadeVolume acts on the playlist source alone; the soundscape keeps the saved volume.
    EXPECT_FLOAT_EQ(Soundscape().volume(), 0.5f);
    m->FadeVolume(true);
    Frames(16);
    EXPECT_FLOAT_EQ(Construction().volume(), 0.5f);
    Time::SetTimeScale(1.0f);

    // A preview takes effect at once on both sources, without a frame, and leaves the saved 0.5
    // alone, so the revert below can return to it.
    m->PreviewNewVolume(0.2f);
    EXPECT_FLOAT_EQ(Construction().volume(), 0.2f);
    EXPECT_FLOAT_EQ(Soundscape().volume(), 0.2f);
    m->RevertToSavedVolume();
    EXPECT_FLOAT_EQ(Construction().volume(), 0.5f);
    EXPECT_FLOAT_EQ(Soundscape().volume(), 0.5f);

    // Leaving Game fades both out; they keep playing, silent.
    m->SetMusicMode(Mode::None);
    Frames(15);
    EXPECT_FLOAT_EQ(Construction().volume(), 0.0f);
    EXPECT_FLOAT_EQ(Soundscape().volume(), 0.0f);
    // And entering it again finds the sources still playing, so nothing restarts.
    m->SetMusicMode(Mode::Game);
    EXPECT_FLOAT_EQ(Construction().volume(), 0.0f);
}

TEST_F(MusicTest, IntroRoutineEntersGameAfterTwoSeconds) {
    MusicManager* m = StartManager();
    m->StartCoroutine(m->StartIntroWithDelay());
    // 115 frames are about 1.92 s, just short of the delay; ten more make about 2.08 s, just past
    // it. The margins leave room for the frame on which the routine starts.
    Frames(115);
    EXPECT_EQ(m->musicMode, Mode::None);
    Frames(10);
    EXPECT_EQ(m->musicMode, Mode::Game);
    EXPECT_TRUE(Construction().isPlaying());
}

TEST_F(MusicTest, ListenersSurviveSceneLoadsAndLeaveWithTheManager) {
    MusicManager* m = StartManager();
    SceneManager::RegisterScene("Level", [](Scene&) {});
    SceneManager::LoadSceneNow("Level", LoadSceneMode::Single);
    // The same pointer after a Single load shows that this manager outlives its scene, so its
    // listeners must still be registered exactly once.
    ASSERT_EQ(MusicManager::Instance(), m);
    Messenger::Broadcast(StaticStrings::WorldCreated);
    EXPECT_EQ(m->musicMode, Mode::Game);

    for (std::string_view name : {StaticStrings::WorldCreated, StaticStrings::WorldDestroyed,
                                  StaticStrings::TransitionToSimulationMusic, StaticStrings::TransitionToConstructionMusic}) {
        EXPECT_EQ(Messenger::ListenerCount(name), 1u) << name;
    }
    // Destroying the object has to take the listeners off the bus, or a later broadcast would call
    // into a dead manager.
    DestroyImmediate(m->gameObject());
    for (std::string_view name : {StaticStrings::WorldCreated, StaticStrings::WorldDestroyed,
                                  StaticStrings::TransitionToSimulationMusic, StaticStrings::TransitionToConstructionMusic}) {
        EXPECT_EQ(Messenger::ListenerCount(name), 0u) << name;
    }
}

// Loading settings sets the effects' master volume and the music volume.
TEST_F(MusicTest, SettingsLoadSetsBothVolumes) {
    SettingsManager::Instance()->SetAsPlayedBefore();
    PlayerPrefs::SetFloat("Settings_MasterAudioLevel", 0.5f);
    PlayerPrefs::SetFloat("Settings_SettingsSFXLevel", 0.4f);
    PlayerPrefs::SetFloat("Settings_SettingsMusicLevel", 0.6f);
    // Drops the running managers, so the next SettingsManager::Instance() has to read the levels
    // just written to the preferences.
    MainLoop::ResetEngine();
    SettingsManager::Instance();
    // Each volume is scaled by the master level: 0.5 times 0.4 gives 0.2 for effects, 0.5 times
    // 0.6 gives 0.3 for music. No frame is needed for either.
    EXPECT_FLOAT_EQ(SoundSystem::Instance().masterVolume(), 0.2f);
    EXPECT_FLOAT_EQ(MusicManager::Instance()->volume, 0.3f);
}

// A rock that a falling box hits crashes once per run.
TEST_F(MusicTest, CollisionSoundPlaysOnTheFirstHitOfARun) {
    PhysicsWorld::Reset();
    SFXManager::Instance();
    GameObject* rock = GameObject::Create("rock");
    // The rock gets a collider but no Rigidbody2D; the body is on the box, which does the falling.
    rock->AddComponent<BoxCollider2D>()->SetSize({4.0f, 1.0f});
    auto* effect = rock->AddComponent<CollisionSoundEffect>();

    auto dropBox = [] {
        GameObject* box = GameObject::Create("box");
        box->transform()->SetPosition({0.0f, 1.5f, 0.0f});
        box->AddComponent<Rigidbody2D>();
        box->AddComponent<BoxCollider2D>();
        return box;
    };
    auto crashes = [] { return SoundSystem::Instance().PlayingCount("SFX_CAR_HIT_ROCK"); };
    // The crash is shorter than a landing takes to settle: listen on every frame.
    auto crashesHeardOver = [&](int frames) {
        int most = 0;
        for (int i = 0; i < frames; ++i) {
            Frames(1);
            most = std::max(most, crashes());
        }
        return most;
    };

    GameObject* first = dropBox();
    // Stops on the very frame of the hit, while the short crash can still be counted. The limit of
    // 60 frames turns a missed hit into a failure instead of an endless loop.
    for (int i = 0; i < 60 && !effect->executed; ++i) Frames(1);
    EXPECT_TRUE(effect->executed);
    EXPECT_EQ(crashes(), 1);

    // A second box lands on the same rock: silent until "Stop" ends the run.
    DestroyImmediate(first);
    // The first crash may still be sounding and would be counted against the second box.
    SoundSystem::Instance().StopAllSounds();
    GameObject* second = dropBox();
    EXPECT_EQ(crashesHeardOver(60), 0);

    Messenger::Broadcast(StaticStrings::Stop);
    // The flag is cleared during the broadcast itself. This also re-arms the effect, so the
    // silence of the third box can only come from its being disabled.
    EXPECT_FALSE(effect->executed);
    DestroyImmediate(second);
    effect->SetEnabled(false);
    GameObject* third = dropBox();
    EXPECT_EQ(crashesHeardOver(60), 0) << "a disabled effect stays silent";
    EXPECT_FALSE(effect->executed);
    DestroyImmediate(third);

    // Enabling it again is enough: the flag stayed false while it was disabled, so the next box
    // counts as a first hit.
    effect->SetEnabled(true);
    dropBox();
    for (int i = 0; i < 60 && !effect->executed; ++i) Frames(1);
    EXPECT_EQ(crashes(), 1);
    PhysicsWorld::Reset();
}

}  // namespace
}  // namespace vz::game
