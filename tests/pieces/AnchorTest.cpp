/*
 * Exercises an anchor's bookkeeping of attached pieces and the editor visuals that depend on it.
 * Anchors are made by the world controller through NewAnchor, so they carry real IDs, names and
 * parents, while FakePiece wires up bare connecting pieces by hand and attaches them to one or two
 * anchors. The queries then depend on just the type, ends and x position of those pieces. Most
 * checks follow directly after a call, without stepping a frame; the spinning highlight ring is
 * the exception, as it needs time to pass.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "BridgeBuilder.h"
#include "core/StaticStrings.h"
#include "engine/Log.h"
#include "engine/bus/Messenger.h"
#include "engine/math/Mathf.h"
#include "engine/render/Material.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/GameObject.h"
#include "engine/time/Time.h"
#include "pieces/AnchorEditorHoverEffect.h"

namespace vz::game::testing {
namespace {

using Type = BaseGamePiece::ObjectType;
using Direction = WorldBehaviourScript::Direction;
using Anchors = PiecesTest;

// A connecting piece of any type placed by hand, for queries that only read types and positions.
GameObject* FakePiece(Type type, AnchorBehaviourScript* a, AnchorBehaviourScript* b, float x) {
    GameObject* go = GameObject::Create("fake");
    auto* piece = go->AddComponent<BaseConnectingPiece>();
    piece->objectType = type;
    piece->anchorA = a->gameObject();
    // With b null the piece has a single end, which is enough for queries that look at its type
    // and position.
    piece->anchorB = b ? b->gameObject() : nullptr;
    go->transform()->SetPosition(Vector3{x, 0.0f, 0.0f});
    // Attaching comes last, once type, ends and position are set, because it is more than a list
    // insertion: it also ends an anchor's ghost state, as GhostAnchorShowsItsMarkerOnFirstPiece
    // shows.
    a->AttachObject(go);
    if (b) b->AttachObject(go);
    return go;
}

AnchorBehaviourScript* NewAnchor(Vector2 at, bool fixed = false) {
    GameObject* go = WorldBehaviourScript::Instance()->CreateAnchorAtPosition(at, fixed);
    return go->GetComponent<AnchorBehaviourScript>();
}

// Covers the empty list at both ends of the life cycle. The "only" queries are true for an anchor
// with nothing attached, whereas the "has" query needs at least one match, so callers that care
// must check isOrphan as well.
TEST_F(Anchors, AttachmentListAndOrphans) {
    AnchorBehaviourScript* a = NewAnchor({0, 0});
    AnchorBehaviourScript* b = NewAnchor({1, 0});
    EXPECT_TRUE(a->isOrphan());
    EXPECT_TRUE(a->OnlyRoadsAttached());  // nothing attached counts as roads only
    EXPECT_TRUE(a->HasOnlySuspensionSegmentsAttached());
    EXPECT_FALSE(a->HasSuspensionSegmentsAttached());

    GameObject* wood = FakePiece(Type::Segment, a, b, 0.5f);
    GameObject* road = FakePiece(Type::Road, a, b, 0.5f);
    EXPECT_EQ(a->GetAttachedObjectsCount(), 2);
    EXPECT_TRUE(a->IsObjectAttached(wood));
    EXPECT_FALSE(a->isOrphan());
    // One wood piece next to the road is enough to turn this false; it becomes true again once the
    // wood is detached below.
    EXPECT_FALSE(a->OnlyRoadsAttached());
    EXPECT_EQ(a->GetAttachedRoads(), std::vector<GameObject*>{road});
    // Since callers hold the live list, attaching or detaching while looping over it changes the
    // very list being walked.
    EXPECT_EQ(&a->GetAttachedObjects(), &a->GetAttachedObjects());  // the list itself, not a copy

    a->DetachObject(wood);
    EXPECT_FALSE(a->IsObjectAttached(wood));
    EXPECT_TRUE(a->OnlyRoadsAttached());
    a->DetachObject(wood);  // twice does nothing
    EXPECT_EQ(a->GetAttachedObjectsCount(), 1);
    a->DetachAllObjects();
    EXPECT_TRUE(a->isOrphan());
}

// Side queries compare a road's x strictly with the anchor's x, while the split direction weighs
// roads on the left against those at or right of it. A road exactly at the anchor's x therefore
// belongs to neither side but still counts against the left.
TEST_F(Anchors, RoadSidesAndSplitDirection) {
    AnchorBehaviourScript* mid = NewAnchor({2, 0});
    AnchorBehaviourScript* left = NewAnchor({0, 0});
    AnchorBehaviourScript* right = NewAnchor({4, 0});
    GameObject* leftRoad = FakePiece(Type::Road, left, mid, 1.0f);
    EXPECT_EQ(mid->GetDirectionOfRoadSplit(), Direction::Left);  // 1 left against none at or right
    GameObject* rightRoad = FakePiece(Type::Road, mid, right, 3.0f);
    GameObject* above = FakePiece(Type::Road, mid, nullptr, 2.0f);  // exactly at the anchor's x
    // A wood piece on the right, which the road queries and the road count below must ignore.
    FakePiece(Type::Segment, mid, right, 3.0f);

    EXPECT_EQ(mid->GetRoadsOnSide(Direction::Left), std::vector<GameObject*>{leftRoad});
    EXPECT_EQ(mid->GetRoadsOnSide(Direction::Right), std::vector<GameObject*>{rightRoad});
    EXPECT_TRUE(mid->GetRoadsOnSide(Direction::Unknown).empty());
    EXPECT_EQ(mid->GetRoadOnSide(Direction::Right), rightRoad);
    // Follows the road on the right to its far end. The right anchor's only road lies at x = 3,
    // left of its own x = 4, so from there the answer is null.
    EXPECT_EQ(mid->GetNextAnchorOnRightSideConnectedByRoad(), right->gameObject());
    EXPECT_EQ(right->GetNextAnchorOnRightSideConnectedByRoad(), nullptr);
    // Three roads are attached at this point; the answer is rightRoad, which was attached before
    // the one directly above.
    EXPECT_EQ(mid->GetOtherRoad(leftRoad), rightRoad);
    EXPECT_EQ(mid->GetAttachedRoadsCount(), 3);
    EXPECT_EQ(mid->GetDirectionOfRoadSplit(), Direction::Right);  // 1 left against 2 at or right
    EXPECT_NE(above, nullptr);

    GameObject* secondLeft = FakePiece(Type::Road, left, mid, 1.5f);
    FakePiece(Type::Road, left, mid, 0.5f);
    EXPECT_EQ(mid->GetDirectionOfRoadSplit(), Direction::Left);  // 3 left against 2
    // Created before the call below so that the error it logs is captured.
    LogCapture cap;
    // With several roads on one side the call logs an error but still returns one. It is the first
    // attached, at x = 1, and not the nearest, which is at x = 1.5.
    EXPECT_EQ(mid->GetRoadOnSide(Direction::Left), leftRoad);
    EXPECT_TRUE(cap.Contains(LogLevel::Error, "Wrong number of roads when finding GetRoadOnSide! Should be 1 but is 3"));
    EXPECT_NE(secondLeft, nullptr);
}

// Six pieces of five types hang between the same two anchors, and the two strength counts, 4 and
// 2, add up to those six.
TEST_F(Anchors, StrengthAndSuspensionCounts) {
    AnchorBehaviourScript* a = NewAnchor({0, 0});
    AnchorBehaviourScript* b = NewAnchor({1, 0});
    for (Type t : {Type::Road, Type::Segment, Type::SegmentStrong, Type::SegmentStrong, Type::Rope, Type::Piston})
        FakePiece(t, a, b, 0.5f);
    EXPECT_EQ(a->GetAttachedNormalStrenghtCount(), 4);
    EXPECT_EQ(a->GetAttachedExtraStrengthCount(), 2);
    EXPECT_FALSE(a->HasSuspensionSegmentsAttached());

    AnchorBehaviourScript* c = NewAnchor({2, 0});
    // Joins a new anchor to b, which already carries the six pieces above. So c has only
    // suspension segments, while b has one among others and must answer the "has" and "only"
    // queries differently.
    FakePiece(Type::SuspensionSegment, c, b, 1.5f);
    EXPECT_TRUE(c->HasOnlySuspensionSegmentsAttached());
    EXPECT_TRUE(b->HasSuspensionSegmentsAttached());
    EXPECT_FALSE(b->HasOnlySuspensionSegmentsAttached());
}

// IDs count up from 1 in order of creation and form the name, so the expected values rely on the
// world having made no anchor earlier in this test. Being fixed shows up as isKinematic.
TEST_F(Anchors, CreationByTheWorldController) {
    AnchorBehaviourScript* player = NewAnchor({1.25f, 0.5f});
    AnchorBehaviourScript* fixed = NewAnchor({3, 0}, true);
    EXPECT_EQ(player->objectType, Type::Anchor);
    EXPECT_EQ(player->objectID, 1);
    EXPECT_EQ(fixed->objectID, 2);
    EXPECT_EQ(player->gameObject()->name(), "Anchor1");
    EXPECT_EQ(fixed->gameObject()->name(), "Anchor2");
    EXPECT_FALSE(player->isKinematic);
    EXPECT_TRUE(fixed->isKinematic);
    EXPECT_EQ(player->origin, (Vector2{1.25f, 0.5f}));
    // The factory takes a 2D point and adds the depth of -11; origin keeps just the two
    // coordinates.
    EXPECT_EQ(player->transform()->position(), (Vector3{1.25f, 0.5f, -11.0f}));
    EXPECT_EQ(player->gameObject()->tag(), "Anchor");
    EXPECT_EQ(player->rightMargin, 0.0f);  // the default right bound 12, minus 12
    EXPECT_EQ(player->transform()->parent(), world()->GetUserGroup()->transform());
    EXPECT_EQ(player->GetPosition2(), (Vector2{1.25f, 0.5f}));
    EXPECT_EQ(player->GetSimulationAnchor(), player->gameObject());
    // An anchor that is not split stands in for itself, even when asked for index 1.
    EXPECT_EQ(player->GetSimlationAnchorForIndex(1), player->gameObject());  // not split
}

// Fills and outlines per kind; the player's fills are yellow, a split half green.
TEST_F(Anchors, MarkerColours) {
    // Each row lists the parts that must be visible; any other name from the full list must be
    // hidden. Splitting changes the bottom half to the normal look, even on a fixed anchor, whose
    // top half stays static.
    struct Row {
        bool split, fixed;
        std::vector<const char*> shown;
    };
    const std::vector<Row> rows = {
        {false, true, {"fillStaticTop", "fillStaticBottom", "outlineStaticTop", "outlineStaticBottom"}},
        {false, false, {"fillNormalTop", "fillNormalBottom", "outlineNormalTop", "outlineNormalBottom"}},
        {true, true, {"fillStaticTop", "fillNormalBottom", "outlineStaticTop", "outlineNormalBottom", "editorSplit"}},
        {true, false, {"fillNormalTop", "fillNormalBottom", "outlineNormalTop", "outlineNormalBottom", "editorSplit"}},
    };
    const std::vector<const char*> all = {"fillStaticTop",    "fillStaticBottom",    "fillNormalTop",
                                          "fillNormalBottom", "outlineStaticTop",    "outlineStaticBottom",
                                          "outlineNormalTop", "outlineNormalBottom", "editorSplit"};
    for (const Row& r : rows) {
        AnchorBehaviourScript* a = NewAnchor({0, 0}, r.fixed);
        // Set after creation, so UpdateColor has to be called for the markers to follow.
        a->shouldSplitForDrawBridge = r.split;
        a->UpdateColor();
        for (const char* name : all) {
            Transform* t = a->transform()->Find(name);
            // Fills are direct children, but outlines sit one level down, so a failed first lookup
            // is retried under that group.
            if (!t) t = a->transform()->Find(std::string("outlines/") + name);
            ASSERT_NE(t, nullptr) << name;
            // The string_view makes the search compare text. Two plain char pointers would be
            // compared by address.
            bool expected = std::find(r.shown.begin(), r.shown.end(), std::string_view(name)) != r.shown.end();
            EXPECT_EQ(t->gameObject()->activeSelf(), expected) << name << " split " << r.split << " fixed " << r.fixed;
        }
        auto colour = [&](const char* name) { return a->transform()->Find(name)->gameObject()->GetComponent<SpriteRenderer>()->material()->color(); };
        if (!r.fixed) {
            EXPECT_EQ(colour("fillNormalTop"), Color::yellow());
        }
        // A fixed anchor without a split hides this fill, so its colour is not checked. Otherwise
        // the bottom is green when split and yellow when not.
        if (r.split || !r.fixed) {
            EXPECT_EQ(colour("fillNormalBottom"), r.split ? Color::green() : Color::yellow());
        }
    }
}

// The reachable colour is swapped to red between two identical calls. The tint staying blue proves
// that the second call returned early, which also means a changed colour field has no visible
// effect until the outline state changes.
TEST_F(Anchors, OutlineStates) {
    AnchorBehaviourScript* a = NewAnchor({0, 0});
    a->outlineReachableColor = Color::blue();
    a->outlineNormalColor = Color::white();
    auto tint = [&] { return a->outlineNormalTop->GetComponent<SpriteRenderer>()->color(); };
    a->SetOutlineReachable();
    EXPECT_EQ(a->m_outlineState, AnchorBehaviourScript::OutlineState::Reachable);
    EXPECT_EQ(tint(), Color::blue());
    a->outlineReachableColor = Color::red();
    a->SetOutlineReachable();  // already reachable: no change
    EXPECT_EQ(tint(), Color::blue());
    a->SetOutlineNormal();
    EXPECT_EQ(tint(), Color::white());
}

// Across the rows, showing the UI hides the hinge only if the anchor carries something other than
// roads and hideHingeAlways is off. Hiding the UI leaves a visible hinge visible in each row.
TEST_F(Anchors, EditorMarkersAndHinge) {
    struct Row {
        bool fixed, ghost, intro, hideHinge, carriesBeam;
        bool editorShown;  // after ShowEditorUI(true)
        bool hingeAfterHide;  // hinge after ShowEditorUI(false), hinge shown beforehand
        bool hingeAfterShow;  // hinge after ShowEditorUI(true), hinge shown beforehand
    };
    const std::vector<Row> rows = {
        {false, false, false, false, true, true, true, false},
        {false, false, false, false, false, true, true, true},  // roads only: hinge left alone
        {false, false, false, true, true, true, true, true},    // hideHingeAlways: left alone
        {true, false, false, false, true, true, true, false},   // fixed: shown UI hides the hinge
        {false, false, true, false, true, false, true, false},  // intro: editor marker stays hidden
    };
    for (const Row& r : rows) {
        AnchorBehaviourScript* a = NewAnchor({0, 0}, r.fixed);
        AnchorBehaviourScript* b = NewAnchor({1, 0});
        FakePiece(r.carriesBeam ? Type::Segment : Type::Road, a, b, 0.5f);
        a->introLevelHack = r.intro;
        a->hideHingeAlways = r.hideHinge;
        // Switched off first, so that finding it active afterwards can only be the work of
        // ShowEditorUI. The intro row expects it to remain off.
        a->editorObject->SetActive(false);
        a->ShowEditorUI(true);
        EXPECT_EQ(a->editorObject->activeSelf(), r.editorShown);
        // The hinge is turned on again before each call, so a hidden hinge must come from that
        // call and not from the previous one.
        a->hingeObject->SetActive(true);
        a->ShowEditorUI(false);
        EXPECT_EQ(a->hingeObject->activeSelf(), r.hingeAfterHide) << r.fixed << r.carriesBeam << r.intro << r.hideHinge;
        EXPECT_FALSE(a->editorObject->activeSelf());
        a->hingeObject->SetActive(true);
        a->ShowEditorUI(true);
        EXPECT_EQ(a->hingeObject->activeSelf(), r.hingeAfterShow) << r.fixed << r.carriesBeam << r.intro << r.hideHinge;
    }
}

// While the ghost flag is set, ShowEditorUI(true) does not bring up the marker. The first attached
// piece clears the flag, shows the marker and hides the dot, with no further UI call.
TEST_F(Anchors, GhostAnchorShowsItsMarkerOnFirstPiece) {
    AnchorBehaviourScript* a = NewAnchor({0, 0});
    AnchorBehaviourScript* b = NewAnchor({1, 0});
    a->ghostAnchor = true;
    a->editorObject->SetActive(false);
    a->ghostDot->SetActive(true);
    a->ShowEditorUI(true);
    EXPECT_FALSE(a->editorObject->activeSelf());
    FakePiece(Type::Segment, a, b, 0.5f);
    EXPECT_FALSE(a->ghostAnchor);
    EXPECT_TRUE(a->editorObject->activeSelf());
    EXPECT_FALSE(a->ghostDot->activeSelf());

    // From here the anchor is an ordinary one, and sandbox mode and the level transition each hide
    // the marker until their counterpart shows it again.
    a->SetToSandboxMode(true);
    EXPECT_FALSE(a->editorObject->activeSelf());
    a->SetToSandboxMode(false);
    EXPECT_TRUE(a->editorObject->activeSelf());
    // Takes effect during the broadcast itself; no frame is stepped before the check.
    Messenger::Broadcast(StaticStrings::PrepareForLevelTransition);
    EXPECT_FALSE(a->editorObject->activeSelf());
    a->ShowStuffForConstructionMode();
    EXPECT_TRUE(a->editorObject->activeSelf());
}

TEST_F(Anchors, HighlightRingSpinsOnUnscaledTimeAndHoverStops) {
    AnchorBehaviourScript* a = NewAnchor({0, 0});
    EXPECT_FALSE(a->EditorHighlightShowing());
    a->editorHighlight->SetActive(true);
    EXPECT_TRUE(a->EditorHighlightShowing());
    // Time scale is global state, so it is put back to 1 right after the paused frames.
    Time::SetTimeScale(0.0f);  // paused: the ring still turns
    Frames(30);
    Time::SetTimeScale(1.0f);
    // Thirty frames turn the ring by -100 degrees, about 3.33 per frame. Comparing the right
    // vector, roughly (-0.17, -0.98), avoids the ambiguity of an angle that could equally read as
    // 260.
    Vector3 right = a->editorHighlight->transform()->right();
    EXPECT_NEAR(right.x, std::cos(-100.0f * Mathf::Deg2Rad), 1e-3f);
    EXPECT_NEAR(right.y, std::sin(-100.0f * Mathf::Deg2Rad), 1e-3f);

    GameObject* hover = a->GetComponentInChildren<AnchorEditorHoverEffect>(true)->hoverEffect.get();
    hover->SetActive(true);
    // Only showing the highlight switches the hover effect off; hiding the highlight leaves a
    // running hover effect alone.
    a->SetHighlightVisible(false);
    EXPECT_TRUE(hover->activeSelf());
    a->SetHighlightVisible(true);
    EXPECT_FALSE(hover->activeSelf());
}

}  // namespace
}  // namespace vz::game::testing
