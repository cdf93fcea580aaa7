/*
 * Checks where the camera goes for building, for a run and for the main menu, and what reappears
 * when a move back to the editor ends. The first test compares poses from CameraViews with a table
 * of numbers; the fixture tests drive the controller behind world() and mostly take their expected
 * poses from the same CameraViews functions. Those tests share a camera, a grid object and a
 * feedback that records panel calls, set up afresh in SetUp. Time passes when a test runs frames,
 * so the order of start, wait and check matters: a 0.2 s move keeps the camera flagged as
 * animating until about 0.8 s.
 */
#include <cmath>
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "../pieces/BridgeBuilder.h"
#include "engine/render/Camera.h"
#include "engine/render/Material.h"
#include "engine/render/Screen.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "engine/time/Time.h"
#include "levels/LevelParametersScript.h"
#include "ui/hud/WorldControllerLink.h"
#include "world/ArcTracer.h"
#include "world/BridgeFeedback.h"
#include "world/CameraViews.h"
#include "world/LinesCanvasManager.h"

namespace vz::game::testing {
namespace {

using Pose = CameraViews::Pose;
using Preset = Static::CameraPreset;

// Wide enough for the rounded figures of the table below: the portrait front view is listed at y
// 34.766, while the unrounded value is nearer 34.7667.
constexpr float kTol = 1e-3f;

// The EXPECT macros do not leave the function on a failure, so a single run reports position,
// angles and size together. The trace adds the name of the pose to the message, which matters
// because one test compares several poses.
void ExpectPose(const char* what, const Pose& actual, const Pose& expected) {
    SCOPED_TRACE(what);
    EXPECT_NEAR(actual.position.x, expected.position.x, kTol);
    EXPECT_NEAR(actual.position.y, expected.position.y, kTol);
    EXPECT_NEAR(actual.position.z, expected.position.z, kTol);
    // Angles compare as turns: 340 degrees is -20.
    for (int i = 0; i < 3; ++i) {
        const float a = i == 0 ? actual.rotation.x : i == 1 ? actual.rotation.y : actual.rotation.z;
        const float e = i == 0 ? expected.rotation.x : i == 1 ? expected.rotation.y : expected.rotation.z;
        // std::remainder takes the nearest whole number of turns, so 340 against -20 gives a
        // difference of 360 and a remainder of 0. A difference slightly under a full turn also
        // ends up close to 0, where fmod would leave almost 360 and fail.
        EXPECT_NEAR(std::remainder(a - e, 360.0f), 0.0f, kTol) << "angle " << i;
    }
    EXPECT_NEAR(actual.size, expected.size, kTol);
}

// A level 40 wide whose centre lies at 20, with terrain from -6 to 4: the tilted views stand at
// height 4 + 8 - 5 = 7.
const CameraViews::LevelFrame kLevel{-4, 36, 4.0f, -6.0f};

// In the table the editing size is 18 * height / width and the front size is 24 * height / width:
// at 1920 x 1080 that is 18 * 0.5625 = 10.125 and 24 * 0.5625 = 13.5. The front view's bottom
// edge, y minus size, stays at -7.9: 5.6 - 13.5 at 16:9 and 10.1 - 18 at 4:3.
TEST(CameraViewTargets, FrameTheLevelForEachScreenShape) {
    struct Row {
        const char* screen;
        int width, height;
        Pose editing, front, right, left;
        // Added to a base size of 6 in the check below. The listed values fit 10 * (height / width
        // / 0.56 - 1): for 1024 x 768, 0.75 / 0.56 is 1.3393, which gives 3.3929. A screen wider
        // than that ratio gives a negative growth, so the view shrinks.
        float introGrowth;
    };
    const Vector3 flat{};
    // The tilted presets have size 20 / screens * 0.5 - 1, where screens is the whole part of the
    // aspect and at least 1. One screen gives 9; 3840 x 1080 has aspect 3.556, counts as three and
    // gives 2.333. Their position and angles are the same in the four rows.
    const std::vector<Row> rows{
        // 16:9: aspect 1.778, one screen across.
        {"16:9", 1920, 1080, {{12.0f, 3.2f, -30.0f}, flat, 10.125f}, {{12.0f, 5.6f, -30.0f}, flat, 13.5f},
         {{13.27f, 7.0f, -15.0f}, {20, -20, 0}, 9.0f}, {{3.54f, 7.0f, -15.0f}, {20, 20, 0}, 9.0f}, 0.0446f},
        // 4:3: aspect 1.333, still one screen across.
        {"4:3", 1024, 768, {{12.0f, 5.9f, -30.0f}, flat, 13.5f}, {{12.0f, 10.1f, -30.0f}, flat, 18.0f},
         {{13.27f, 7.0f, -15.0f}, {20, -20, 0}, 9.0f}, {{3.54f, 7.0f, -15.0f}, {20, 20, 0}, 9.0f}, 3.3929f},
        // Three screens across shrink the tilted presets.
        {"32:9", 3840, 1080, {{12.0f, -0.85f, -30.0f}, flat, 5.0625f}, {{12.0f, -1.15f, -30.0f}, flat, 6.75f},
         {{13.27f, 7.0f, -15.0f}, {20, -20, 0}, 20.0f / 3.0f * 0.5f - 1.0f},
         {{3.54f, 7.0f, -15.0f}, {20, 20, 0}, 20.0f / 3.0f * 0.5f - 1.0f}, -4.9777f},
        // Portrait counts as one screen across, so the presets stay finite.
        {"9:16", 1080, 1920, {{12.0f, 20.7f, -30.0f}, flat, 32.0f}, {{12.0f, 34.766f, -30.0f}, flat, 42.667f},
         {{13.27f, 7.0f, -15.0f}, {20, -20, 0}, 9.0f}, {{3.54f, 7.0f, -15.0f}, {20, 20, 0}, 9.0f}, 21.7460f},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.screen);
        ExpectPose("editing", CameraViews::DefaultEditingView(kLevel.worldBoundRight, row.width, row.height), row.editing);
        ExpectPose("front", CameraViews::PresetView(Preset::Front, kLevel, row.width, row.height), row.front);
        ExpectPose("right", CameraViews::PresetView(Preset::Right, kLevel, row.width, row.height), row.right);
        ExpectPose("left", CameraViews::PresetView(Preset::Left, kLevel, row.width, row.height), row.left);
        // The growth is added to the base size, not multiplied with it, so the row holds the
        // difference alone.
        EXPECT_NEAR(CameraViews::IntroViewSize(6.0f, row.width, row.height), 6.0f + row.introGrowth, kTol);
    }
    // The default run view does not depend on the screen.
    ExpectPose("default run view", CameraViews::DefaultSimulationView(kLevel), {{13.27f, 7.0f, -15.0f}, {20, -20, 0}, 10.0f});
}

// Remembers what the views show of the HUD.
class RecordingFeedback : public BridgeFeedback {
public:
    using BridgeFeedback::BridgeFeedback;
    // Records calls that show the panel and drops those that hide it, so the length of the list is
    // the number of times the panel came up, and an entry says whether the full set of tools was
    // offered.
    void ShowLineTracerPanel(bool show, bool allTools) override {
        if (show) panels.push_back(allTools);
    }
    std::vector<bool> panels;
};

// Builds a scene in which the controller and the constants above describe the same level, so that
// a pose computed from kLevel can be compared with the one the controller gives the camera.
class CameraViewsTest : public PiecesTest {
protected:
    void SetUp() override {
        PiecesTest::SetUp();
        // The expected default and preset poses in the tests are computed for 1920 x 1080. A test
        // that changes the screen has to change its expected numbers too, as the main menu test
        // does.
        Screen::SetSize(1920, 1080);
        GameObject* go = GameObject::Create("camera");
        go->SetTag("MainCamera");
        camera = go->AddComponent<Camera>();
        // 7 lies below the run view's size of 10, so a move to the run view has a size in between
        // that can be checked half-way. It also differs from the default editing size of 10.125,
        // which tells a restored view from a default one.
        camera->SetOrthographicSize(7.0f);
        go->transform()->SetPosition(editingPos);
        grid = GameObject::Create("grid");
        world()->gridObject = grid;
        world()->worldBoundLeft = kLevel.worldBoundLeft;
        world()->worldBoundRight = kLevel.worldBoundRight;
        world()->maxTerrainHeight = kLevel.maxTerrainHeight;
        world()->minTerrainHeight = kLevel.minTerrainHeight;
        // Four separate materials, starting at contrast 0: had they shared one object, a check of
        // one would say nothing about the others.
        for (auto* slot : {&world()->propsMaterial, &world()->terrainMaterial, &world()->waterMaterial,
                           &world()->backgroundMaterial}) {
            *slot = std::make_shared<Material>("Game/Bridge");
            (*slot)->SetFloat("_Contrast", 0.0f);
        }
        feedback = std::make_shared<RecordingFeedback>(world());
        world()->SetFeedback(feedback);
    }

    Pose CameraPose() const {
        // Reads the live camera, so the result depends on how many frames have run since the move
        // began.
        return {camera->transform()->position(), camera->transform()->eulerAngles(), camera->orthographicSize()};
    }
    // Seconds of real time in frames of 1/60 s.
    static void Seconds(float s) { Frames(static_cast<int>(s * 60.0f + 0.5f)); }
    float Contrast(const std::shared_ptr<Material>& m) const { return m->GetFloat("_Contrast"); }

    const Vector3 editingPos{1.0f, 2.0f, -30.0f};
    Camera* camera = nullptr;
    GameObject* grid = nullptr;
    std::shared_ptr<RecordingFeedback> feedback;
};

// The time scale is 0 throughout, so a move counted in scaled time would never advance. The waits
// add up to 0.1, 0.25, 0.75 and 0.85 s, on both sides of the move's end at 0.2 s and the flag's
// end at 0.8 s.
TEST_F(CameraViewsTest, ToTheRunViewAndBackOnRealTimeWhilePaused) {
    Time::SetTimeScale(0.0f);
    world()->AnimateCameraToSimulationMode(0.2f);
    EXPECT_TRUE(world()->IsCameraAnimating());
    EXPECT_EQ(world()->cameraState, WorldBehaviourScript::CameraState::Simulating);
    EXPECT_FALSE(grid->activeSelf());
    EXPECT_FLOAT_EQ(camera->nearClipPlane(), -50.0f);
    // The editing view is stored as the move starts, before the camera has left it. The return
    // with false further down depends on these two values.
    EXPECT_EQ(world()->oldCameraPos, editingPos);
    EXPECT_FLOAT_EQ(world()->oldCameraSize, 7.0f);
    Seconds(0.1f);
    // Half-way the camera is between the two views.
    EXPECT_GT(camera->orthographicSize(), 7.0f);
    EXPECT_LT(camera->orthographicSize(), 10.0f);
    Seconds(0.15f);
    ExpectPose("run view", CameraPose(), CameraViews::DefaultSimulationView(kLevel));
    // The contrast goes from 0 to 1 together with the camera and is back at 0 after the return.
    for (const auto& m : {world()->propsMaterial, world()->terrainMaterial, world()->waterMaterial, world()->backgroundMaterial})
        EXPECT_FLOAT_EQ(Contrast(m), 1.0f);
    // Starts and stops stay blocked until 0.6 s after the move's end.
    Seconds(0.5f);
    EXPECT_TRUE(world()->IsCameraAnimating());
    Seconds(0.1f);
    EXPECT_FALSE(world()->IsCameraAnimating());
    // Arriving in the run view brings back nothing of the editor.
    EXPECT_FALSE(grid->activeSelf());
    EXPECT_TRUE(feedback->panels.empty());

    world()->AnimateCameraToEditingMode(false, 0.2f);
    EXPECT_TRUE(world()->IsCameraAnimating());
    Seconds(0.25f);
    // The first argument false asks for the view stored on leaving, here size 7 and not the
    // default 10.125.
    ExpectPose("saved editing view", CameraPose(), {editingPos, {}, 7.0f});
    EXPECT_FLOAT_EQ(Contrast(world()->propsMaterial), 0.0f);
    EXPECT_FLOAT_EQ(Contrast(world()->backgroundMaterial), 0.0f);
    // The grid comes back a little after the camera has arrived: still hidden at 0.25 s, shown at
    // 0.35 s. The animating flag lasts longer than both.
    EXPECT_FALSE(grid->activeSelf());
    Seconds(0.1f);
    EXPECT_TRUE(grid->activeSelf());
    Seconds(0.5f);
    EXPECT_FALSE(world()->IsCameraAnimating());

    // Asked for the default framing, the saved view is passed over.
    world()->AnimateCameraToEditingMode(true, 0.2f);
    Seconds(0.3f);
    ExpectPose("default editing view", CameraPose(), CameraViews::DefaultEditingView(kLevel.worldBoundRight, 1920, 1080));
}

TEST_F(CameraViewsTest, AMoveOfNoDurationLandsAtOnceAndCallsNothingBack) {
    // Hidden by hand, so that a late callback from the move would show up as a grid switched on
    // again.
    grid->SetActive(false);
    world()->cameraState = WorldBehaviourScript::CameraState::Editing;
    world()->AnimateCameraToEditingMode(true, 0.0f);
    ExpectPose("at once", CameraPose(), CameraViews::DefaultEditingView(kLevel.worldBoundRight, 1920, 1080));
    // The flag does not wait for callbacks that never come.
    EXPECT_FALSE(world()->IsCameraAnimating());
    // Waits past the 0.8 s that a timed move needs for its last callback, to show that none was
    // queued.
    Seconds(1.0f);
    EXPECT_FALSE(grid->activeSelf());

    world()->AnimateCameraToSimulationMode(0.0f);
    ExpectPose("run view at once", CameraPose(), CameraViews::DefaultSimulationView(kLevel));
    EXPECT_FALSE(world()->IsCameraAnimating());
    EXPECT_FLOAT_EQ(Contrast(world()->propsMaterial), 1.0f);
}

TEST_F(CameraViewsTest, TheMainMenuLevelOpensOnItsOwnCameraWidenedForTallScreens) {
    GameObject* level = GameObject::Create("level");
    auto* parameters = level->AddComponent<LevelParametersScript>();
    parameters->isIntro = true;
    parameters->playModeCamera = {3.0f, 4.0f, -20.0f};
    parameters->playModeCameraSize = 6.0f;
    world()->levelParameters = parameters;
    // At 4:3 the growth is 3.3929, so the level's size of 6 becomes 9.3929. At 16:9 it would be
    // 0.0446, too little to show the widening clearly.
    Screen::SetSize(1024, 768);
    world()->AnimateCameraToSimulationMode(0.0f);
    ExpectPose("main menu", CameraPose(), {{3.0f, 4.0f, -20.0f}, {20, -20, 0}, 6.0f + 3.3929f});
    // A stored run view comes first.
    world()->SaveSimulationCameraValues(1, 1, -15, 20, 20, 0, 4);
    world()->AnimateCameraToSimulationMode(0.0f);
    ExpectPose("stored", CameraPose(), {{1, 1, -15}, {20, 20, 0}, 4.0f});
}

TEST_F(CameraViewsTest, TheNextRunOpensOnTheViewThePlayerLastHad) {
    // While editing, a preset changes nothing.
    world()->SetCameraPreset(Preset::Left);
    Seconds(0.5f);
    ExpectPose("editing", CameraPose(), {editingPos, {}, 7.0f});

    world()->StartSimulation();
    Seconds(1.0f);
    ExpectPose("first run", CameraPose(), CameraViews::DefaultSimulationView(kLevel));
    const Pose left = CameraViews::PresetView(Preset::Left, kLevel, 1920, 1080);
    world()->SetCameraPreset(Preset::Left);
    // Unlike a change between building and running, a preset does not raise the animating flag, so
    // it does not block a stop.
    EXPECT_FALSE(world()->IsCameraAnimating());
    Seconds(0.3f);
    ExpectPose("left preset", CameraPose(), left);
    EXPECT_EQ(world()->cameraState, WorldBehaviourScript::CameraState::Simulating);
    // Choosing a preset stores nothing by itself; the view is stored by the stop whose second
    // argument is true.
    EXPECT_FALSE(world()->HasSavedSimulationCamera());
    Seconds(1.0f);

    WorldControllerLink link;
    world()->StopSimulation(true, true);
    EXPECT_TRUE(world()->HasSavedSimulationCamera());
    // A start is refused for the 0.2 s move and 0.6 s after it.
    Seconds(0.75f);
    EXPECT_TRUE(link.IsCameraAnimating());
    Seconds(0.1f);
    EXPECT_FALSE(link.IsCameraAnimating());
    ExpectPose("back to editing", CameraPose(), {editingPos, {}, 7.0f});

    world()->StartSimulation();
    Seconds(1.0f);
    ExpectPose("second run", CameraPose(), left);
    // A stop that does not save leaves the stored view as it was.
    world()->SetCameraPreset(Preset::Front);
    Seconds(1.0f);
    world()->StopSimulation(true, false);
    // The two presets differ in size, 9 for left and 13.5 for front at this screen, so a stop that
    // stored the front view by mistake would show here.
    EXPECT_NEAR(world()->savedSimulationCameraSize, left.size, kTol);
}

TEST_F(CameraViewsTest, BackInTheEditorTheTracerPanelReturnsWithTheToolsThePlayerHas) {
    LinesCanvasManager* lines = LinesCanvasManager::Instance();
    lines->LineTracerDrawFrom({0, 0});
    lines->LineTracerDrawTo({6, 0});
    lines->LineTracerDrawTo({6, 0});
    ASSERT_TRUE(lines->LineTracerFinish());
    Frames(2);
    // The brush in hand when the camera is back decides what the panel offers: the tracer brush
    // gives true in the recorded list, the road brush gives false.
    world()->brushType = WorldBehaviourScript::BrushType::BrushLineTracer;
    GameObject* trace = lines->arcTracer->gameObject();
    world()->StartSimulation();
    // The trace is hidden by the start itself, with no frame run in between, and is shown again
    // after the stop.
    EXPECT_FALSE(trace->activeSelf());
    Seconds(1.0f);
    world()->StopSimulation(true, true);
    Seconds(1.0f);
    EXPECT_TRUE(trace->activeSelf());
    world()->brushType = WorldBehaviourScript::BrushType::BrushRoad;
    // Two quick returns both finish.
    world()->AnimateCameraToEditingMode(false, 0.2f);
    world()->AnimateCameraToEditingMode(true, 0.2f);
    Seconds(1.0f);
    // One entry for the stop and one for each of the two returns. The second return begins while
    // the first is under way, yet the first still reports, and the flag is not left standing.
    EXPECT_EQ(feedback->panels, (std::vector<bool>{true, false, false}));
    EXPECT_FALSE(world()->IsCameraAnimating());
}

}  // namespace
}  // namespace vz::game::testing

namespace vz::game::testing {
namespace {

// A description read over the run view (after a swap into the next level) closes into building:
// the camera goes to the default editing view.
TEST_F(CameraViewsTest, DismissingADescriptionOverTheRunViewReturnsToEditing) {
    world()->AnimateCameraToSimulationMode(0.0f);
    ASSERT_EQ(world()->cameraState, WorldBehaviourScript::CameraState::Simulating);
    world()->LevelDescriptionDismissed();
    // The grid returns only after a timed move, so it cannot be checked straight after the
    // dismissal; one second covers the move and the delay behind it.
    Seconds(1.0f);
    EXPECT_EQ(world()->cameraState, WorldBehaviourScript::CameraState::Editing);
    EXPECT_TRUE(grid->activeSelf());
}

}  // namespace
}  // namespace vz::game::testing
