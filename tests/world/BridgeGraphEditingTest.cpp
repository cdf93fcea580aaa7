/*
 * Checks the edits a player makes to the graph: joining anchors, drawing towards a point, removing
 * things and automatic triangulation. A drawing starts from selectedAnchor with brushType and
 * drawingMaxLength set, goes through AttemptToCreateAnchorAndConnect, and on success leaves a new
 * selection to go on from. Each test looks at the lists of the world, the undo queue and the
 * recorded feedback together, since a refused edit must leave no stray anchor or undo step. Tables
 * that need a clean world reset the engine and call SetUp again for each row.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

#include "BridgeEditingFixture.h"
#include "core/SettingsManager.h"
#include "engine/Log.h"
#include "engine/physics/CircleCollider2D.h"
#include "engine/scene/LayerMask.h"
#include "pieces/BridgeLayers.h"
#include "pieces/SuspensionBehaviourScript.h"

namespace vz::game::testing {
namespace {

using Type = BaseGamePiece::ObjectType;
using UndoType = UndoQueueBehaviourScript::UndoOperationType;

// A second piece fits on a pair only when one of the two is a road and the other wood, steel or
// rope, in either order. Wood reinforces by 300 and steel by 600, while rope adds nothing. The
// amount follows the material and not the road: wood alone, after steel was refused, still reports
// 300.
TEST_F(BridgeEditing, ConnectionRuleAndReinforcementWithRealPieces) {
    struct Row {
        Brush first;
        Brush second;
        bool secondMade;
        float reinforce;
    };
    const std::vector<Row> rows = {
        {Brush::BrushSegment, Brush::BrushRoad, true, 300.0f},
        {Brush::BrushSegmentStrong, Brush::BrushRoad, true, 600.0f},
        {Brush::BrushRoad, Brush::BrushSegment, true, 300.0f},
        {Brush::BrushRoad, Brush::BrushRoad, false, 0.0f},
        {Brush::BrushRope, Brush::BrushRoad, true, 0.0f},
        {Brush::BrushSegment, Brush::BrushSegmentStrong, false, 300.0f},
        {Brush::BrushRoad, Brush::BrushSuspension, false, 0.0f},
    };
    for (const Row& r : rows) {
        // Without the reset, pieces of the previous row would still join anchors at the same two
        // places.
        MainLoop::ResetEngine();
        SetUp();
        GameObject* a = Anchor({0, 0});
        GameObject* b = Anchor({1, 0});
        ASSERT_NE(Connect(a, b, r.first), nullptr);
        // Laid from b to a, so the rule has to treat the pair as unordered.
        EXPECT_EQ(Connect(b, a, r.second) != nullptr, r.secondMade) << static_cast<int>(r.first) << "/" << static_cast<int>(r.second);
        EXPECT_EQ(world()->RoadReinforceAmount(a, b), r.reinforce);
        // A third piece on a pair that holds a road and another material is always refused.
        if (!r.secondMade) continue;
        for (Brush third : {Brush::BrushRoad, Brush::BrushSegment, Brush::BrushSegmentStrong, Brush::BrushPiston,
                            Brush::BrushRope, Brush::BrushCableStrong})
            EXPECT_FALSE(world()->CanConnectWithBrush(a, b, third));
    }
}

TEST_F(BridgeEditing, RemovingAnAnchorRecordsOneStepOfFourDeletionsAnchorFirst) {
    WorldBehaviourScript* w = world();
    GameObject* hub = Anchor({0, 0});
    std::vector<GameObject*> pieces;
    for (Vector2 end : {Vector2{1, 0}, Vector2{0, 1}, Vector2{-1, 0}}) pieces.push_back(Connect(hub, Anchor(end), Brush::BrushSegment));
    Frames(1);
    const int32_t before = w->CalculateTotalSpentMoney();
    EXPECT_EQ(before, 3 * 180);
    // Opens the step that the removals below are recorded into.
    w->StartNewUndoOperation();
    w->RemoveGameObject(hub, true);
    ASSERT_EQ(Undo()->undoCount, 1);
    const auto& elements = Undo()->_queue.back()->_elements;
    ASSERT_EQ(elements.size(), 4u);
    // The anchor is recorded ahead of the pieces that hang on it.
    EXPECT_EQ(elements[0].saveParameters.objectType, static_cast<int32_t>(Type::Anchor));
    EXPECT_EQ(elements[0].saveParameters.id, hub->GetComponent<BaseGamePiece>()->objectID);
    for (size_t i = 1; i < 4; ++i) EXPECT_EQ(elements[i].saveParameters.objectType, static_cast<int32_t>(Type::Segment));
    EXPECT_EQ(Undo()->_queue.back()->undoType, UndoType::Delete);
    // No frame has run since the removal, so the removal itself has to bring the running total
    // down.
    EXPECT_EQ(w->budgetSpent, 0);
    EXPECT_EQ(feedback->spentLine.back(), 0);

    // The three ends are orphans now; removing them joins the same step.
    w->RemoveOrphanAnchors(true);
    EXPECT_TRUE(w->_anchors.empty());
    // The 4 deletions from before plus the 3 ends.
    EXPECT_EQ(Undo()->_queue.back()->_elements.size(), 7u);
    EXPECT_EQ(Undo()->undoCount, 1);
}

TEST_F(BridgeEditing, RemovingAnArcKeepsAGeneratedAnchorThatCarriesWood) {
    WorldBehaviourScript* w = world();
    GameObject* a = Anchor({0, 0}, true);
    GameObject* b = Anchor({4, 0}, true);
    GameObject* arcGo = Connect(a, b, Brush::BrushSuspension);
    ASSERT_NE(arcGo, nullptr);
    // The arc's generated anchors are read only after these frames.
    Frames(2);
    auto* arc = arcGo->GetComponent<SuspensionBehaviourScript>();
    ASSERT_GE(arc->_anchors.size(), 2u);
    GameObject* carrying = arc->_anchors[0].get();
    GameObject* free = Anchor({0.5f, 2});
    // Wood on a generated anchor gives that anchor a use of its own, which must outlast the arc.
    ASSERT_NE(Connect(carrying, free, Brush::BrushSegment), nullptr);
    const size_t generated = arc->_anchors.size();
    Frames(1);

    w->StartNewUndoOperation();
    w->RemoveGameObject(arcGo, true);
    EXPECT_TRUE(w->_suspensions.empty());
    EXPECT_TRUE(w->_suspensionSegments.empty());
    EXPECT_TRUE(w->IsObjectInLists(carrying));
    // The two fixed ends of the arc are not counted here: fixed anchors are kept out of this list.
    EXPECT_EQ(w->_anchors.size(), 2u);  // the carrying one and the free one; the other generated ones went
    EXPECT_GT(generated, 1u);
    // Only the arc itself is recorded: its generated parts are rebuilt with it.
    ASSERT_EQ(Undo()->_queue.back()->_elements.size(), 1u);
    EXPECT_EQ(Undo()->_queue.back()->_elements[0].saveParameters.objectType, static_cast<int32_t>(Type::Suspension));
}

class DrawingIntoEmptySpace : public BridgeEditing {
protected:
    // Puts the world in the state a drawing gesture starts from: a fixed anchor selected, the
    // brush chosen and the maximum length that goes with it.
    GameObject* Select(Vector2 at, Brush brush) {
        GameObject* s = Anchor(at, true);
        world()->selectedAnchor = s;
        world()->brushType = brush;
        world()->drawingMaxLength = BaseConnectingPiece::MaxObjectLengthForBrushType(brush);
        return s;
    }
};

TEST_F(DrawingIntoEmptySpace, LengthOnTheHundredthGrid) {
    struct Row {
        Brush brush;
        Vector2 pointer;
        bool snap;
        bool made;
        Vector2 expected;  // where the new anchor lands
    };
    const std::vector<Row> rows = {
        // Beyond the maximum on the grid: refused with the error sound.
        {Brush::BrushRoad, {2.006f, 0}, true, false, {}},
        {Brush::BrushSegment, {1.44f, 1.44f}, true, false, {}},
        // Within it on the grid, past the plain maximum once rounded: pulled back to exactly the maximum.
        {Brush::BrushSegment, {1.4354f, 1.4354f}, true, true, Vector2{1, 1}.normalized() * 2.03f},
        {Brush::BrushRoad, {1.004f, 0.0f}, true, true, {1.0f, 0.0f}},
        // Snapping off rounds to tenths.
        {Brush::BrushSegmentStrong, {1.234f, 0.567f}, false, true, {1.2f, 0.6f}},
    };
    for (const Row& r : rows) {
        MainLoop::ResetEngine();
        SetUp();
        WorldBehaviourScript* w = world();
        GameObject* s = Select({0, 0}, r.brush);
        w->snapEnabled = r.snap;
        GameObject* reached = w->AttemptToCreateAnchorAndConnect(nullptr, r.pointer, r.pointer);
        EXPECT_EQ(reached != nullptr, r.made) << r.pointer.x << "," << r.pointer.y;
        // Relies on the new recorder from SetUp, which starts each row at 0.
        EXPECT_EQ(feedback->errorSounds, r.made ? 0 : 1);
        if (!reached) {
            // The start anchor is fixed and not in this list, so empty means the refused drawing
            // left no anchor behind.
            EXPECT_TRUE(w->_anchors.empty());
            EXPECT_EQ(Undo()->undoCount, 0);
            continue;
        }
        EXPECT_NEAR(At(reached).x, r.expected.x, 1e-5f);
        EXPECT_NEAR(At(reached).y, r.expected.y, 1e-5f);
        EXPECT_EQ(w->GetAllConnectingObjects().size(), 1u);
        EXPECT_TRUE(w->AlreadyConnected(s, reached));
        EXPECT_EQ(w->selectedAnchor.get(), reached);  // drawing goes on from the anchor reached
        // One gesture, one step: the new anchor's creation, then the piece's.
        ASSERT_EQ(Undo()->undoCount, 1);
        const auto& elements = Undo()->_queue.back()->_elements;
        ASSERT_EQ(elements.size(), 2u);
        EXPECT_EQ(elements[0].saveParameters.objectType, static_cast<int32_t>(Type::Anchor));
        EXPECT_EQ(elements[1].saveParameters.objectType, static_cast<int32_t>(BaseConnectingPiece::BrushToObjectType(r.brush)));
    }
}

TEST_F(DrawingIntoEmptySpace, TooFarToAnExistingAnchorIsLoggedAndBoxed) {
    WorldBehaviourScript* w = world();
    Select({0, 0}, Brush::BrushSegmentStrong);
    GameObject* far = Anchor({4.2f, 0});
    LogCapture cap;
    // The target is handed back although nothing was drawn, so a non-null result alone does not
    // prove a new piece.
    EXPECT_EQ(w->AttemptToCreateAnchorAndConnect(far, {4.2f, 0}, {4.2f, 0}), far);
    // The log gives the length asked for and then the maximum for steel.
    EXPECT_TRUE(cap.Contains(LogLevel::Info, "4.2:4.06"));
    EXPECT_EQ(feedback->boxes, std::vector<std::string>{"TooFar"});
    EXPECT_TRUE(w->GetAllConnectingObjects().empty());

    // The selected anchor itself interrupts drawing and makes nothing.
    GameObject* s = w->selectedAnchor.get();
    // The two points differ so that the check on prevTouchPosition shows which one is kept: the
    // last argument.
    EXPECT_EQ(w->AttemptToCreateAnchorAndConnect(s, {0, 0}, {0.1f, 0}), nullptr);
    EXPECT_FALSE(w->selectedAnchor);
    EXPECT_FALSE(w->drawing);
    EXPECT_EQ(w->prevTouchPosition, (Vector2{0.1f, 0}));

    // A pair the rule refuses moves the selection to the target instead, drawing nothing.
    w->selectedAnchor = s;
    GameObject* near = Anchor({1, 0});
    // This first call lays the wood, which makes the pair one that the rule refuses on the next
    // try.
    ASSERT_EQ(w->AttemptToCreateAnchorAndConnect(near, {1, 0}, {1, 0}), near);
    EXPECT_EQ(w->GetAllConnectingObjects().size(), 1u);
    // Selected again so that the same pair is drawn a second time.
    w->selectedAnchor = s;
    ASSERT_EQ(w->AttemptToCreateAnchorAndConnect(near, {1, 0}, {1, 0}), near);
    EXPECT_EQ(w->GetAllConnectingObjects().size(), 1u);
    EXPECT_EQ(w->selectedAnchor.get(), near);
}

TEST_F(DrawingIntoEmptySpace, RoadThroughAVehicleIsRefusedWithItsBox) {
    WorldBehaviourScript* w = world();
    Select({0, 0}, Brush::BrushRoad);
    // The layer names must be in place before NameToLayer looks one up.
    BridgeLayers::EnsureNamed();
    GameObject* car = GameObject::Create("car");
    // The car sits halfway along the road from {0, 0} to {2, 0}, with its circle reaching 0.2 to
    // each side.
    car->transform()->SetPosition(Vector3{1.0f, 0.0f, 0.0f});
    car->AddComponent<CircleCollider2D>()->SetRadius(0.2f);
    car->SetLayer(LayerMask::NameToLayer("Vehicles_1"));
    EXPECT_EQ(w->AttemptToCreateAnchorAndConnect(nullptr, {2, 0}, {2, 0}), nullptr);
    EXPECT_EQ(feedback->boxes, std::vector<std::string>{"CanCreateRoadHere"});
    EXPECT_EQ(feedback->errorSounds, 1);
    // The end anchor must not stay behind when the road is refused.
    EXPECT_TRUE(w->_anchors.empty());
    // Wood ignores vehicles; so does a road above the car.
    w->brushType = Brush::BrushSegment;
    // Drawn from the same start as before, so the refusal has kept the selection.
    EXPECT_NE(w->AttemptToCreateAnchorAndConnect(nullptr, {2, 0}, {2, 0}), nullptr);
    // At a height of 1 the road passes well above the car's top at 0.2.
    EXPECT_TRUE(w->CanConnectPoints({0, 1}, {2, 1}, Brush::BrushRoad, false));
}

// From the new anchor at {1, 0}, near1 is 1 away, the ghost about 0.71 and near2 about 1.41, all
// within the wood maximum. near1 is joined although the ghost is closer, so candidates are not
// taken nearest first. The result fits the order in which the anchors are created here, so
// changing that order may change the outcome.
TEST_F(DrawingIntoEmptySpace, TriangulationStopsAtTheFirstGhostAnchor) {
    WorldBehaviourScript* w = world();
    SettingsManager::Instance()->autoTriangulateEnabled = true;
    GameObject* s = Select({0, 0}, Brush::BrushSegment);
    GameObject* near1 = Anchor({1, 1});
    GameObject* ghost = Anchor({1.5f, 0.5f});
    GameObject* near2 = Anchor({2, 1});
    GameObject* tooFar = Anchor({5, 0});
    (void)tooFar;
    ghost->GetComponent<AnchorBehaviourScript>()->ghostAnchor = true;
    GameObject* reached = w->AttemptToCreateAnchorAndConnect(nullptr, {1, 0}, {1, 0});
    ASSERT_NE(reached, nullptr);
    w->AutoTriangulate(reached, Brush::BrushSegment);
    EXPECT_TRUE(w->AlreadyConnected(reached, s));
    EXPECT_TRUE(w->AlreadyConnected(reached, near1));
    EXPECT_FALSE(w->AlreadyConnected(reached, ghost));
    EXPECT_FALSE(w->AlreadyConnected(reached, near2));  // after the ghost: never reached
    // The drawn piece and the one to near1.
    EXPECT_EQ(w->GetAllConnectingObjects().size(), 2u);

    // Other materials never triangulate.
    GameObject* other = Anchor({0, 1});
    // This anchor has neighbours within reach, so it is the brush that keeps the count at 2.
    w->AutoTriangulate(other, Brush::BrushRope);
    EXPECT_EQ(w->GetAllConnectingObjects().size(), 2u);
}

}  // namespace
}  // namespace vz::game::testing
