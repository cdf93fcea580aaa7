/*
 * Runs SoundSystem in silent mode on a folder of small sound files that the fixture writes anew
 * for each test. Subfolders become groups, and the sound files in them become the variations a
 * play call chooses from. Silent voices still advance with frame time, so lengths, fades and loops
 * are measured by counting frames of 1/16 s. SoundSystem is a singleton, so its Init in a test
 * must be paired with Shutdown. The last test does without the fixture, because it needs an Init
 * that finds neither device nor folder.
 */
#include <gtest/gtest.h>

#include <SDL.h>

#include <filesystem>
#include <fstream>
#include <set>
#include <string>
#include <vector>

#include "engine/Log.h"
#include "engine/audio/AudioClip.h"
#include "engine/audio/SoundSystem.h"
#include "engine/audio/SoundTestSupport.h"
#include "engine/scene/Application.h"
#include "support/EngineFixture.h"
#include "support/TempDir.h"

namespace vz {
namespace {

namespace fs = std::filesystem;

// 1/16 s frames add up exactly.
constexpr double kDt = 1.0 / 16.0;
const fs::path kOggTone = fs::path(VZ_SOURCE_DIR) / "tests/engine/audio/fixtures/tone.ogg";  // 0.5 s, 22050 Hz mono

class Sounds : public vz::testing::EngineTest {
protected:
    // Headless mode is switched on before Init, and the files are written before it too, since
    // Init is what indexes the folder.
    void SetUp() override {
        SoundSystem::Instance();
        EngineTest::SetUp();
        Application::SetHeadless(true);
        const fs::path root = dir.path() / "sounds";
        vz::testing::WriteWav(root / "click" / "a.wav", 0.25);
        vz::testing::WriteWav(root / "click" / "b.wav", 0.25, 44100, 2);
        // The upper-case extension checks that files are recognised whatever the case of their
        // ending.
        fs::copy_file(kOggTone, root / "click" / "c.OGG");
        vz::testing::WriteWav(root / "boom" / "boom.wav", 0.5);
        vz::testing::WriteWav(root / "broken" / "good.wav", 0.125);
        // Has the right extension but no valid content, so it is found by the index and fails only
        // when decoded.
        std::ofstream(root / "broken" / "bad.wav") << "RIFF but not really";
        fs::create_directories(root / "empty");
        std::ofstream(root / "empty" / "readme.txt") << "no sounds here";
        // Lies directly in the root, outside a subfolder, so it must not create a group.
        std::ofstream(root / "stray.wav") << "not in a group";
        Sound().Init(root.string());
    }
    void TearDown() override {
        Sound().Shutdown();
        Application::SetHeadless(false);
        EngineTest::TearDown();
    }
    static SoundSystem& Sound() { return SoundSystem::Instance(); }
    static void Run(int frames) { Frames(frames, kDt); }

    vz::testing::TempDir dir;
};

TEST_F(Sounds, HeadlessIndexesGroupsAndDecodesThemSilently) {
    EXPECT_TRUE(Sound().isSilent());
    // The names come sorted. A folder without sounds still counts as a group, while the stray file
    // does not show up.
    EXPECT_EQ(Sound().groupNames(), (std::vector<std::string>{"boom", "broken", "click", "empty"}));
    EXPECT_EQ(Sound().VariationCount("click"), 3);
    EXPECT_EQ(Sound().VariationCount("nothing"), 0);
    LogCapture cap;
    Sound().PreloadAll();
    EXPECT_TRUE(cap.Contains(LogLevel::Warning, "'bad.wav' of group 'broken' could not be decoded"));
    // Decoding removes the bad file from the variations, which leaves good.wav as the only one to
    // choose.
    EXPECT_EQ(Sound().VariationCount("broken"), 1);
}

TEST_F(Sounds, AVoiceLastsExactlyAsLongAsItsSoundAtItsPitch) {
    struct Case {
        float pitch;
        float length;
    };
    // A voice lasts the file's 0.5 s divided by the pitch. At pitch 2 that is 0.25 s or 4 frames:
    // after 3 it still plays, and the fourth ends it.
    for (Case c : {Case{1.0f, 0.5f}, Case{2.0f, 0.25f}, Case{0.5f, 1.0f}}) {
        SCOPED_TRACE(c.pitch);
        Sound().SetGroupPitch("boom", c.pitch);
        EXPECT_EQ(Sound().GetGroupPitch("boom"), c.pitch);
        SoundVoice v = Sound().PlaySoundWithHandle("boom");
        ASSERT_TRUE(v.isPlaying());
        EXPECT_NEAR(v.length(), c.length, 1e-4);
        EXPECT_EQ(v.groupName(), "boom");
        const int frames = static_cast<int>(c.length * 16);
        Run(frames - 1);
        EXPECT_TRUE(v.isPlaying());
        EXPECT_TRUE(Sound().IsPlaying("boom"));
        Run(1);
        EXPECT_FALSE(v.isPlaying());
        EXPECT_FALSE(Sound().IsPlaying("boom"));
    }
}

TEST_F(Sounds, OggAndWavVariationsDecodeToTheirLengths) {
    std::set<std::string> seen;
    for (int i = 0; i < 30; ++i) {
        SoundVoice v = Sound().PlaySoundWithHandle("click");
        const std::string name = v.clipName();
        seen.insert(name);
        // Which variation plays is not known beforehand, so the expected length is chosen by the
        // clip's name.
        EXPECT_NEAR(v.length(), name == "c.OGG" ? 0.5f : 0.25f, 1e-3) << name;
        v.Stop();
    }
    EXPECT_EQ(seen, (std::set<std::string>{"a.wav", "b.wav", "c.OGG"}));
}

TEST_F(Sounds, VariationsNeverRepeatBackToBack) {
    std::string last;
    // Sixty plays make a lucky pass practically impossible: a blind choice among three files would
    // repeat about every third time.
    for (int i = 0; i < 60; ++i) {
        const std::string name = Sound().PlaySoundWithHandle("click").clipName();
        EXPECT_NE(name, last);
        last = name;
    }
    // A single variation plays every time.
    for (int i = 0; i < 3; ++i) EXPECT_EQ(Sound().PlaySoundWithHandle("boom").clipName(), "boom.wav");
}

TEST_F(Sounds, StoppingOneVoiceOneGroupOrEverything) {
    SoundVoice a = Sound().PlaySoundWithHandle("boom");
    SoundVoice b = Sound().PlaySoundWithHandle("boom");
    SoundVoice c = Sound().PlaySoundWithHandle("click");
    // Played without keeping a handle, yet it counts in its group and can be stopped through it.
    Sound().PlaySound("click");
    EXPECT_EQ(Sound().PlayingCount("boom"), 2);
    EXPECT_EQ(Sound().PlayingCount("click"), 2);
    a.Stop();
    EXPECT_FALSE(a.isPlaying());
    EXPECT_EQ(Sound().PlayingCount("boom"), 1);
    Sound().StopAllOfSound("click");
    EXPECT_FALSE(c.isPlaying());
    EXPECT_TRUE(b.isPlaying());
    Sound().StopAllSounds();
    EXPECT_FALSE(b.isPlaying());
    // Dead handles are harmless.
    a.Stop();
    a.FadeOut(1.0f);
    a.SetVolume(0.5f);
    // A dead handle reports zero and an empty name, not the last values of its voice, and the
    // SetVolume just before has no effect.
    EXPECT_EQ(a.volume(), 0.0f);
    EXPECT_EQ(a.groupName(), "");
    EXPECT_FALSE(SoundVoice().isPlaying());
}

TEST_F(Sounds, FadeOutEndsTheVoiceFadeToKeepsIt) {
    SoundVoice out = Sound().PlaySoundWithHandle("boom");
    SoundVoice to = Sound().PlaySoundWithHandle("boom");
    out.FadeOut(0.25f);
    to.FadeTo(0.2f, 0.25f);
    // Fades are linear, and 0.25 s is 4 frames. Halfway, the first voice has gone from 1 to 0.5
    // and the second from 1 to 0.6, half of the way to 0.2.
    Run(2);
    EXPECT_FLOAT_EQ(out.volume(), 0.5f);
    EXPECT_FLOAT_EQ(to.volume(), 0.6f);
    Run(2);
    EXPECT_FALSE(out.isPlaying());  // long before its sound would have ended
    EXPECT_TRUE(to.isPlaying());
    EXPECT_FLOAT_EQ(to.volume(), 0.2f);
}

TEST_F(Sounds, MasterGroupAndVoiceVolumesMultiply) {
    Sound().SetMasterVolume(0.5f);
    Sound().SetGroupVolume("boom", 0.5f);
    SoundVoice v = Sound().PlaySoundWithHandle("boom", 0.8f);
    // 0.5 master * 0.5 group * 0.8 voice = 0.2. The later changes to master and group reach this
    // voice while it is already playing.
    EXPECT_FLOAT_EQ(v.effectiveVolume(), 0.2f);
    EXPECT_FLOAT_EQ(Sound().GetGroupVolume("boom"), 0.5f);
    EXPECT_FLOAT_EQ(Sound().GetGroupVolume("click"), 1.0f);
    // An unknown group reads as full volume, the same as a group that was never set.
    EXPECT_FLOAT_EQ(Sound().GetGroupVolume("nothing"), 1.0f);
    Sound().SetMasterVolume(2.0f);  // clamped
    EXPECT_FLOAT_EQ(v.effectiveVolume(), 0.4f);
    // Negative values are clamped to 0, just as the 2.0 above counted as 1.
    Sound().SetGroupVolume("boom", -1.0f);
    EXPECT_FLOAT_EQ(v.effectiveVolume(), 0.0f);
}

TEST_F(Sounds, MissingGroupsAreOneLogLineEach) {
    LogCapture cap;
    EXPECT_FALSE(Sound().PlaySoundWithHandle("nothing").isPlaying());
    Sound().PlaySound("nothing");
    Sound().SetGroupVolume("nothing", 0.5f);
    Sound().PlaySound("empty");
    // Four calls, one warning: the missing group is reported only the first time, and "empty" does
    // exist, so playing it is silent without a log line.
    EXPECT_EQ(cap.Count(LogLevel::Warning), 1u);
    EXPECT_TRUE(cap.Contains(LogLevel::Warning, "Sound group 'nothing' does not exist"));
    EXPECT_EQ(cap.Count(LogLevel::Error), 0u);
}

TEST_F(Sounds, NothingNewPlaysWhileShuttingDown) {
    Sound().SetAppIsShuttingDown(true);
    EXPECT_TRUE(Sound().appIsShuttingDown());
    EXPECT_FALSE(Sound().PlaySoundWithHandle("boom").isPlaying());
    Sound().SetAppIsShuttingDown(false);
    EXPECT_TRUE(Sound().PlaySoundWithHandle("boom").isPlaying());
    // Quitting the application raises the same flag, with no call to SetAppIsShuttingDown.
    Application::Quit();
    EXPECT_TRUE(Sound().appIsShuttingDown());
    EXPECT_FALSE(Sound().PlaySoundWithHandle("boom").isPlaying());
}

TEST_F(Sounds, MusicSourcesPlayPauseLoopAndStop) {
    auto clip = Sound().LoadClip((dir.path() / "sounds" / "boom" / "boom.wav").string());
    ASSERT_NE(clip, nullptr);
    EXPECT_NEAR(clip->length(), 0.5f, 1e-4);
    AudioSource& once = Sound().musicSource(0);
    AudioSource& looped = Sound().musicSource(1);
    // An index as high as 7 gives the first source again, so the caller always gets a usable
    // reference.
    EXPECT_EQ(&Sound().musicSource(7), &once);
    once.SetClip(clip);
    looped.SetClip(clip);
    looped.SetLoop(true);
    looped.SetVolume(3.0f);
    EXPECT_EQ(looped.volume(), 1.0f);
    once.Play();
    looped.Play();
    // Two frames before the pause and six after it make the 8 frames of the 0.5 s clip. The four
    // paused frames in between must not count for this source, while the looped one keeps going.
    Run(2);
    once.Pause();
    EXPECT_FALSE(once.isPlaying());
    EXPECT_TRUE(once.isPaused());
    Run(4);
    EXPECT_FLOAT_EQ(once.time(), 0.125f);
    once.UnPause();
    Run(5);
    EXPECT_TRUE(once.isPlaying());
    Run(1);  // 0.5 s of play
    EXPECT_FALSE(once.isPlaying());
    EXPECT_TRUE(looped.isPlaying());
    EXPECT_FLOAT_EQ(looped.time(), 0.25f);  // 0.75 s in, once round
    looped.Stop();
    EXPECT_FALSE(looped.isPlaying());
    // Stop rewinds to the start, unlike Pause, which kept its 0.125 s.
    EXPECT_EQ(looped.time(), 0.0f);

    LogCapture cap;
    EXPECT_EQ(Sound().LoadClip((dir.path() / "nope.ogg").string()), nullptr);
    EXPECT_TRUE(cap.Contains(LogLevel::Warning, "'nope.ogg' could not be decoded"));
    // This is the same source as "once", now without a clip. Play must then leave it stopped.
    AudioSource& empty = Sound().musicSource(0);
    empty.SetClip(nullptr);
    empty.Play();
    EXPECT_FALSE(empty.isPlaying());
}

TEST_F(Sounds, EngineResetStopsSoundsAndRestoresSettings) {
    SoundVoice v = Sound().PlaySoundWithHandle("boom");
    Sound().SetMasterVolume(0.1f);
    Sound().SetGroupPitch("boom", 2.0f);
    Sound().musicSource(0).SetClip(Sound().LoadClip((dir.path() / "sounds" / "boom" / "boom.wav").string()));
    Sound().musicSource(0).Play();
    // A reset ends voices and music, releases the music clip and sets volume and pitch back to 1.
    // The group index survives, so sounds can be played again without another Init, but own
    // settings have to be made anew.
    MainLoop::ResetEngine();
    EXPECT_FALSE(v.isPlaying());
    EXPECT_FALSE(Sound().musicSource(0).isPlaying());
    EXPECT_EQ(Sound().musicSource(0).clip(), nullptr);
    EXPECT_EQ(Sound().masterVolume(), 1.0f);
    EXPECT_EQ(Sound().GetGroupPitch("boom"), 1.0f);
    EXPECT_TRUE(Sound().HasGroup("boom"));  // groups stay loaded
}

TEST(SoundSystemSetup, NoDeviceFallsBackToSilentAndAMissingFolderIsALogLine) {
    // Must be set before Init, which picks the audio driver, and is reset right after it so that
    // later tests are not affected. Headless mode is not switched on here: the silence has to come
    // from the failed device.
    SDL_SetHint(SDL_HINT_AUDIODRIVER, "no-such-driver");
    LogCapture cap;
    SoundSystem& sound = SoundSystem::Instance();
    sound.Init("/nonexistent/sounds");
    SDL_ResetHint(SDL_HINT_AUDIODRIVER);
    EXPECT_TRUE(sound.isSilent());
    EXPECT_TRUE(cap.Contains(LogLevel::Info, "sounds are silent"));
    EXPECT_TRUE(cap.Contains(LogLevel::Warning, "Sounds folder '/nonexistent/sounds' not found"));
    EXPECT_TRUE(sound.groupNames().empty());
    EXPECT_FALSE(sound.PlaySoundWithHandle("boom").isPlaying());
    // No fixture cleans up here, so the test itself has to shut the shared instance down.
    sound.Shutdown();
    EXPECT_FALSE(sound.isInitialised());
}

}  // namespace
}  // namespace vz
