/*
 * Checks the parts of WorldBehaviourScript that relate the pointer, camera and grid to the bridge:
 * screen to world conversion, snapping, road steering, anchor picking, edge panning, cursors and
 * the guide lines it shows through LinesCanvasManager. The fixture fixes the screen and camera
 * sizes, and many expected numbers follow from them. Tests that need pieces build a small bridge
 * and run a frame before querying it. The last test clears a whole level and checks what is left.
 */
#include <vector>

#include <gtest/gtest.h>

#include "../pieces/BridgeBuilder.h"
#include "core/PrefabManager.h"
#include "core/SettingsManager.h"
#include "engine/physics/Collider2D.h"
#include "engine/physics/Physics2D.h"
#include "engine/platform/Platform.h"
#include "engine/render/Camera.h"
#include "engine/render/LineRenderer.h"
#include "engine/render/Material.h"
#include "engine/render/Screen.h"
#include "engine/render/Texture2D.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/LayerMask.h"
#include "engine/time/Time.h"
#include "pieces/SuspensionBehaviourScript.h"
#include "tutorial/TutorialManager.h"
#include "world/LinesCanvasManager.h"

namespace vz::game::testing {
namespace {

using Brush = WorldBehaviourScript::BrushType;

// With 720 pixels of height and an orthographic size of 9, the view is 18 units tall, so 40 pixels
// make one world unit. Changing either value shifts the expected positions and finger distances
// below.
class WorldPlacement : public PiecesTest {
protected:
    void SetUp() override {
        PiecesTest::SetUp();
        Screen::SetSize(1280, 720);
        GameObject* go = GameObject::Create("camera");
        go->SetTag("MainCamera");
        camera = go->AddComponent<Camera>();
        camera->SetOrthographicSize(9.0f);
        go->transform()->SetPosition({0.0f, 0.0f, -30.0f});
    }
    void TearDown() override {
        // The cursor is held by Platform rather than by a scene object, so a custom image set in
        // one test has to be put back before the next.
        Platform::SetDefaultCursor();
        PiecesTest::TearDown();
    }
    Camera* camera = nullptr;
};

TEST_F(WorldPlacement, PointerMeetsTheBridgePlaneUnderTheCamera) {
    // The centre of the screen is under the camera; the top edge is the orthographic size above it.
    Vector2 centre = world()->GetPosition({640.0f, 360.0f});
    EXPECT_NEAR(centre.x, 0.0f, 1e-4f);
    EXPECT_NEAR(centre.y, 0.0f, 1e-4f);
    // Screen y counts upwards: 720 lies 360 pixels above the centre, and 360 / 40 gives 9 units.
    Vector2 top = world()->GetPosition({640.0f, 720.0f});
    EXPECT_NEAR(top.y, 9.0f, 1e-3f);
    // From z = -10 the ray needs ten steps of (0, 1, 1) to reach the plane z = 0, which lifts y
    // from 2 to 12.
    Vector3 crossing = WorldBehaviourScript::CastRayToPlane(Ray({1.0f, 2.0f, -10.0f}, {0.0f, 1.0f, 1.0f}));
    EXPECT_NEAR(crossing.y, 12.0f, 1e-4f);
    EXPECT_NEAR(crossing.z, 0.0f, 1e-4f);
    // The finger distance is 40 pixels turned into world units, here 9 * 40 / 360 = 1.
    EXPECT_FLOAT_EQ(world()->GetMinDistanceForFingerOperation(), 9.0f * 40.0f / 360.0f);
    // A perspective camera has no orthographic size to report, so the size is 0 and the finger
    // distance derived from it is 0 as well.
    camera->SetOrthographic(false);
    EXPECT_FLOAT_EQ(world()->GetCameraSize(), 0.0f);
    EXPECT_FLOAT_EQ(world()->GetMinDistanceForFingerOperation(), 0.0f);
}

// Forcing the snap overrides the switched-off setting: 1.3712 goes to 1.25 and -0.0049 to 0, the
// nearest quarter steps. In the range check, (4, 3) lies 5 units out, so a range of 2.5 halves
// both coordinates.
TEST_F(WorldPlacement, SnappingOffLeavesPointsAloneUnlessForced) {
    world()->snapEnabled = false;
    const Vector2 raw{1.3712f, -0.0049f};
    EXPECT_EQ(world()->SnapToGrid(raw, false), raw);
    EXPECT_EQ(world()->SnapToGrid(raw, true), (Vector2{1.25f, 0.0f}));
    // Range clamping without snapping gives the exact point at the range.
    EXPECT_EQ(world()->ValidPositionWithinRangeOfReferencePosition({4.0f, 3.0f}, {}, 2.5f, false), (Vector2{2.0f, 1.5f}));
}

TEST_F(WorldPlacement, RoadSteeringNeedsAutoDrawAndSnapping) {
    const Vector2 to{1.2f, 1.6f};  // 53 degrees
    SettingsManager::Instance()->autoDrawEnabled = false;
    EXPECT_EQ(world()->AdjustEndPositionOfDrawPathForRoad({}, to), to);
    SettingsManager::Instance()->autoDrawEnabled = true;
    // The end turns from about 53 to 60 degrees and keeps its length of 2, giving (1, 1.732).
    Vector2 steered = world()->AdjustEndPositionOfDrawPathForRoad({}, to);
    EXPECT_NEAR(steered.x, 1.0f, 1e-4f);
    EXPECT_NEAR(steered.y, 1.7320508f, 1e-4f);
    // Auto draw is still on here, so this shows that switching off snapping alone is enough to
    // stop the steering.
    world()->snapEnabled = false;
    EXPECT_EQ(world()->AdjustEndPositionOfDrawPathForRoad({}, to), to);
}

TEST_F(WorldPlacement, PicksTheNearestAnchorAndTheFirstOfEqualOnes) {
    Bridge bridge = BuildBridge({{{{0.0f, 0.0f}, true}, {{1.0f, 0.0f}}, {{0.5f, 0.25f}}, {{0.5f, -0.25f}}}, {}});
    Frames(1);
    GameObject* left = bridge.anchor(0)->gameObject();
    GameObject* right = bridge.anchor(1)->gameObject();
    // The upper and lower middle anchors are also within 0.5, at about 0.47, so distance has to
    // decide; left wins at 0.1.
    EXPECT_EQ(world()->FindClosestAnchor({0.1f, 0.0f}, 0.5f), left);
    EXPECT_EQ(world()->FindClosestAnchor({0.9f, 0.05f}, 0.5f), right);
    // Nothing within the tolerance, and a point outside the finger distance.
    EXPECT_EQ(world()->FindClosestAnchor({5.0f, 5.0f}, 0.5f), nullptr);
    // The finger distance is 1 unit with this camera, while the nearest anchor, the upper middle
    // one, is about 1.8 away.
    EXPECT_EQ(world()->FindClosestAnchor({0.0f, 2.0f}, 0.0f), nullptr);
    // (0.5, 0) is as far from the upper as from the lower middle anchor, and too far from the ends: the query's first wins.
    std::vector<Collider2D*> hits = Physics2D::OverlapCircleAll({0.5f, 0.0f}, 0.3f, LayerMask::GetMask({"Anchors"}));
    // Both middle anchors are 0.25 away and the ends 0.5, outside the 0.3 radius. The expected
    // winner is then read from the query itself, so the test does not depend on the order in which
    // physics returns equal hits.
    ASSERT_EQ(hits.size(), 2u);
    GameObject* first = hits.front()->gameObject()->GetComponentInParent<AnchorBehaviourScript>()->gameObject();
    EXPECT_EQ(world()->FindClosestAnchor({0.5f, 0.0f}, 0.3f), first);
}

TEST_F(WorldPlacement, MovablePicksSkipLevelAnchorsAndUnmovableOnes) {
    Bridge bridge = BuildBridge({{{{0.0f, 0.0f}, true}, {{0.3f, 0.0f}}, {{-0.2f, 0.0f}}}, {}});
    Frames(1);
    // The level anchor sits exactly on the point but is skipped; of the others, 0.2 away beats
    // 0.3.
    EXPECT_EQ(world()->FindClosestMovableObject({0.0f, 0.0f}, 1.0f), bridge.anchor(2)->gameObject());
    bridge.anchor(2)->isMovable = false;
    EXPECT_EQ(world()->FindClosestMovableObject({0.0f, 0.0f}, 1.0f), bridge.anchor(1)->gameObject());
    // A radius of 0.25 leaves out anchor 1 at 0.3, and the two anchors inside it are the fixed one
    // and the one just made unmovable.
    EXPECT_EQ(world()->FindClosestMovableObject({0.0f, 0.0f}, 0.25f), nullptr);
}

TEST_F(WorldPlacement, PickAreasAreOffDuringARun) {
    Bridge bridge = BuildBridge({{{{0.0f, 0.0f}, true}, {{1.0f, 0.0f}, true}, {{0.5f, 0.5f}}},
                                 {{0, 2, Brush::BrushSegment}, {1, 2, Brush::BrushSegment}}});
    Frames(1);
    ASSERT_TRUE(bridge.anchor(2)->pickArea);
    StartRun();
    EXPECT_FALSE(bridge.anchor(2)->pickArea->activeSelf());
    world()->StopSimulation();
    Frames(1);
    EXPECT_TRUE(bridge.anchor(2)->pickArea->activeSelf());
    // The point is 0.05 below the anchor, so a hit shows that the pick area is not just active
    // again but found by queries.
    EXPECT_EQ(world()->FindClosestAnchor({0.5f, 0.45f}, 0.3f), bridge.anchor(2)->gameObject());
}

TEST_F(WorldPlacement, EdgePanningMovesTheCameraUnlessLocked) {
    // The pointer starts at the origin of the screen: inside the left and bottom margins.
    SettingsManager::Instance()->lockCamera = true;
    world()->PanCameraIfCloseToEdges();
    EXPECT_EQ(camera->transform()->position(), (Vector3{0.0f, 0.0f, -30.0f}));
    SettingsManager::Instance()->lockCamera = false;
    world()->PanCameraIfCloseToEdges();
    Vector3 p = camera->transform()->position();
    // One call moves the camera one step on each axis, and the horizontal step is twice the
    // vertical one.
    EXPECT_NEAR(p.x, -0.2f, 1e-5f);
    EXPECT_NEAR(p.y, -0.1f, 1e-5f);
}

TEST_F(WorldPlacement, GridFollowsSnappingAndTutorialsKeepIt) {
    auto m1 = std::make_shared<Material>("Game/Bridge");
    auto m2 = std::make_shared<Material>("Game/Bridge");
    world()->gridMaterial_1 = m1;
    world()->gridMaterial_3 = m2;  // a missing middle layer is skipped
    world()->gridObject = GameObject::Create("grid");
    world()->snapEnabled = true;
    // ToggleGrid returns the new snapping state and stores it in the settings. The grid layers
    // follow with their alpha: 0.03 with snapping off, 0.1 with it on.
    EXPECT_FALSE(world()->ToggleGrid());
    EXPECT_FALSE(SettingsManager::Instance()->gridSnap);
    EXPECT_FLOAT_EQ(m1->color().a, 0.03f);
    EXPECT_FLOAT_EQ(m2->color().a, 0.03f);
    EXPECT_TRUE(world()->ToggleGrid());
    EXPECT_FLOAT_EQ(m1->color().a, 0.1f);
    EXPECT_FLOAT_EQ(m1->color().r, 0.0f);
    // While simulating the opacity waits, the setting does not.
    world()->simulating = true;
    EXPECT_FALSE(world()->ToggleGrid());
    // The alpha keeps the 0.1 of the last toggle before the run, although snapping is now off.
    EXPECT_FLOAT_EQ(m1->color().a, 0.1f);
    world()->simulating = false;
    // A tutorial keeps its snapping.
    auto* tutorial = GameObject::Create("tutorial")->AddComponent<TutorialManager>();
    tutorial->tutorialActive = true;
    world()->tutorialManager = tutorial;
    // Snapping was left off by the toggle during the run, so without the tutorial this call would
    // return true.
    EXPECT_FALSE(world()->ToggleGrid());
    EXPECT_FALSE(world()->snapEnabled);

    world()->HideGrid();
    EXPECT_FALSE(world()->gridObject->activeSelf());
    world()->ShowGrid();
    EXPECT_TRUE(world()->gridObject->activeSelf());
    camera->transform()->SetPosition({151.0f, -49.0f, -30.0f});
    world()->MoveGridIfNecessary();
    // The grid moves in whole hundreds to the multiple nearest the camera: 151 goes to 200 and -49
    // to 0. Its depth stays at -10, whatever the camera's z.
    EXPECT_EQ(world()->gridObject->transform()->position(), (Vector3{200.0f, 0.0f, -10.0f}));
}

TEST_F(WorldPlacement, CursorsUseTheirImagesAndHotSpotsWhenEnabled) {
    PrefabManager* prefabs = PrefabManager::Instance();
    prefabs->mouseCursorNormal = std::make_shared<Texture2D>(32, 32);
    prefabs->mouseCursorMove = std::make_shared<Texture2D>(32, 32);
    world()->SetCursorMove();
    EXPECT_TRUE(Platform::GetCursor().custom);
    // The move cursor's hot spot is the middle of its 32 pixel image, whereas the normal one's
    // lies near an edge, at y = 2.
    EXPECT_EQ(Platform::GetCursor().hotSpotX, 16);
    world()->SetCursorNormal();
    EXPECT_EQ(Platform::GetCursor().hotSpotY, 2);
    // Starting from the default cursor makes the next check meaningful: a custom cursor could then
    // only come from the SetCursorMove call made while cursors are disabled.
    Platform::SetDefaultCursor();
    SettingsManager::Instance()->disableCursors = true;
    world()->SetCursorMove();
    EXPECT_FALSE(Platform::GetCursor().custom);
    SettingsManager::Instance()->disableCursors = false;
}

TEST_F(WorldPlacement, GreyScaleSetsTheContrastOfTheSceneMaterials) {
    auto props = std::make_shared<Material>("Game/Bridge");
    auto water = std::make_shared<Material>("Game/Bridge");
    world()->propsMaterial = props;
    world()->waterMaterial = water;
    // Greyscale works through a shader value on each material: enabling writes 0 to _Contrast and
    // disabling writes 1.
    world()->SetGrayscaleEnabled(true);
    EXPECT_FLOAT_EQ(props->GetFloat("_Contrast"), 0.0f);
    EXPECT_FLOAT_EQ(water->GetFloat("_Contrast"), 0.0f);
    world()->SetGrayscaleEnabled(false);
    EXPECT_FLOAT_EQ(props->GetFloat("_Contrast"), 1.0f);
}

TEST_F(WorldPlacement, ReachCircleGrowsToHalfTheValueOnRealTime) {
    LinesCanvasManager* lines = LinesCanvasManager::Instance();
    // Lets the canvas start first, which hides its guide lines; otherwise that start could hide
    // the circle after it is shown.
    Frames(1);
    EXPECT_FALSE(lines->circleDistanceLine->gameObject()->activeSelf());
    world()->GrowTargetCircleToScale({2.0f, 1.0f, 0.0f}, 4.06f);
    EXPECT_TRUE(lines->circleDistanceLine->gameObject()->activeSelf());
    // The line object sits half a unit left of and below the centre, at z = -20. Its points make
    // up for that offset, which is why the ring check below adds the transform's position to a
    // point.
    EXPECT_EQ(lines->circleDistanceLine->transform()->position(), (Vector3{1.5f, 0.5f, -20.0f}));
    EXPECT_FLOAT_EQ(lines->DistanceCircleRadius(), 0.0f);
    // Paused game time does not hold the animation back.
    Time::SetTimeScale(0.0f);
    Frames(15);
    // The time scale is global, so it is restored before the checks, which could otherwise leave
    // it at 0.
    Time::SetTimeScale(1.0f);
    EXPECT_NEAR(lines->DistanceCircleRadius(), 2.03f, 1e-4f);
    // The circle's points ring the given centre.
    Vector3 p0 = lines->circleDistanceLine->points().front() + lines->circleDistanceLine->transform()->position();
    // The first point lies straight to the right of the centre: half of 4.06 is 2.03, so x is 4.03
    // and y stays 1.
    EXPECT_NEAR(p0.x, 2.0f + 2.03f, 1e-4f);
    EXPECT_NEAR(p0.y, 1.0f, 1e-4f);
    // No frame runs before the next check, so hiding the circle has to be immediate, unlike
    // growing it.
    world()->ShrinkTargetCircle();
    EXPECT_FALSE(lines->circleDistanceLine->gameObject()->activeSelf());
}

TEST_F(WorldPlacement, AuxiliaryLinesByIndexIgnoreIndicesPastTheEnd) {
    LinesCanvasManager* lines = LinesCanvasManager::Instance();
    Frames(1);  // its start hides the guides
    // The size of the list is the first index that is out of range.
    const int past = static_cast<int>(lines->auxiliaryLines.size());
    // Setting a line's points also shows it; no separate visibility call is made for index 1.
    lines->AuxSetDragLinePoints(1, {0, 0, 0}, {1, 1, 0});
    EXPECT_TRUE(lines->auxiliaryLines[1]->gameObject()->activeSelf());
    EXPECT_EQ(lines->auxiliaryLines[1]->points().back(), (Vector3{1, 1, 0}));
    lines->AuxSetDragLinePoints(past, {0, 0, 0}, {1, 1, 0});
    lines->AuxSetVisibile(true, past);
    lines->AuxSetVisibile(true, 0);
    EXPECT_TRUE(lines->auxiliaryLines[0]->gameObject()->activeSelf());
    lines->AuxSetVisibile(false, -1);
    for (const auto& aux : lines->auxiliaryLines) EXPECT_FALSE(aux->gameObject()->activeSelf());
    // Shown dashes crawl with real time; hidden ones stay put.
    lines->SetDragLineVisible(true);
    Frames(6);
    EXPECT_NE(lines->dragLine->textureOffset(), 0.0f);
    EXPECT_FLOAT_EQ(lines->auxiliaryLines[0]->textureOffset(), 0.0f);
}

}  // namespace
}  // namespace vz::game::testing

namespace vz::game::testing {
namespace {

TEST_F(WorldPlacement, ClearingForANewLevelRemovesTheBridgeAndTheRunsDebris) {
    Bridge bridge = BuildBridge({{{{0.0f, 0.0f}, true}, {{2.0f, 0.0f}, true}, {{1.0f, 1.0f}}},
                                 {{0, 2, Brush::BrushSegment}, {1, 2, Brush::BrushSegment}, {0, 1, Brush::BrushRoad}}});
    Frames(1);
    // A Handle tests false once its object is destroyed, so the test can ask about the debris
    // later without following a dangling pointer.
    Handle<GameObject> debris(GameObject::Create("debris"));
    world()->_brokenPieces.push_back(debris);
    // The run state is set by hand, giving the clearing a run to end, a pickup count to reset and
    // a broken piece to destroy without simulating anything.
    world()->simulating = true;
    world()->pickupsCollected = 3;
    Handle<AnchorBehaviourScript> levelAnchor(bridge.anchor(0));
    world()->ClearAllLevelForLoading(true);
    Frames(1);
    EXPECT_FALSE(world()->simulating);
    EXPECT_EQ(world()->pickupsCollected, 0);
    EXPECT_TRUE(world()->_brokenPieces.empty());
    EXPECT_FALSE(debris);
    EXPECT_TRUE(world()->_staticAnchors.empty());
    EXPECT_TRUE(world()->GetAllSimulationObjects(true, true).empty());
    // With the lists empty, numbering starts again at 1, so the pieces of the next level do not
    // continue from the old ids.
    EXPECT_EQ(world()->GenerateUniqueObjectID(), 1);
    // The level's own anchors belong to the level object; only the lists forget them.
    EXPECT_TRUE(levelAnchor);
}

}  // namespace
}  // namespace vz::game::testing
