/*
 * Drives the sound effect manager against a silent mixer and reads back which sound groups hold
 * voices after each call. The fixture loads the groups once for the whole suite, then resets the
 * engine and the stored preferences around each test and fetches settings and manager anew. Tests
 * act through the manager, and the mixer's voice counts are the evidence. Hydraulic sounds also
 * have a tracked count per piston, checked beside the voices, because a voice can end while its
 * piston stays tracked.
 */
#include <gtest/gtest.h>

#include <functional>
#include <set>
#include <string>
#include <vector>

#include "core/SFXManager.h"
#include "core/SettingsManager.h"
#include "engine/audio/SoundSystem.h"
#include "engine/scene/Application.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/SceneManager.h"
#include "engine/storage/PlayerPrefs.h"
#include "engine/time/MainLoop.h"

namespace vz::game {
namespace {

using Brush = WorldBehaviourScript::BrushType;

// The generated sound groups on the silent mixer: voices last as long as their files, nothing is heard.
class SfxTest : public ::testing::Test {
protected:
    // Runs once before the first test, so the sound files are loaded a single time. Headless mode
    // is switched on before the mixer starts, and the first test asserts that the mixer then
    // reports itself silent.
    static void SetUpTestSuite() {
        Application::SetHeadless(true);
        SoundSystem::Instance().Init(VZ_SOURCE_DIR "/data/sounds");
    }
    // The preferences are cleared before the settings are fetched, so values stored by an earlier
    // test cannot leak in. Both pointers are taken after the reset, so they refer to the instances
    // of the fresh engine.
    void SetUp() override {
        MainLoop::ResetEngine();
        PlayerPrefs::Close();
        PlayerPrefs::DeleteAll();
        settings = SettingsManager::Instance();
        sfx = SFXManager::Instance();
    }
    // Deleting the preferences last also removes whatever the test or the reset itself wrote.
    void TearDown() override {
        MainLoop::ResetEngine();
        PlayerPrefs::DeleteAll();
    }

    // Counts voices, not distinct sounds: two pistons that have both started give 2 for
    // "hydro_start".
    static int Playing(const std::string& group) { return SoundSystem::Instance().PlayingCount(group); }
    // Every group with a voice, each as many times as it has voices.
    static std::multiset<std::string> AllPlaying() {
        std::multiset<std::string> out;
        for (const std::string& g : SoundSystem::Instance().groupNames()) {
            // A group with two voices goes in twice, so a doubled sound fails a comparison that
            // expects one entry. A group without voices adds nothing.
            for (int i = Playing(g); i > 0; --i) out.insert(g);
        }
        return out;
    }
    // Steps the main loop n times with 1/60 second each, so Frames(120) covers two seconds.
    static void Frames(int n) {
        for (int i = 0; i < n; ++i) MainLoop::Instance().Frame(1.0 / 60.0);
    }

    SettingsManager* settings = nullptr;
    SFXManager* sfx = nullptr;
};

// A mixer that is not silent ends the test at once, while missing groups are reported one by one
// under their names.
TEST_F(SfxTest, TheGeneratedGroupsAreAllThere) {
    ASSERT_TRUE(SoundSystem::Instance().isSilent());
    for (const char* g : {"ui_popmouth", "SFX_MATERIAL_ROAD", "SFX_MATERIAL_WOOD", "SFX_MATERIAL_STEEL", "SFX_MATERIAL_CABLE",
                          "SFX_MATERIAL_HYDRAULIC", "SFX_MATERIAL_HYDRAULIC_JOINT", "SFX_MATERIAL_SUSPENSION", "ui_error",
                          "SFX_UI_CLICK", "SFX_UI_SELECT", "SFX_LEVEL_WIN_51_53", "SFX_LEVELSWAP", "ui_appear", "ui_disappear",
                          "ui_undo", "ui_redo", "ui_button_press", "hydro_start", "hydro_close", "SFX_CAR_HIT_ROCK",
                          "SFX_CAR_SPLASH", "SFX_UI_HORN_DOUBLE", "SFX_INTRO_CRICKETS", "SFX_INTRO_FIRECRACKLE",
                          "SFX_INTRO_GOAT", "SFX_INTRO_MUMBLE", "UI_checkpoint_collect", "UI_sharereplay",
                          "UI_sandbox_mode_scribble_R1", "UI_sandbox_mode_scribble_R4", "crack_1", "crack_4", "engine_01",
                          "engine_02", "engine_barge"}) {
        EXPECT_TRUE(SoundSystem::Instance().HasGroup(g)) << g;
    }
}

// Each operation at each effect level: the one group it plays, or silence.
TEST_F(SfxTest, WhichGroupsPlayAtWhichEffectLevels) {
    // One row of the table: a label for the failure text, the call to make and the single group it
    // should start. Rows that leave out the last member are gated; the two hydraulic rows pass
    // false.
    struct Case {
        const char* what;
        std::function<void()> play;
        std::string group;  // "" : nothing
        bool gated = true;  // silent at effect level 0 and below
    };
    // One piston serves both hydraulic rows. The lambdas capture it by reference, so it is
    // declared before the table and lives through the loop.
    GameObject* piston = GameObject::Create("piston");
    // Some operations share a group: delete and redo both play "ui_redo", win and fail both play
    // "SFX_LEVEL_WIN_51_53". A row therefore pins the group, not a sound unique to its operation.
    const std::vector<Case> cases{
        {"PlaySound", [&] { sfx->PlaySound("crack_2"); }, "crack_2"},
        {"road", [&] { sfx->PlayConnectionSoundForBrush(Brush::BrushRoad); }, "SFX_MATERIAL_ROAD"},
        {"wood", [&] { sfx->PlayConnectionSoundForBrush(Brush::BrushSegment); }, "SFX_MATERIAL_WOOD"},
        {"steel", [&] { sfx->PlayConnectionSoundForBrush(Brush::BrushSegmentStrong); }, "SFX_MATERIAL_STEEL"},
        {"hydraulic", [&] { sfx->PlayConnectionSoundForBrush(Brush::BrushPiston); }, "SFX_MATERIAL_HYDRAULIC"},
        {"rope", [&] { sfx->PlayConnectionSoundForBrush(Brush::BrushRope); }, "SFX_MATERIAL_CABLE"},
        {"steel cable", [&] { sfx->PlayConnectionSoundForBrush(Brush::BrushCableStrong); }, "SFX_MATERIAL_CABLE"},
        {"suspension", [&] { sfx->PlayConnectionSoundForBrush(Brush::BrushSuspension); }, "SFX_MATERIAL_SUSPENSION"},
        {"segment of a suspension", [&] { sfx->PlayConnectionSoundForBrush(Brush::BrushSuspensionSegment); }, ""},
        {"delete brush", [&] { sfx->PlayConnectionSoundForBrush(Brush::BrushDelete); }, ""},
        {"line tracer", [&] { sfx->PlayConnectionSoundForBrush(Brush::BrushLineTracer); }, ""},
        {"brush outside the list", [&] { sfx->PlayConnectionSoundForBrush(static_cast<Brush>(99)); }, ""},
        {"delete", [&] { sfx->PlayDeleteSound(); }, "ui_redo"},
        {"win", [&] { sfx->PlayWinSound(); }, "SFX_LEVEL_WIN_51_53"},
        {"error", [&] { sfx->PlayErrorSound(); }, "ui_error"},
        {"undo", [&] { sfx->PlayUndoSound(); }, "ui_undo"},
        {"attention", [&] { sfx->PlayAttentionSound(); }, "SFX_UI_HORN_DOUBLE"},
        {"material select", [&] { sfx->PlayMaterialSelectSound(); }, "ui_button_press"},
        {"dialog open", [&] { sfx->PlayDialogOpen(); }, "SFX_UI_CLICK"},
        {"dialog close", [&] { sfx->PlayDialogClose(); }, "SFX_UI_SELECT"},
        {"info box", [&] { sfx->PlayInfoBoxSound(); }, "ui_popmouth"},
        {"crash", [&] { sfx->PlayVehicleCrashRock(); }, "SFX_CAR_HIT_ROCK"},
        {"level transition", [&] { sfx->PlayLevelTransition(); }, "SFX_LEVELSWAP"},
        {"joint split", [&] { sfx->PlayJointSplit(); }, "SFX_MATERIAL_HYDRAULIC_JOINT"},
        {"checkpoint", [&] { sfx->PlayCheckpointCollect(); }, "UI_checkpoint_collect"},
        {"share replay", [&] { sfx->PlayShareReplay(); }, "UI_sharereplay"},
        {"fail", [&] { sfx->PlayFailSound(); }, "SFX_LEVEL_WIN_51_53"},
        {"redo", [&] { sfx->PlayRedoSound(); }, "ui_redo"},
        {"hydraulic start", [&] { sfx->PlayHydraulicStartFor(piston); }, "hydro_start", false},
        {"hydraulic close", [&] { sfx->PlayHydraulicCloseFor(piston); }, "hydro_close", false},
    };
    // Two audible levels, the boundary itself and a value below the range. Voices are counted, not
    // loudness, so 0.3 must give the same result as 1.0.
    for (float level : {1.0f, 0.3f, 0.0f, -0.5f}) {
        settings->sfxLevel = level;
        for (const Case& c : cases) {
            // Voices left by the previous row would show up in AllPlaying, so the mixer is emptied
            // before each call.
            SoundSystem::Instance().StopAllSounds();
            c.play();
            // At level 0.0 the gated "crack_2" is expected to be silent, while "hydro_start",
            // which is not gated, is still expected with one voice.
            const bool heard = !c.group.empty() && (level > 0.0f || !c.gated);
            std::multiset<std::string> expected;
            if (heard) expected.insert(c.group);
            EXPECT_EQ(AllPlaying(), expected) << c.what << " at effect level " << level;
        }
    }
}

TEST_F(SfxTest, ScribblePicksEachOfItsFourGroups) {
    std::set<std::string> heard;
    // If the four groups are equally likely, the chance that 60 draws miss one of them is about 4
    // * 0.75^60, roughly one in eight million.
    for (int i = 0; i < 60; ++i) {
        SoundSystem::Instance().StopAllSounds();
        sfx->PlaySandboxScribble();
        const auto playing = AllPlaying();
        // Must stop the test on failure: the next line dereferences begin(), which is undefined
        // for an empty multiset.
        ASSERT_EQ(playing.size(), 1u);
        heard.insert(*playing.begin());
    }
    // Set equality works both ways: a group that was never picked fails, and so does a fifth one.
    EXPECT_EQ(heard, (std::set<std::string>{"UI_sandbox_mode_scribble_R1", "UI_sandbox_mode_scribble_R2",
                                             "UI_sandbox_mode_scribble_R3", "UI_sandbox_mode_scribble_R4"}));
    settings->sfxLevel = 0.0f;
    // The last draw of the loop may still be sounding, so it is stopped before silence is checked.
    SoundSystem::Instance().StopAllSounds();
    sfx->PlaySandboxScribble();
    EXPECT_TRUE(AllPlaying().empty());
}

TEST_F(SfxTest, OneHydraulicVoicePerPiston) {
    GameObject* a = GameObject::Create("pistonA");
    GameObject* b = GameObject::Create("pistonB");

    // The voice count and the tracked count are checked side by side, since a replaced voice must
    // not leave a second entry for the same piston.
    sfx->PlayHydraulicStartFor(a);
    sfx->PlayHydraulicStartFor(a);
    EXPECT_EQ(Playing("hydro_start"), 1) << "the second start stops the first";
    EXPECT_EQ(sfx->TrackedHydraulicCount(), 1u);

    sfx->PlayHydraulicStartFor(b);
    EXPECT_EQ(Playing("hydro_start"), 2);
    EXPECT_EQ(sfx->TrackedHydraulicCount(), 2u);

    // Cancelling stops the voice of this piston and drops its entry; the voice of the other piston
    // goes on.
    sfx->CancelHydraulicSoundFor(a);
    EXPECT_EQ(Playing("hydro_start"), 1);
    EXPECT_FALSE(sfx->IsTrackingHydraulicFor(a));
    sfx->CancelHydraulicSoundFor(a);  // nothing left to cancel
    EXPECT_EQ(Playing("hydro_start"), 1);

    // Closing does three things at once: it ends the start voice, forgets the piston and plays the
    // closing sound.
    sfx->PlayHydraulicCloseFor(b);
    EXPECT_EQ(Playing("hydro_start"), 0);
    EXPECT_EQ(Playing("hydro_close"), 1);
    EXPECT_EQ(sfx->TrackedHydraulicCount(), 0u);

    // Closing a piston that never started only plays the closing sound.
    SoundSystem::Instance().StopAllSounds();
    // This piston was cancelled above, so it has no entry left to stop.
    sfx->PlayHydraulicCloseFor(a);
    EXPECT_EQ(AllPlaying(), (std::multiset<std::string>{"hydro_close"}));
    // A null piston is accepted and must not create an entry.
    sfx->PlayHydraulicStartFor(nullptr);
    EXPECT_EQ(sfx->TrackedHydraulicCount(), 0u);
}

TEST_F(SfxTest, ADestroyedPistonLosesItsStartSound) {
    GameObject* a = GameObject::Create("pistonA");
    GameObject* b = GameObject::Create("pistonB");
    sfx->PlayHydraulicStartFor(a);
    sfx->PlayHydraulicStartFor(b);
    Destroy(a);
    // Two frames run before the checks, so the destruction and the manager's clean-up have had
    // their turn in the loop.
    Frames(2);
    EXPECT_EQ(Playing("hydro_start"), 1);
    EXPECT_EQ(sfx->TrackedHydraulicCount(), 1u);
    EXPECT_TRUE(sfx->IsTrackingHydraulicFor(b));

    // A start sound that simply ends stays tracked until its piston closes or cancels it.
    Frames(120);
    // The 120 frames are two seconds, long enough for the start sound to run out by itself.
    EXPECT_EQ(Playing("hydro_start"), 0);
    EXPECT_TRUE(sfx->IsTrackingHydraulicFor(b));
    sfx->CancelHydraulicSoundFor(b);
    EXPECT_EQ(sfx->TrackedHydraulicCount(), 0u);
}

TEST_F(SfxTest, TheManagerOutlivesSceneLoads) {
    EXPECT_EQ(sfx->gameObject()->name(), "SFXManagerContainer");
    // The scene is registered with an empty builder, so the load brings in no objects of its own.
    SceneManager::RegisterScene("Next", [](Scene&) {});
    SceneManager::LoadSceneNow("Next", LoadSceneMode::Single);
    // The pointer taken in SetUp, before the load, must still be the current instance.
    EXPECT_EQ(SFXManager::Instance(), sfx);
}

}  // namespace
}  // namespace vz::game
