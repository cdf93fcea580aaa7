/*
 * Checks what the world answers about an existing bridge and how it shows pieces, rather than how
 * the bridge is changed. One test drives the camera size and the simulation flag and watches the
 * joint choosers and a broadcast message. Another builds a small graph of roads and wood and asks
 * about connections, crossings and removal by id. The last compares anchors and pieces made with
 * the intro flag on and off, so the flag has to be set before they are created.
 */
#include <gtest/gtest.h>

#include <vector>

#include "BridgeEditingFixture.h"
#include "engine/bus/Messenger.h"
#include "engine/render/Camera.h"
#include "pieces/SuspensionBehaviourScript.h"

namespace vz::game::testing {
namespace {

// The choosers show below an orthographic size of 4 while nothing is simulated: 3.9 shows them,
// 4.0 does not. The message goes out on the change from hidden to shown, not on each update, so
// 3.0 after 3.9 adds nothing, while 2.0 after a hidden spell brings the count to 2.
TEST_F(BridgeEditing, ChoosersShowZoomedInOnlyAndAnnounceTheTutorialZoomOnce) {
    WorldBehaviourScript* w = world();
    Camera* camera = GameObject::Create("camera")->AddComponent<Camera>();
    int zooms = 0;
    Messenger::AddListener("TutorialZoomIn", [&zooms] { ++zooms; });
    feedback->tutorialActive = true;
    struct Row {
        float size;
        bool simulating;
        bool shown;
        int zoomsAfter;
    };
    const std::vector<Row> rows = {
        {5.0f, false, false, 0}, {3.9f, false, true, 1}, {3.0f, false, true, 1},  // still shown: no second call
        {3.0f, true, false, 1},  {4.0f, false, false, 1}, {2.0f, false, true, 2},
    };
    for (const Row& r : rows) {
        camera->SetOrthographicSize(r.size);
        // The rows build on each other: the expected count depends on whether the row before left
        // the choosers showing.
        w->simulating = r.simulating;
        w->UpdateVisibilityOfSplitJointChoosers(false);
        EXPECT_EQ(w->splitJointChoosersShowing, r.shown) << r.size;
        EXPECT_EQ(zooms, r.zoomsAfter) << r.size;
    }
    w->simulating = false;
}

TEST_F(BridgeEditing, PointAndRoadQueries) {
    WorldBehaviourScript* w = world();
    GameObject* left = Anchor({0, 0}, true);
    GameObject* middle = Anchor({2, 0});
    GameObject* right = Anchor({4, 0}, true);
    GameObject* above = Anchor({2, 2});
    Connect(left, middle, Brush::BrushRoad);
    Connect(middle, right, Brush::BrushRoad);
    Connect(above, right, Brush::BrushSegment);
    // The segment was laid from above to right, so the order of the two points does not matter.
    EXPECT_TRUE(w->AlreadyConnected(Vector2{4, 0}, Vector2{2, 2}));
    // These two are joined only by way of the middle anchor, which is not a direct connection.
    EXPECT_FALSE(w->AlreadyConnected(Vector2{0, 0}, Vector2{4, 0}));
    // 2.004 still finds the anchor at 2, so points are matched with a small tolerance.
    EXPECT_TRUE(w->ArePointsConnected({2.004f, 0}, {0, 0}));
    EXPECT_FALSE(w->ArePointsConnected({7, 7}, {0, 0}));
    Frames(1);  // roads take their sides at start-up
    EXPECT_TRUE(w->AreAnchorsInterConnectedByRoad(left, right));
    // The road query has a direction: the same two anchors asked from right to left are not found.
    EXPECT_FALSE(w->AreAnchorsInterConnectedByRoad(right, left));
    EXPECT_FALSE(w->AreAnchorsInterConnectedByRoad(left, above));
    EXPECT_EQ(w->GetNumSegments(), 1);
    EXPECT_EQ(w->GetNumSegmentsStrong(), 0);
    middle->GetComponent<AnchorBehaviourScript>()->shouldSplitForDrawBridge = true;
    EXPECT_EQ(w->GetAllDrawBridgeAnchors(), std::vector<GameObject*>{middle});
    // Crossing: the middle of a piece over the road deck, not its ends.
    EXPECT_TRUE(w->AnyRoadIntersectingPoints({1, -1}, {1, 1}));
    // This line starts half a metre above the deck and never reaches it.
    EXPECT_FALSE(w->AnyRoadIntersectingPoints({1, 0.5f}, {1, 2}));
    // Ids that no piece has are ignored, so all three pieces remain.
    w->RemoveGameObjectByID(-1);
    w->RemoveGameObjectByID(999);
    EXPECT_EQ(w->GetAllConnectingObjects().size(), 3u);
    // Removing the anchor takes the wood attached to it along.
    w->RemoveGameObjectByID(above->GetComponent<BaseGamePiece>()->objectID);
    EXPECT_EQ(w->GetAllConnectingObjects().size(), 2u);
}

TEST_F(BridgeEditing, IntroLevelPiecesAreFlatAndItsAnchorsGhosts) {
    WorldBehaviourScript* w = world();
    params->isIntro = true;
    GameObject* a = Anchor({0, 0});
    GameObject* b = Anchor({1, 0});
    GameObject* rope = Connect(a, b, Brush::BrushRope);
    for (GameObject* go : {a, b, rope}) EXPECT_EQ(go->transform()->localScale(), (Vector3{1, 1, 0.4f})) << go->name();
    auto* anchor = a->GetComponent<AnchorBehaviourScript>();
    EXPECT_TRUE(anchor->introLevelHack);
    EXPECT_TRUE(anchor->ghostAnchor);  // an intro anchor stays a ghost with pieces attached
    params->isIntro = false;
    GameObject* plain = Anchor({2, 0});
    EXPECT_EQ(plain->transform()->localScale(), Vector3::one());
    EXPECT_FALSE(plain->GetComponent<AnchorBehaviourScript>()->ghostAnchor);
    // Anchors made from now on take this depth.
    w->SetWorkingDepth(2);
    EXPECT_EQ(w->currentDepth, 2);
    EXPECT_EQ(Anchor({3, 0})->GetComponent<BaseGamePiece>()->depth, 2);
}

}  // namespace
}  // namespace vz::game::testing
