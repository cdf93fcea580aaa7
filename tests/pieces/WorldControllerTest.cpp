/*
 * Checks the world controller's bookkeeping: ids and names, which pieces may join two anchors, the
 * order of its object lists, grid snapping, point queries, removal and stress records. Tests
 * create anchors through the controller and then connect them by ConnectAnchors, by a whole built
 * bridge, or by ListedPiece, which fills the lists directly and so bypasses the connection rule.
 * Most expectations read the controller's lists or the anchors' attachments, which have to agree
 * with each other after each change.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <tuple>
#include <vector>

#include "BridgeBuilder.h"
#include "core/StaticStrings.h"
#include "engine/Log.h"
#include "engine/bus/Messenger.h"
#include "engine/scene/GameObject.h"
#include "pieces/SegmentBehaviourScript.h"

namespace vz::game::testing {
namespace {

using Brush = WorldBehaviourScript::BrushType;
using Type = BaseGamePiece::ObjectType;
using World = PiecesTest;

// A piece of any material between two anchors, listed and attached as the controller keeps it, for
// the rules that only read types (the templates of most materials come later).
GameObject* ListedPiece(WorldBehaviourScript* w, Type type, GameObject* a, GameObject* b) {
    // Both anchors must be non-null and carry an AnchorBehaviourScript, since the helper attaches
    // to each without checking. Nothing is broadcast and no rule is asked, so combinations that
    // ConnectAnchors would refuse can be set up.
    GameObject* go = GameObject::Create("listed");
    auto* piece = go->AddComponent<BaseConnectingPiece>();
    piece->objectType = type;
    piece->anchorA = a;
    piece->anchorB = b;
    // The id is taken before the piece enters a list, so it follows the highest id already in use.
    piece->objectID = w->GenerateUniqueObjectID();
    for (GameObject* end : {a, b}) end->GetComponent<AnchorBehaviourScript>()->AttachObject(go);
    // Types without a case of their own, such as Segment and SegmentStrong, share the _segments
    // list.
    switch (type) {
        case Type::Road: w->_roads.emplace_back(go); break;
        case Type::Piston: w->_pistons.emplace_back(go); break;
        case Type::Rope: w->_ropes.emplace_back(go); break;
        case Type::CableStrong: w->_cablesStrong.emplace_back(go); break;
        case Type::Suspension: w->_suspensions.emplace_back(go); break;
        case Type::SuspensionSegment: w->_suspensionSegments.emplace_back(go); break;
        default: w->_segments.emplace_back(go); break;
    }
    return go;
}

TEST_F(World, ObjectIdsAndNames) {
    WorldBehaviourScript* w = world();
    EXPECT_EQ(w->GenerateUniqueObjectID(), 1);
    // Explicit ids 1 to 5 are used as given, so the next automatic id is 6, one above the highest.
    for (int i = 1; i <= 5; ++i) w->CreateAnchorAtPosition({static_cast<float>(i), 0}, true, false, i);
    GameObject* a = w->CreateAnchorAtPosition({0, 1}, false);
    EXPECT_EQ(a->GetComponent<AnchorBehaviourScript>()->objectID, 6);
    EXPECT_EQ(a->name(), "Anchor6");
    GameObject* explicitId = w->CreateAnchorAtPosition({0, 2}, false, false, 40);
    EXPECT_EQ(explicitId->GetComponent<AnchorBehaviourScript>()->objectID, 40);
    GameObject* wood = w->ConnectAnchors(a, explicitId, Brush::BrushSegment);
    ASSERT_NE(wood, nullptr);
    EXPECT_EQ(wood->GetComponent<BaseConnectingPiece>()->objectID, 41);
    // The name is made of the template's name, the piece's own id, and the ids of its two anchors
    // in the order they were passed.
    EXPECT_EQ(wood->name(), "segment(Clone)41--6_40");
    EXPECT_EQ(w->lastConnectingElement.get(), wood);
    EXPECT_EQ(w->FindGameObjectByID(40), explicitId);
    EXPECT_EQ(w->FindGameObjectByID(99), nullptr);
    // Ids are not remembered: removing the highest hands it out again.
    w->RemoveGameObject(wood);
    EXPECT_EQ(w->GenerateUniqueObjectID(), 41);
    EXPECT_FALSE(w->IsObjectInLists(wood));

    // A position from a damaged save that is not finite makes no anchor (it would become a body).
    const size_t anchors = w->GetAllAnchors(true).size();
    // One row spoils x and the other y, so each coordinate has to be checked by itself.
    for (Vector2 bad : {Vector2{NAN, 0.0f}, Vector2{1.0f, INFINITY}}) {
        LogCapture cap;
        EXPECT_EQ(w->CreateAnchorAtPosition(bad, false), nullptr);
        EXPECT_TRUE(cap.Contains(LogLevel::Warning, "not finite"));
    }
    EXPECT_EQ(w->GetAllAnchors(true).size(), anchors);
}

TEST_F(World, ConnectionRule) {
    struct Row {
        std::vector<Type> existing;
        std::vector<Brush> allowed;
    };
    const std::vector<Brush> all = {Brush::BrushRoad,  Brush::BrushSegment,    Brush::BrushSegmentStrong,
                                    Brush::BrushPiston, Brush::BrushRope,      Brush::BrushSuspension,
                                    Brush::BrushCableStrong, Brush::BrushSuspensionSegment};
    const std::vector<Brush> alongRoad = {Brush::BrushSegment, Brush::BrushSegmentStrong, Brush::BrushPiston,
                                          Brush::BrushRope, Brush::BrushCableStrong};
    const std::vector<Row> rows = {
        {{}, all},
        {{Type::Suspension, Type::SuspensionSegment}, all},  // arcs and their segments do not count
        {{Type::Road}, alongRoad},
        {{Type::Segment}, {Brush::BrushRoad}},
        {{Type::CableStrong}, {Brush::BrushRoad}},
        {{Type::Road, Type::SegmentStrong}, {}},
        {{Type::Piston, Type::Road}, {}},
    };
    for (const Row& r : rows) {
        // Each row needs an empty world, since pieces of an earlier row would count in the id and
        // list checks. The controller and the anchors are therefore fetched and created again
        // after the reset.
        MainLoop::ResetEngine();
        WorldBehaviourScript* w = world();
        GameObject* a = w->CreateAnchorAtPosition({0, 0}, false);
        GameObject* b = w->CreateAnchorAtPosition({1, 0}, false);
        // The pieces are listed directly because some rows hold pairs of pieces that the rule
        // under test decides about.
        for (Type t : r.existing) ListedPiece(w, t, a, b);
        for (Brush brush : all) {
            bool expected = std::find(r.allowed.begin(), r.allowed.end(), brush) != r.allowed.end();
            // A pair of anchors takes one road plus one other piece. A road leaves room for the
            // pieces that can run along it, any other counted piece leaves room for a road, and
            // both together leave room for nothing. Swapping the anchors must not change the
            // answer.
            EXPECT_EQ(w->CanConnectWithBrush(a, b, brush), expected) << r.existing.size() << " " << static_cast<int>(brush);
            EXPECT_EQ(w->CanConnectWithBrush(b, a, brush), expected);
        }
        // AlreadyConnected counts arcs and their segments too. In the second row it is true
        // although every brush is still allowed.
        EXPECT_EQ(w->AlreadyConnected(b, a), !r.existing.empty());
    }
}

TEST_F(World, ConnectAnchorsRefusals) {
    WorldBehaviourScript* w = world();
    GameObject* a = w->CreateAnchorAtPosition({0, 0}, false);
    GameObject* b = w->CreateAnchorAtPosition({1, 0}, false);
    int connected = 0;
    Messenger::AddListener(StaticStrings::AnchorsConnected, [&connected] { ++connected; });
    EXPECT_EQ(w->ConnectAnchors(a, a, Brush::BrushSegment), nullptr);
    EXPECT_EQ(w->ConnectAnchors(a, nullptr, Brush::BrushSegment), nullptr);
    // These brushes do not stand for a piece, so the call fails with an error line and leaves both
    // anchors without attachments.
    for (Brush tool : {Brush::BrushDelete, Brush::BrushMove, Brush::BrushSelect, Brush::BrushCount}) {
        LogCapture cap;
        EXPECT_EQ(w->ConnectAnchors(a, b, tool), nullptr);
        EXPECT_TRUE(cap.Contains(LogLevel::Error, "ERROR! GameObject cannot be null")) << static_cast<int>(tool);
    }
    EXPECT_EQ(connected, 0);
    EXPECT_TRUE(a->GetComponent<AnchorBehaviourScript>()->isOrphan());

    GameObject* wood = w->ConnectAnchors(a, b, Brush::BrushSegment);
    ASSERT_NE(wood, nullptr);
    EXPECT_EQ(connected, 1);
    EXPECT_EQ(w->ConnectAnchors(a, b, Brush::BrushSegmentStrong), nullptr);  // the rule refuses
    // The last argument marks a load. It silences the broadcast but does not lift the connection
    // rule, so a second wooden piece between the same anchors is refused here too.
    EXPECT_EQ(w->ConnectAnchors(b, a, Brush::BrushSegment, false, -1, true), nullptr);
    GameObject* c = w->CreateAnchorAtPosition({1, 1}, false);
    ASSERT_NE(w->ConnectAnchors(b, c, Brush::BrushSegmentStrong, false, -1, true), nullptr);
    EXPECT_EQ(connected, 1);  // a load broadcasts nothing
    // Wood and strong wood share one list, so the piece connected by hand and the loaded one are
    // counted together.
    EXPECT_EQ(w->_segments.size(), 2u);
    EXPECT_TRUE(a->GetComponent<AnchorBehaviourScript>()->IsObjectAttached(wood));
    EXPECT_TRUE(b->GetComponent<AnchorBehaviourScript>()->IsObjectAttached(wood));
    EXPECT_EQ(wood->transform()->parent(), w->GetUserGroup()->transform());
    // Both anchors lie in the plane of the other pieces, yet the piece itself is placed at depth
    // -10.
    EXPECT_EQ(wood->transform()->position().z, -10.0f);
}

TEST_F(World, ViewsKeepTheirOrder) {
    WorldBehaviourScript* w = world();
    GameObject* fixed = w->CreateAnchorAtPosition({0, 0}, true);
    GameObject* movable = w->CreateAnchorAtPosition({1, 0}, false);
    std::vector<GameObject*> pieces;
    // The pieces are created in the reverse of the order expected from GetAllSimulationObjects, so
    // a view that merely returned them in order of creation would fail.
    for (Type t : {Type::Rope, Type::SuspensionSegment, Type::CableStrong, Type::Suspension, Type::Piston, Type::Road, Type::Segment})
        pieces.push_back(ListedPiece(w, t, fixed, movable));
    auto [rope, segment, cable, arc, piston, road, wood] =
        std::tuple{pieces[0], pieces[1], pieces[2], pieces[3], pieces[4], pieces[5], pieces[6]};
    using V = std::vector<GameObject*>;
    // The first argument includes fixed anchors, and the second puts the anchors before the pieces
    // instead of after them.
    EXPECT_EQ(w->GetAllSimulationObjects(true, true), (V{fixed, movable, wood, road, piston, arc, cable, segment, rope}));
    EXPECT_EQ(w->GetAllSimulationObjects(false, true), (V{movable, wood, road, piston, arc, cable, segment, rope}));
    EXPECT_EQ(w->GetAllSimulationObjects(true, false), (V{wood, road, piston, arc, cable, segment, rope, fixed, movable}));
    // The tail differs from the simulation order: rope, segment, cable here against cable,
    // segment, rope above. Code that depends on one order cannot swap in the other view.
    EXPECT_EQ(w->GetAllConnectingObjects(), (V{wood, road, piston, arc, rope, segment, cable}));
    // Same order as the previous view, but the arc is left out, so it adds nothing to the
    // footprint.
    EXPECT_EQ(w->GetAllConnectingObjectsForFootprint(), (V{wood, road, piston, rope, segment, cable}));
    // Movable anchors come first here, while GetAllSimulationObjects lists the fixed ones first.
    EXPECT_EQ(w->GetAllAnchors(true), (V{movable, fixed}));
    EXPECT_EQ(w->GetAllAnchors(false), (V{movable}));
}

TEST_F(World, SnapToTheQuarterGrid) {
    WorldBehaviourScript* w = world();
    struct Row {
        float in, out;
    };
    const std::vector<Row> rows = {{1.37f, 1.25f}, {1.38f, 1.5f}, {0.125f, 0.0f}, {0.375f, 0.5f}, {0.625f, 0.5f},
                                   {0.875f, 1.0f}, {-0.375f, -0.5f}, {-1.6f, -1.5f}, {2.5f, 2.5f}, {0.0f, 0.0f}};
    // The value is divided by 0.25, rounded and multiplied back: 1.37 gives 5.48, then 5, then
    // 1.25. Exact halves go to the even step: 0.125 is half a step and becomes 0, 0.375 is one and
    // a half and becomes 2 steps, 0.5.
    for (const Row& r : rows) {
        EXPECT_EQ(w->SnapToGrid({r.in, r.in}, false), (Vector2{r.out, r.out})) << r.in;
        EXPECT_EQ(w->SnapToGrid({r.in, 0.3f}, true).x, r.out) << r.in;
    }
    w->snapEnabled = false;
    EXPECT_EQ(w->SnapToGrid({1.37f, 0.01f}, false), (Vector2{1.37f, 0.01f}));
    // With snapping switched off, passing true still forces the position onto the grid, while
    // false returns it unchanged.
    EXPECT_EQ(w->SnapToGrid({1.37f, 0.01f}, true), (Vector2{1.25f, 0.0f}));
}

TEST_F(World, QueriesThePiecesAskFor) {
    WorldBehaviourScript* w = world();
    // With no anchors the centre is the marker value -999, so callers must test for it before
    // using the result as a coordinate.
    EXPECT_EQ(w->FindApproximateCenterOfBridge(), -999.0f);
    EXPECT_EQ(w->FindClosestPistonToPoint({0, 0}), nullptr);
    GameObject* left = w->CreateAnchorAtPosition({2, 0}, true);
    GameObject* right = w->CreateAnchorAtPosition({14, 0}, true);
    GameObject* player = w->CreateAnchorAtPosition({20, 0}, false);
    // The result matches half the distance between the two fixed anchors, (14 - 2) / 2 = 6. The
    // movable anchor at 20 does not take part.
    EXPECT_EQ(w->FindApproximateCenterOfBridge(), 6.0f);

    EXPECT_EQ(w->RoadReinforceAmount(left, right), 0.0f);
    ListedPiece(w, Type::Road, left, right);
    ListedPiece(w, Type::Segment, right, left);
    // The road with one wooden piece beside it gives 300, and the strong piece added next raises
    // it to 600. The wood was attached with its ends swapped, so direction does not matter.
    EXPECT_EQ(w->RoadReinforceAmount(left, right), 300.0f);
    ListedPiece(w, Type::SegmentStrong, left, right);
    EXPECT_EQ(w->RoadReinforceAmount(right, left), 600.0f);
    EXPECT_EQ(w->RoadReinforceAmount(left, player), 0.0f);

    GameObject* p1 = ListedPiece(w, Type::Piston, left, right);
    GameObject* p2 = ListedPiece(w, Type::Piston, left, right);
    p1->transform()->SetPosition(Vector3{1, 0, 0});
    p2->transform()->SetPosition(Vector3{-1, 0, 5});  // depth does not count
    EXPECT_EQ(w->FindClosestPistonToPoint({0, 0}), p1);  // a tie keeps the earlier
    // In the plane p2 is 0.5 away and p1 is 1.5. With depth included p2 would be about 5.02 away
    // and p1 would win.
    EXPECT_EQ(w->FindClosestPistonToPoint({-0.5f, 0}), p2);

    // The second argument sets the precision in steps per unit. At 100, an offset of 0.004 still
    // rounds to the anchor and 0.006 does not; at 10, even 0.04 is accepted.
    EXPECT_EQ(w->GetAnchorAtPoint({14.004f, -0.004f}, 100), right);
    EXPECT_EQ(w->GetAnchorAtPoint({14.006f, 0}, 100), nullptr);
    EXPECT_EQ(w->GetAnchorAtPoint({20.04f, 0}, 10), player);
}

TEST_F(World, RemovingAnAnchorRemovesItsPieces) {
    // Anchor 1 joins pieces 0, 1 and 2, while piece 3 runs from anchor 0 to anchor 3. Removing
    // anchor 1 must therefore leave piece 3 alone.
    Bridge b = BuildBridge({{{{0, 0}, true}, {{1, 0}}, {{2, 0}, true}, {{1, 1}}}, {{0, 1}, {1, 2}, {1, 3}, {0, 3}}});
    Frames(1);
    WorldBehaviourScript* w = world();
    GameObject* middle = b.anchor(1)->gameObject();
    w->RemoveGameObject(middle);
    EXPECT_FALSE(w->IsObjectInLists(middle));
    EXPECT_EQ(w->_segments.size(), 1u);
    // The far ends must forget the removed pieces as well: anchor 0 keeps just piece 3 and anchor
    // 2 keeps nothing.
    EXPECT_EQ(b.anchor(0)->GetAttachedObjectsCount(), 1);
    EXPECT_TRUE(b.anchor(2)->isOrphan());
    // A fixed anchor stays without force; with force it goes but stays listed for its caller.
    GameObject* fixed = b.anchor(2)->gameObject();
    w->RemoveGameObject(fixed);
    EXPECT_TRUE(fixed->activeSelf());
    Frames(1);
    EXPECT_NE(b.anchor(2), nullptr);
    w->RemoveGameObject(fixed, false, false, true);
    EXPECT_TRUE(w->IsObjectInLists(fixed));
    // Destruction is checked a frame later, through the bridge's handles, which then read as null.
    // The list entry is still there directly after the forced removal.
    Frames(1);
    EXPECT_EQ(b.anchor(2), nullptr);
    EXPECT_EQ(b.piece(0), nullptr);
    EXPECT_EQ(b.piece(2), nullptr);
    EXPECT_NE(b.piece(3), nullptr);
}

TEST_F(World, JointBrokenRecordsTheLargestForceAndFootprint) {
    Bridge b = BuildBridge({{{{0, 0}, true}, {{1.5f, 0}}, {{1.5f, 1.0f}, true}}, {{0, 1}, {1, 2, Brush::BrushSegmentStrong}}});
    Frames(1);
    WorldBehaviourScript* w = world();
    // The footprint adds up the piece lengths: 1.5 along the bottom and 1.0 up the side, with wood
    // and strong wood weighted alike.
    EXPECT_FLOAT_EQ(w->GetFootprintForBridge(), 2.5f);
    StartRun();
    EXPECT_EQ(w->GetMaxStressDuringLastSimulationPercentage(), 0.0f);
    b.piece(0)->maxStressPerceived = 400.0f;  // half of wood's 800
    EXPECT_FLOAT_EQ(w->GetMaxStressDuringLastSimulationPercentage(), 50.0f);
    // The larger force comes first on purpose: the 5 that follows must not overwrite the 10.
    w->JointWasBroken(b.piece(1)->gameObject(), 10.0f);
    w->JointWasBroken(b.piece(0)->gameObject(), 5.0f);
    EXPECT_EQ(w->maxStress, 10.0f);
    w->RoadJointBreakAtAnchor(b.anchor(1)->gameObject(), 30.0f);
    EXPECT_EQ(w->maxStress, 30.0f);
    w->StopSimulation();
    StartRun();
    // A new run starts from -1, below any real force, so the first broken joint of that run is
    // recorded whatever its size.
    EXPECT_EQ(w->maxStress, -1.0f);
}

}  // namespace
}  // namespace vz::game::testing
