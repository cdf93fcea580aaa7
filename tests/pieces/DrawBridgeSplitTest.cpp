/*
 * Checks how an anchor splits in two for a drawbridge, from editing through a run.
 * SetShouldSplitForDrawBridge toggles the split and gives attached pieces choosers, whose index
 * says which half their end joins: 0 the anchor, 1 its twin. StartRun makes the twin, hinges it to
 * the anchor and attaches the pieces, so the tests set the choosers before it.
 * ActivateDrawBridgePhase removes the hinge, AttemptSnapBackFromDrawBridge lets both halves look
 * for a partner, and StopAttemptSnapBackFromDrawBridge makes one last forced search and ends the
 * looking. StopSimulation destroys the twin.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "RoadAndSplitFixture.h"
#include "core/StaticStrings.h"
#include "engine/bus/Messenger.h"
#include "engine/physics/DistanceJoint2D.h"
#include "engine/physics/FixedJoint2D.h"
#include "engine/physics/HingeJoint2D.h"
#include "engine/render/Camera.h"
#include "engine/render/LineRenderer.h"
#include "engine/render/Material.h"
#include "engine/render/Renderer.h"
#include "engine/physics/PhysicsWorld.h"
#include "levels/LevelManager.h"
#include "pieces/PieceTemplates.h"
#include "pieces/DrawBridgeSplit.h"
#include "pieces/JointSplitChooser.h"
#include "pieces/RoadNewBehaviourScript.h"
#include "pieces/SplitJointChoosers.h"

namespace vz::game::testing {
namespace {

using Brush = WorldBehaviourScript::BrushType;
using DrawBridge = RoadAndSplitTest;

// Null until a run has made the twin, and again after StopSimulation.
GameObject* Twin(const AnchorBehaviourScript* a) { return a->splitAnchorForDrawBridge.get(); }
// Passes a missing twin on as null instead of looking for a component on it.
AnchorBehaviourScript* TwinAnchor(const AnchorBehaviourScript* a) {
    GameObject* t = Twin(a);
    return t ? t->GetComponent<AnchorBehaviourScript>() : nullptr;
}

// A piece can have a chooser at either end, so the match goes by the anchor the chooser belongs
// to. -1 says that the piece has none for this anchor, which keeps that apart from the valid
// halves 0 and 1.
int32_t ChooserIndex(const BaseConnectingPiece* piece, const AnchorBehaviourScript* anchor) {
    for (const auto& h : piece->splitChoosers)
        if (auto* c = h->GetComponent<JointSplitChooser>(); c->connectedAnchor.get() == anchor->gameObject()) return c->index;
    return -1;
}

// The tag is what marks this as the main camera; a smaller orthographic size is a closer zoom.
void MakeCamera(float size) {
    GameObject* go = GameObject::Create("camera");
    go->SetTag("MainCamera");
    go->AddComponent<Camera>()->SetOrthographicSize(size);
}

// Puts a released twin at an offset from its anchor, at rest and weightless.
void PlaceTwin(AnchorBehaviourScript* anchor, Vector2 offset) {
    // Gravity and both velocities are cleared so that the next steps do not carry the twin off and
    // the search measures the offset given here. Gravity stays off until a test turns it on again.
    // A run must have made the twin, as its body is used without a check.
    Rigidbody2D* body = Body(Twin(anchor));
    body->SetGravityScale(0.0f);
    body->SetVelocity(Vector2::zero());
    body->SetAngularVelocity(0.0f);
    body->SetPosition(Plane(anchor) + offset);
}

// --- Switching the split -------------------------------------------------------------------------

TEST_F(DrawBridge, SplittingAnnouncesItselfAndGivesEveryPieceItsChooser) {
    // Anchor 3 starts without a piece; it is the far end for the one attached after the split.
    Bridge b = BuildBridge({{{{0, 0}, true}, {{2, 0}}, {{4, 0}, true}, {{2, 2}}},
                            {{0, 1, Brush::BrushSegment}, {1, 2, Brush::BrushSegment}, {1, 2, Brush::BrushRoad}}});
    Frames(1);
    std::vector<GameObject*> announced;
    Messenger::AddListener<GameObject*>(StaticStrings::AnchorSplit, [&](GameObject* go) { announced.push_back(go); });
    AnchorBehaviourScript* split = b.anchor(1);

    // The call returns the new state, so the same call switches the split on and off.
    EXPECT_TRUE(split->SetShouldSplitForDrawBridge());
    EXPECT_EQ(announced, std::vector<GameObject*>{split->gameObject()});
    EXPECT_TRUE(split->editorSplit->activeSelf());
    // A player anchor gives the twin to the pieces on its right.
    EXPECT_EQ(ChooserIndex(b.piece(0), split), 0);
    // The wood and the road from x = 2 to x = 4 both lie on the right and get half 1, while the
    // wood coming from x = 0 keeps half 0.
    EXPECT_EQ(ChooserIndex(b.piece(1), split), 1);
    EXPECT_EQ(ChooserIndex(b.piece(2), split), 1);
    ASSERT_TRUE(split->filterLine);
    EXPECT_FALSE(split->filterLine->activeSelf());

    // A piece attached later gets its chooser too.
    GameObject* late = world()->ConnectAnchors(split->gameObject(), b.anchor(3)->gameObject(), Brush::BrushSegment);
    // A piece's start-up set-up runs with its first frame, so its chooser is looked for after one.
    Frames(1);
    EXPECT_EQ(late->GetComponent<BaseConnectingPiece>()->splitChoosers.size(), 1u);

    EXPECT_FALSE(split->SetShouldSplitForDrawBridge());
    EXPECT_EQ(announced.size(), 1u) << "switching off announces nothing";
    // The choosers must be gone when the call returns, with no frame in between; the filter circle
    // is looked at one frame later.
    for (size_t i = 0; i < 3; ++i) EXPECT_TRUE(b.piece(i)->splitChoosers.empty()) << i;
    EXPECT_TRUE(late->GetComponent<BaseConnectingPiece>()->splitChoosers.empty());
    EXPECT_FALSE(split->editorSplit->activeSelf());
    Frames(1);
    EXPECT_FALSE(split->filterLine);

    // Splits once more, to show that switching off leaves nothing behind that blocks a second
    // split or its announcement.
    EXPECT_TRUE(split->SetShouldSplitForDrawBridge());
    EXPECT_EQ(announced.size(), 2u);
}

TEST_F(DrawBridge, ATutorialCanForceHalfZeroOnAnAnchorThatIsNotSplit) {
    Bridge b = BuildBridge({{{{0, 0}, true}, {{2, 0}}, {{4, 0}, true}}, {{0, 1, Brush::BrushSegment}, {1, 2, Brush::BrushSegment}}});
    Frames(1);
    AnchorBehaviourScript* middle = b.anchor(1);
    // Makes choosers for both pieces although the anchor is not split, and sets them to half 0,
    // even for the piece on the right that would get 1 by default.
    middle->TutorialForceSplitJointIndex();
    EXPECT_EQ(ChooserIndex(b.piece(0), middle), 0);
    EXPECT_EQ(ChooserIndex(b.piece(1), middle), 0);
    middle->SetShouldSplitForDrawBridge();
    EXPECT_EQ(b.piece(1)->splitChoosers.size(), 1u) << "the split updates the forced chooser";
    // The split puts the default back: the piece runs right from a player anchor, so 0 becomes 1.
    // Forcing again then overrides the default on a split anchor too.
    EXPECT_EQ(ChooserIndex(b.piece(1), middle), 1);
    middle->TutorialForceSplitJointIndex();
    EXPECT_EQ(ChooserIndex(b.piece(1), middle), 0);
}

TEST_F(DrawBridge, ChoosersAndNumbersShowOnlyZoomedInOutsideTheTutorial) {
    struct Case {
        const char* name;
        float cameraSize;  // 0: no camera
        const char* level;
        bool shown;
    };
    // The camera size has to be below 4: 3.9 shows the choosers and 4 does not. Without a camera
    // they stay hidden, and a tutorial level hides them even at size 3.
    const Case cases[] = {{"no camera", 0.0f, "", false},
                          {"zoomed in", 3.0f, "", true},
                          {"size 4", 4.0f, "", false},
                          {"campaign level", 3.9f, "Level_01", true},
                          {"tutorial", 3.0f, "Tutorial_05", false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Repeats the set-up inside the loop, as a camera or a loaded level must not reach the
        // next case. The templates have to be registered again before the bridge is built from
        // them, and camera and level are in place before the split, since the checks follow it
        // without another frame.
        MainLoop::ResetEngine();
        PhysicsWorld::Reset();
        PieceTemplates::RegisterAll();
        RoadAndChooserTemplates::RegisterAll();
        if (c.cameraSize > 0.0f) MakeCamera(c.cameraSize);
        if (*c.level) LevelManager::Instance()->LoadLevelById(LevelManager::Instance()->IdForLevelName(c.level));
        Bridge b = BuildBridge({{{{0, 0}, true}, {{2, 0}}}, {{0, 1, Brush::BrushSegment}}});
        Frames(1);
        b.anchor(1)->SetShouldSplitForDrawBridge();
        // The world's answer, the chooser's interactable flag and both number labels must agree.
        EXPECT_EQ(world()->ShouldShowSplijtJoinChoosers(), c.shown);
        EXPECT_EQ(b.piece(0)->splitChoosers.at(0)->GetComponent<JointSplitChooser>()->interactable, c.shown);
        EXPECT_EQ(b.anchor(1)->numLeft->activeSelf(), c.shown);
        EXPECT_EQ(b.anchor(1)->numRight->activeSelf(), c.shown);
    }
}

TEST_F(DrawBridge, DefaultHalfOfAPieceEnd) {
    // Fixed anchors from x = 0 to x = 20 put the bridge's centre value at 10.
    Bridge b = BuildBridge({{{{0, -5}, true},
                             {{20, -5}, true},
                             {{5, 0}},  // 2: player
                             {{5, 5}, true},  // 3: fixed, inside the margins
                             {{1, 10}, true},  // 4: fixed at the left edge
                             {{19, 15}, true},  // 5: fixed at the right margin
                             {{8, 20}},  // 6: player right of the centre
                             {{12, 20}}},  // 7: another player
                            {}});
    // The flag and the margin are enough for the default rule tested here; a full
    // SetShouldSplitForDrawBridge would also make choosers and announce the split. Anchors 0 and 1
    // just mark the ends of the bridge.
    for (size_t i = 2; i < 8; ++i) {
        b.anchor(i)->SetRightMargin(20.0f);
        b.anchor(i)->shouldSplitForDrawBridge = true;
    }
    struct Case {
        const char* name;
        size_t anchor;
        Vector2 other;
        int32_t expected;
    };
    // A player anchor gives 1 to a piece on its right. A fixed anchor inside the margins does the
    // reverse, and one at an edge gives 1 to a piece that runs toward the middle: from x = 19, the
    // piece to 17 gets 1 and the one to 21 gets 0.
    const Case cases[] = {
        {"player, piece to the right", 2, {7, 0}, 1},
        {"player, piece to the left", 2, {3, 0}, 0},
        {"fixed inside the margins, right", 3, {7, 5}, 0},
        {"fixed inside the margins, left", 3, {3, 5}, 1},
        {"fixed at x = 1, toward the middle", 4, {3, 10}, 1},
        {"fixed at x = 1, away from the middle", 4, {-1, 10}, 0},
        {"fixed at the right margin, toward the middle", 5, {17, 15}, 1},
        {"fixed at the right margin, away", 5, {21, 15}, 0},
        {"vertical, no hydraulic piece", 2, {5, 2}, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        GameObject* other = world()->CreateAnchorAtPosition(c.other, false);
        GameObject* piece = world()->ConnectAnchors(b.anchor(c.anchor)->gameObject(), other, Brush::BrushSegment);
        EXPECT_EQ(b.anchor(c.anchor)->GetSplitJointChooserIndexForConnectingPiece(*piece->GetComponent<BaseConnectingPiece>()),
                  c.expected);
    }

    // A vertical piece takes the side of the nearest hydraulic piece.
    struct Vertical {
        const char* name;
        size_t anchor;
        float pistonX;
        int32_t expected;
    };
    // A hydraulic piece at x = 7 is right of the anchor at 5 and gives 1; at 3 it gives 0. At
    // equal x a fixed anchor gives 1, while a player anchor goes by its side of the centre value
    // 10: 0 at x = 5, 1 at x = 12.
    const Vertical verticals[] = {
        {"piston to the right", 2, 7.0f, 1},
        {"piston to the left", 2, 3.0f, 0},
        {"piston level with a player anchor left of the centre", 2, 5.0f, 0},
        {"piston level with a fixed anchor", 3, 5.0f, 1},
        {"piston level with a player anchor right of the centre", 7, 12.0f, 1},
    };
    GameObject* piston = GameObject::Create("piston");
    // A bare object in the world's list is enough here, as the test gives the rule nothing but its
    // position. It is moved from case to case and, as the one entry added, is the nearest each
    // time.
    world()->_pistons.emplace_back(piston);
    for (const Vertical& v : verticals) {
        SCOPED_TRACE(v.name);
        AnchorBehaviourScript* a = b.anchor(v.anchor);
        piston->transform()->SetPosition({v.pistonX, Plane(a).y + 1.0f, 0.0f});
        GameObject* above = world()->CreateAnchorAtPosition(Plane(a) + Vector2{0, 2}, false);
        GameObject* piece = world()->ConnectAnchors(a->gameObject(), above, Brush::BrushSegment);
        EXPECT_EQ(a->GetSplitJointChooserIndexForConnectingPiece(*piece->GetComponent<BaseConnectingPiece>()), v.expected);
    }

    // Without the split the answer is 0, although this piece runs right from x = 5 to x = 8 and
    // would get 1 on a split player anchor.
    b.anchor(2)->shouldSplitForDrawBridge = false;
    GameObject* right = world()->ConnectAnchors(b.anchor(2)->gameObject(), b.anchor(6)->gameObject(), Brush::BrushSegment);
    EXPECT_EQ(b.anchor(2)->GetSplitJointChooserIndexForConnectingPiece(*right->GetComponent<BaseConnectingPiece>()), 0);
}

// --- A run ---------------------------------------------------------------------------------------

// A player split anchor between two fixed ones, standing on a steel post: wood to the left, wood and
// a road to the right.
BridgePlan SplitSpan() {
    // The split anchor, index 1, is the second end of the first piece and the first end of the
    // other three. The checks on simulationAnchorB and simulationAnchorA follow from that order.
    return {{{{0, 0}, true}, {{2, 0}}, {{4, 0}, true}, {{2, -2}, true}},
            {{0, 1, Brush::BrushSegment}, {1, 2, Brush::BrushSegment}, {1, 2, Brush::BrushRoad}, {1, 3, Brush::BrushSegmentStrong}}};
}

TEST_F(DrawBridge, ARunMakesTheTwinAndEachPieceEndJoinsTheHalfItsChooserSays) {
    Bridge b = BuildBridge(SplitSpan());
    Frames(1);
    AnchorBehaviourScript* split = b.anchor(1);
    split->SetShouldSplitForDrawBridge();
    StartRun();

    GameObject* twin = Twin(split);
    ASSERT_NE(twin, nullptr);
    EXPECT_EQ(twin->name(), "Split(" + split->gameObject()->name() + ")");
    EXPECT_TRUE(TwinAnchor(split)->isSplitJoint);
    EXPECT_EQ(twin->transform()->parent(), split->transform()->parent());
    Rigidbody2D* twinBody = Body(twin);
    ASSERT_NE(twinBody, nullptr);
    EXPECT_EQ(twinBody->bodyType(), RigidbodyType2D::Dynamic);
    EXPECT_EQ(twinBody->mass(), split->massMultiplier);
    EXPECT_EQ(twinBody->angularDrag(), DrawBridgeSplit::kTwinAngularDrag);
    ASSERT_NE(split->drawBridgeRevoluteJoint.get(), nullptr);
    // The run's own hinge sits on the anchor and connects to the twin; a snap made by the twin
    // puts the hinge on the twin instead.
    EXPECT_EQ(split->drawBridgeRevoluteJoint->gameObject(), split->gameObject());
    EXPECT_EQ(split->drawBridgeRevoluteJoint->connectedBody(), twinBody);
    EXPECT_TRUE(TwinAnchor(split)->hingeObject->activeSelf());
    EXPECT_TRUE(split->hingeObject->activeSelf());

    // Left wood: on the anchor itself; right wood and road: on the twin; the post (vertical, no
    // hydraulic piece) on the anchor.
    auto* left = dynamic_cast<BaseDistancePiece*>(b.piece(0));
    auto* right = dynamic_cast<BaseDistancePiece*>(b.piece(1));
    auto* road = dynamic_cast<RoadNewBehaviourScript*>(b.piece(2));
    auto* post = dynamic_cast<BaseDistancePiece*>(b.piece(3));
    // A piece's joint sits on the object at its A end and connects to the body at its B end. The
    // left wood has the split anchor as B, so the connected body is checked; the right wood has it
    // as A, so the object carrying the joint is.
    EXPECT_EQ(left->simulationAnchorB.get(), split->gameObject());
    EXPECT_EQ(left->distanceJoint->connectedBody(), Body(split));
    EXPECT_EQ(right->simulationAnchorA.get(), twin);
    EXPECT_EQ(right->distanceJoint->gameObject(), twin);
    EXPECT_EQ(road->simulationAnchorA.get(), twin);
    EXPECT_EQ(road->distanceJoint->gameObject(), twin);
    // The road has a fixed joint at this end as well. It must go to the same half as the distance
    // joint, or the road would hold on to both halves after a release.
    EXPECT_EQ(road->additionalJointA->GetComponent<FixedJoint2D>()->connectedBody(), twinBody);
    EXPECT_EQ(post->simulationAnchorA.get(), split->gameObject());

    // Hinged, the halves stay together.
    Steps(60);
    EXPECT_LT(Vector2::Distance(Plane(split), twin->transform()->position().xy()), 0.01f);
    for (size_t i = 0; i < b.pieces.size(); ++i) EXPECT_FALSE(b.piece(i)->IsBroken()) << i;

    // A handle reads as empty once its object is destroyed, where the raw pointer would be left
    // dangling.
    Handle<GameObject> twinHandle(twin);
    world()->StopSimulation();
    // No frame runs in between: StopSimulation itself must remove the twin, the hinges and the
    // anchor's body.
    EXPECT_FALSE(twinHandle);
    EXPECT_FALSE(split->splitAnchorForDrawBridge);
    EXPECT_TRUE(split->gameObject()->GetComponents<HingeJoint2D>().empty());
    EXPECT_EQ(Body(split), nullptr);
}

TEST_F(DrawBridge, AnAnchorCarryingOnlyRoadsShowsNoHinge) {
    Bridge b = BuildBridge({{{{0, 0}, true}, {{2, 0}}, {{4, 0}, true}}, {{0, 1, Brush::BrushRoad}, {1, 2, Brush::BrushRoad}}});
    Frames(1);
    AnchorBehaviourScript* split = b.anchor(1);
    split->SetShouldSplitForDrawBridge();
    StartRun();
    // The markers are hidden on both halves, yet the split still works: the right road joins the
    // twin.
    EXPECT_FALSE(split->hingeObject->activeSelf());
    EXPECT_FALSE(TwinAnchor(split)->hingeObject->activeSelf());
    EXPECT_EQ(b.piece(1)->simulationAnchorA.get(), Twin(split));
}

// A fixed split anchor with a player anchor hanging from its twin by a wood piece.

TEST_F(DrawBridge, ReleasedHalvesSeparateAndSnapBackWhenBroughtTogether) {
    Bridge b = BuildBridge({{{{0, 0}, true}, {{2, 0}}}, {{0, 1, Brush::BrushSegment}}});
    Frames(1);
    AnchorBehaviourScript* split = b.anchor(0);
    split->SetShouldSplitForDrawBridge();
    // Sets the half by hand, so the wood hangs from the twin whatever the default rule would
    // choose.
    b.piece(0)->SetSplitJointIndexForAnchor(split->gameObject(), 1);
    StartRun();
    GameObject* twin = Twin(split);
    ASSERT_EQ(b.piece(0)->simulationAnchorA.get(), twin);
    // The twin of a fixed anchor is free to swing.
    EXPECT_EQ(Body(split)->bodyType(), RigidbodyType2D::Kinematic);
    EXPECT_EQ(Body(twin)->bodyType(), RigidbodyType2D::Dynamic);
    Steps(20);
    EXPECT_LT(Vector2::Distance(Plane(split), twin->transform()->position().xy()), 0.01f);

    EXPECT_EQ(split->ActivateDrawBridgePhase(), 1);
    EXPECT_EQ(split->drawBridgeRevoluteJoint.get(), nullptr);
    // Looks for the component as well as the handle: the hinge has to be gone from the object, not
    // just forgotten by the anchor.
    EXPECT_TRUE(split->gameObject()->GetComponents<HingeJoint2D>().empty());
    // With the hinge gone nothing holds up the twin, the wood and the player anchor, and they
    // fall.
    Steps(30);
    EXPECT_GT(Vector2::Distance(Plane(split), twin->transform()->position().xy()), 0.5f) << "the halves did not separate";

    split->AttemptSnapBackFromDrawBridge();
    EXPECT_TRUE(split->attemptSnapOn);
    EXPECT_TRUE(TwinAnchor(split)->attemptSnapOn);
    Steps(5);
    EXPECT_FALSE(TwinAnchor(split)->alreadySnapped) << "nothing to snap to while apart";

    // Brought back together, the twin finds its anchor and hinges to it.
    PlaceTwin(split, {0.03f, 0.0f});
    // Shifts the far end by the same 0.03, so the wood keeps its length of 2. Left where it fell,
    // that end would strain the wood and disturb the twin.
    Body(b.anchor(1))->SetPosition(Plane(split) + Vector2{2.03f, 0.0f});
    Body(b.anchor(1))->SetVelocity(Vector2::zero());
    // One step is not enough, because the search waits for a step in which the distance no longer
    // shrinks.
    Steps(3);
    AnchorBehaviourScript* twinAnchor = TwinAnchor(split);
    EXPECT_TRUE(twinAnchor->alreadySnapped);
    EXPECT_FALSE(twinAnchor->attemptSnapOn);
    ASSERT_NE(twinAnchor->drawBridgeRevoluteJoint.get(), nullptr);
    EXPECT_EQ(twinAnchor->drawBridgeRevoluteJoint->gameObject(), twin);
    EXPECT_EQ(twinAnchor->drawBridgeRevoluteJoint->connectedBody(), Body(split));
    // The anchor itself found no other split anchor and keeps looking until told to stop.
    EXPECT_TRUE(split->attemptSnapOn);
    EXPECT_FALSE(split->alreadySnapped);

    // PlaceTwin switched gravity off. With it back on, the new hinge has to carry weight for the
    // halves to stay together.
    Body(twin)->SetGravityScale(1.0f);
    Steps(60);
    EXPECT_LT(Vector2::Distance(Plane(split), twin->transform()->position().xy()), 0.05f) << "the snap did not hold";

    // The anchor has no other split anchor to find, so the last search ends the looking without a
    // snap.
    split->StopAttemptSnapBackFromDrawBridge();
    EXPECT_FALSE(split->attemptSnapOn);
    EXPECT_FALSE(split->alreadySnapped);

    // A new phase releases again, the snap's hinge included.
    split->ActivateDrawBridgePhase();
    // This hinge belongs to the twin, so a release has to clear both halves and not just the
    // anchor's own joint.
    EXPECT_EQ(twinAnchor->drawBridgeRevoluteJoint.get(), nullptr);
    EXPECT_FALSE(twinAnchor->alreadySnapped);
    EXPECT_TRUE(twin->GetComponents<HingeJoint2D>().empty());
}

// Released, armed and weightless: the twin is moved by hand step by step.
TEST_F(DrawBridge, AnApproachingHalfWaitsUntilTheDistanceStopsShrinking) {
    Bridge b = BuildBridge({{{{0, 0}, true}, {{2, 0}, true}}, {{0, 1, Brush::BrushSegment}}});
    Frames(1);
    AnchorBehaviourScript* split = b.anchor(0);
    split->SetShouldSplitForDrawBridge();
    StartRun();
    split->ActivateDrawBridgePhase();
    split->AttemptSnapBackFromDrawBridge();
    AnchorBehaviourScript* twin = TwinAnchor(split);

    // The three distances are within the reach of 0.1, but each is smaller than the one before, so
    // the twin records it as the smallest and waits. The second 0.05 further down brings no gain,
    // and the twin joins.
    const float path[] = {0.09f, 0.07f, 0.05f};
    for (float x : path) {
        PlaceTwin(split, {x, 0.0f});
        Steps(1);
        EXPECT_FALSE(twin->alreadySnapped) << "snapped while still closing in at " << x;
        EXPECT_NEAR(twin->smallestDistanceBetweenSplitAnchors, x, 1e-5f);
    }
    PlaceTwin(split, {0.05f, 0.0f});
    Steps(1);
    EXPECT_TRUE(twin->alreadySnapped);
    ASSERT_NE(twin->drawBridgeRevoluteJoint.get(), nullptr);
}

TEST_F(DrawBridge, ATwinSnapsToTheNearestSplitAnchorWhicheverItIs) {
    // Two split anchors 0.06 apart.
    Bridge b = BuildBridge({{{{0, 0}, true}, {{0.06f, 0}, true}, {{2, 0}, true}},
                            {{0, 2, Brush::BrushSegment}, {1, 2, Brush::BrushSegment}}});
    Frames(1);
    AnchorBehaviourScript* first = b.anchor(0);
    AnchorBehaviourScript* second = b.anchor(1);
    first->SetShouldSplitForDrawBridge();
    second->SetShouldSplitForDrawBridge();
    StartRun();
    first->ActivateDrawBridgePhase();
    second->ActivateDrawBridgePhase();
    // The first anchor's twin lies nearer the second anchor.
    PlaceTwin(first, {0.05f, 0.0f});
    // About 0.7 from its own anchor, this twin is out of reach of both anchors.
    PlaceTwin(second, {0.5f, 0.5f});
    // No physics step follows: the forced search does not wait for the distance to stop shrinking.
    first->StopAttemptSnapBackFromDrawBridge();
    AnchorBehaviourScript* twin = TwinAnchor(first);
    ASSERT_TRUE(twin->alreadySnapped) << "a forced search joins at once";
    EXPECT_EQ(twin->drawBridgeRevoluteJoint->connectedBody(), Body(second));
    EXPECT_FALSE(twin->attemptSnapOn);
    // Each anchor found the other: both are split anchors within 0.1.
    EXPECT_TRUE(first->alreadySnapped);
    // The second anchor is 0.06 away and the first anchor's own twin 0.05, yet the anchor joins
    // the second: its nearer twin is not taken as a partner.
    EXPECT_EQ(first->drawBridgeRevoluteJoint->connectedBody(), Body(second));

    // The second anchor's twin is too far for a forced search: it gives up.
    second->StopAttemptSnapBackFromDrawBridge();
    EXPECT_FALSE(TwinAnchor(second)->alreadySnapped);
    EXPECT_FALSE(TwinAnchor(second)->attemptSnapOn);
    EXPECT_EQ(TwinAnchor(second)->drawBridgeRevoluteJoint.get(), nullptr);
}

TEST_F(DrawBridge, ASnapFlashesTheHingeMarkers) {
    Bridge b = BuildBridge({{{{0, 0}, true}, {{2, 0}, true}}, {{0, 1, Brush::BrushSegment}}});
    Frames(1);
    AnchorBehaviourScript* split = b.anchor(0);
    split->SetShouldSplitForDrawBridge();
    // Puts the wood on the twin, so that this half carries more than roads and shows its hinge
    // marker.
    b.piece(0)->SetSplitJointIndexForAnchor(split->gameObject(), 1);
    StartRun();
    split->ActivateDrawBridgePhase();
    PlaceTwin(split, {0.02f, 0.0f});
    split->StopAttemptSnapBackFromDrawBridge();
    AnchorBehaviourScript* twin = TwinAnchor(split);
    ASSERT_TRUE(twin->alreadySnapped);
    ASSERT_TRUE(twin->hingeObject->activeSelf());
    Renderer* marker = twin->hingeObject->GetComponentInChildren<Renderer>();
    ASSERT_NE(marker, nullptr);
    EXPECT_EQ(marker->material()->GetFloat("_Flash"), 1.0f);
    // The flash is at full strength right after the snap, before a frame has run, and has to end
    // by itself within 40 frames.
    Frames(40);
    EXPECT_EQ(marker->material()->GetFloat("_Flash"), 0.0f);
}

TEST_F(DrawBridge, TheFilterCircleMarksASplitAnchor) {
    MakeCamera(2.0f);
    Bridge b = BuildBridge({{{{0, 0}, true}, {{2, 0}}}, {{0, 1, Brush::BrushSegment}}});
    Frames(1);
    AnchorBehaviourScript* split = b.anchor(1);
    split->SetFilterLineVisible(true);  // nothing to show before the split
    split->SetShouldSplitForDrawBridge();
    GameObject* circle = split->filterLine.get();
    ASSERT_NE(circle, nullptr);
    auto* line = circle->GetComponent<LineRenderer>();
    EXPECT_EQ(line->pointCount(), DrawBridgeSplit::kFilterLinePoints);
    EXPECT_EQ(line->lineType(), LineType::Discrete);
    EXPECT_EQ(line->width(), DrawBridgeSplit::kFilterLineWidth);
    split->SetFilterLineVisible(true);
    EXPECT_TRUE(circle->activeSelf());
    EXPECT_NE(line->texture(), nullptr) << "dashed";
    // Selection changes width, colour and texture together. The texture makes the dashes, so the
    // solid line has none, and the call with false has to bring it back along with the white.
    split->SetFilterLineSelected(true);
    EXPECT_EQ(line->width(), 20.0f);
    EXPECT_EQ(line->color(), Color::yellow());
    EXPECT_EQ(line->texture(), nullptr) << "solid";
    split->SetFilterLineSelected(false);
    EXPECT_EQ(line->color(), Color::white());
    EXPECT_NE(line->texture(), nullptr);
    split->SetFilterLineVisible(false);
    EXPECT_FALSE(circle->activeSelf());
}

TEST_F(DrawBridge, TheSpringPieceChoosesItsHalfByAnObjectsSide) {
    Bridge b = BuildBridge({{{{0, 0}, true}, {{2, 0}}, {{4, 0}, true}}, {{0, 1, Brush::BrushSegment}, {1, 2, Brush::BrushSegment}}});
    Frames(1);
    AnchorBehaviourScript* split = b.anchor(1);
    EXPECT_EQ(split->GetSimulationAnchor(b.anchor(2)->gameObject()), split->gameObject()) << "not split";
    split->SetShouldSplitForDrawBridge();
    StartRun();
    // The object at x = 4 is right of the player anchor and gives the twin; the one at x = 0 is
    // left of it and gives the anchor itself, in line with the default halves of pieces.
    EXPECT_EQ(split->GetSimulationAnchor(b.anchor(2)->gameObject()), Twin(split));
    EXPECT_EQ(split->GetSimulationAnchor(b.anchor(0)->gameObject()), split->gameObject());
}

}  // namespace
}  // namespace vz::game::testing
