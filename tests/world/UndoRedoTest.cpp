#include <gtest/gtest.h>

#include <algorithm>
#include <random>
#include <string>
#include <vector>

#include "BridgeEditingFixture.h"
#include "core/StaticStrings.h"
#include "engine/Log.h"
#include "engine/bus/Messenger.h"
#include "pieces/AnchorBehaviourScript.h"
#include "progress/UserProgressManager.h"

namespace vz::game::testing {
namespace {

using Record = WorldBehaviourScript::ObjectSaveParameters;
using UndoType = UndoQueueBehaviourScript::UndoOperationType;

class UndoRedo : public BridgeEditing {
protected:
    // A drawing gesture from `from` to a point in space: a new anchor and a piece, one step.
    GameObject* DrawInto(GameObject* from, Vector2 to, Brush brush = Brush::BrushRoad) {
        world()->brushType = brush;
        world()->selectedAnchor = from;
        return world()->AttemptToCreateAnchorAndConnect(nullptr, to, to);
    }
    // The gesture that moves an anchor: its record before the move is the step.
    bool Move(GameObject* anchor, Vector2 to) {
        world()->StartNewUndoOperation();
        world()->AddUndoOperationToQueue(UndoType::Move, anchor);
        world()->selectedAnchor = anchor;
        return world()->AttemptAnchorMoveToPosition(to);
    }
    static int32_t Id(GameObject* go) { return go->GetComponent<BaseGamePiece>()->objectID; }
    // The bridge's records by id, without what a recreated piece takes afresh: its origin (where
    // it stood when it started), which of its anchors is A (the left one when it started), its
    // place in its list, and the half of a split anchor it joins (a split toggled back on lets
    // the anchor choose the halves again for where the pieces now lie).
    std::string Shape() const {
        std::vector<Record> records = world()->SnapshotBridge();
        for (Record& r : records) {
            if (r.objectType == 0) continue;
            r.origin = {};
            r.splitAID = r.splitBID = -1;
            if (r.anchorAID > r.anchorBID) std::swap(r.anchorAID, r.anchorBID);
        }
        std::sort(records.begin(), records.end(), [](const Record& a, const Record& b) { return a.id < b.id; });
        return UserProgressManager::GetJSONFromSaveFileString(UserProgressManager::MakeSaveFileWithObjects(records, "", ""));
    }
};

TEST_F(UndoRedo, ADrawingStepGoesAndComesBackWithItsIds) {
    WorldBehaviourScript* w = world();
    GameObject* left = Anchor({0, 0}, true);
    GameObject* made = DrawInto(left, {2, 0});
    ASSERT_NE(made, nullptr);
    const int32_t anchorId = Id(made);
    const int32_t roadId = Id(w->_roads.front().get());
    Frames(1);
    ASSERT_EQ(w->UndoQueue()->undoCount, 1);

    w->GUIUndo();
    EXPECT_TRUE(w->_anchors.empty());
    EXPECT_TRUE(w->_roads.empty());
    EXPECT_EQ(w->UndoQueue()->undoCount, 0);
    EXPECT_EQ(w->UndoQueue()->redoCount, 1);
    EXPECT_EQ(feedback->roadResets, 1);  // nothing left to undo: the road tool again
    EXPECT_EQ(w->budgetSpent, 0);
    Frames(1);

    w->GUIRedo();
    ASSERT_EQ(w->_anchors.size(), 1u);
    ASSERT_EQ(w->_roads.size(), 1u);
    EXPECT_EQ(Id(w->_anchors.front().get()), anchorId);
    EXPECT_EQ(Id(w->_roads.front().get()), roadId);
    EXPECT_EQ(w->UndoQueue()->undoCount, 1);
    EXPECT_EQ(w->UndoQueue()->redoCount, 0);
    EXPECT_EQ(w->budgetSpent, 400);
}

TEST_F(UndoRedo, AMoveUndoneAndRedoneLeavesAStepThatMovesItBack) {
    WorldBehaviourScript* w = world();
    GameObject* left = Anchor({0, 0}, true);
    GameObject* made = DrawInto(left, {1, 0}, Brush::BrushSegment);
    Frames(1);
    ASSERT_TRUE(Move(made, {1, 1}));
    Frames(1);

    w->GUIUndo();
    EXPECT_EQ(At(made), (Vector2{1, 0}));
    w->GUIRedo();
    EXPECT_EQ(At(made), (Vector2{1, 1}));
    ASSERT_TRUE(w->UndoQueue()->AnythingLeftToUndo());
    EXPECT_EQ(w->UndoQueue()->_queue.back()->undoType, UndoType::Move);
    w->GUIUndo();
    EXPECT_EQ(At(made), (Vector2{1, 0}));

    // Redo of a move keeps the rest of the redo stack; a new gesture empties it.
    w->GUIUndo();  // the drawing
    EXPECT_EQ(w->UndoQueue()->redoCount, 2);
    w->GUIRedo();
    EXPECT_EQ(w->UndoQueue()->redoCount, 1);
    DrawInto(left, {0, 1});
    EXPECT_EQ(w->UndoQueue()->redoCount, 0);
}

TEST_F(UndoRedo, SplitsDeletionsAndNegativeIds) {
    WorldBehaviourScript* w = world();
    GameObject* left = Anchor({0, 0}, true);
    GameObject* made = DrawInto(left, {2, 0});
    Frames(1);
    auto* anchor = made->GetComponent<AnchorBehaviourScript>();

    w->StartNewUndoOperation();
    anchor->SetShouldSplitForDrawBridge();
    w->AddUndoOperationToQueue(UndoType::Split, made);
    w->GUIUndo();
    EXPECT_FALSE(anchor->shouldSplitForDrawBridge);
    w->GUIRedo();
    EXPECT_TRUE(anchor->shouldSplitForDrawBridge);

    // Deleting the anchor records it before its road; undo brings both back, split included,
    // with the road on the half the player chose rather than the anchor's default.
    auto* road = w->_roads.front()->GetComponent<BaseConnectingPiece>();
    const int32_t chosen = 1 - anchor->GetSplitJointChooserIndexForConnectingPiece(*road);
    road->SetSplitJointIndexForAnchor(made, chosen);
    w->StartNewUndoOperation();
    w->RemoveGameObject(made, true, true);
    EXPECT_TRUE(w->_roads.empty());
    Frames(1);
    w->GUIUndo();
    ASSERT_EQ(w->_anchors.size(), 1u);
    EXPECT_EQ(w->_roads.size(), 1u);
    EXPECT_TRUE(w->_anchors.front()->GetComponent<AnchorBehaviourScript>()->shouldSplitForDrawBridge);
    EXPECT_EQ(w->_roads.front()->GetComponent<BaseConnectingPiece>()->GetSplitJointIndexForAnchor(w->_anchors.front().get()),
              chosen);

    // A creation step naming a negative id removes nothing for it.
    w->UndoQueue()->StartOperation(true);
    w->UndoQueue()->CreatedGameObject(Record(-3, 0, 0, {}, 0));
    LogCapture log;
    w->GUIUndo();
    EXPECT_TRUE(log.Contains(LogLevel::Error, "ERROR: ID is negative!"));
    EXPECT_EQ(w->_anchors.size(), 1u);
}

TEST_F(UndoRedo, AStepMixingTypesIsReplayedRunByRun) {
    WorldBehaviourScript* w = world();
    GameObject* left = Anchor({0, 0}, true);
    GameObject* lonely = Anchor({0, 3});  // an orphan left from before
    const int32_t lonelyId = Id(lonely);
    GameObject* made = DrawInto(left, {2, 0});
    const int32_t madeId = Id(made);
    // The clean-up after the gesture removes the orphan into the same step.
    w->RemoveOrphanAnchors(true);
    Frames(1);
    ASSERT_EQ(w->UndoQueue()->_queue.back()->undoType, UndoType::Delete);
    ASSERT_EQ(w->_anchors.size(), 1u);

    w->Undo(false);
    ASSERT_EQ(w->_anchors.size(), 1u);
    EXPECT_EQ(Id(w->_anchors.front().get()), lonelyId);
    EXPECT_TRUE(w->_roads.empty());
    Frames(1);
    w->Redo(false);
    ASSERT_EQ(w->_anchors.size(), 1u);
    EXPECT_EQ(Id(w->_anchors.front().get()), madeId);
    EXPECT_EQ(w->_roads.size(), 1u);
    // Ids stay unique throughout.
    EXPECT_EQ(w->FindGameObjectByID(lonelyId), nullptr);
}

TEST_F(UndoRedo, TheCommandsWaitWhileEditingIsHeldAndAnnounceUndo) {
    WorldBehaviourScript* w = world();
    GameObject* left = Anchor({0, 0}, true);
    DrawInto(left, {2, 0});
    int undoHeard = 0;
    Messenger::AddListener(StaticStrings::Undo, [&undoHeard] { ++undoHeard; });
    struct Row {
        const char* what;
        bool WorldBehaviourScript::*flag;
    };
    for (const Row& r : {Row{"running", &WorldBehaviourScript::simulating}, Row{"tracer fill", &WorldBehaviourScript::lockForFillTracing},
                         Row{"drawing locked", &WorldBehaviourScript::drawingLocked}}) {
        SCOPED_TRACE(r.what);
        w->*r.flag = true;
        w->GUIUndo();
        w->GUIRedo();
        EXPECT_EQ(w->_roads.size(), 1u);
        EXPECT_EQ(undoHeard, 0);
        w->*r.flag = false;
    }
    w->drawing = true;
    w->GUIUndo();
    EXPECT_TRUE(w->_roads.empty());
    EXPECT_FALSE(w->drawing);
    EXPECT_EQ(undoHeard, 1);
}

// Random editing on a small level: draws to anchors and into space, moves, deletes (with the
// orphans they leave) and splits, a frame after each as a player would. Undoing everything
// leaves the level's own anchors alone; redoing everything gives the very same save string.
TEST_F(UndoRedo, AThousandRandomEditSequencesUndoAndRedoWhole) {
    constexpr int kSequences = 1000;
    constexpr int kEdits = 24;
    const std::vector<Brush> brushes = {Brush::BrushRoad, Brush::BrushSegment, Brush::BrushSegmentStrong,
                                        Brush::BrushRope, Brush::BrushCableStrong, Brush::BrushPiston};
    for (int seed = 0; seed < kSequences; ++seed) {
        MainLoop::ResetEngine();
        SetUp();
        SCOPED_TRACE("sequence " + std::to_string(seed));
        std::mt19937 rng(static_cast<uint32_t>(seed));
        auto pick = [&rng](size_t n) { return static_cast<size_t>(std::uniform_int_distribution<size_t>(0, n - 1)(rng)); };
        auto coord = [&rng](float lo, float hi) { return std::round(std::uniform_real_distribution<float>(lo, hi)(rng) * 4.0f) / 4.0f; };
        WorldBehaviourScript* w = world();
        for (Vector2 at : {Vector2{0, 0}, Vector2{4, 0}, Vector2{8, 0}, Vector2{2, -2}, Vector2{6, -2}}) Anchor(at, true);
        Frames(1);
        const std::string empty = w->SaveUserProgressToBase64String();
        // The bridge's shape after each edit, by the number of undo steps it left.
        std::vector<std::string> shapeAtCount{Shape()};

        for (int e = 0; e < kEdits; ++e) {
            std::vector<GameObject*> anchors = w->GetAllAnchors(true);
            std::vector<GameObject*> players = w->GetAllAnchors(false);
            const size_t kind = pick(8);
            switch (kind < 3 ? 0 : kind < 5 ? 1 : kind - 3) {
                case 0: {  // draw between two anchors, to one within reach of the longest piece
                    GameObject* from = anchors[pick(anchors.size())];
                    std::vector<GameObject*> near;
                    for (GameObject* a : anchors)
                        if (a != from && Vector2::Distance(At(a), At(from)) <= 4.0f) near.push_back(a);
                    if (near.empty()) break;
                    GameObject* to = near[pick(near.size())];
                    w->brushType = brushes[pick(brushes.size())];
                    w->selectedAnchor = from;
                    w->AttemptToCreateAnchorAndConnect(to, At(to), At(to));
                    break;
                }
                case 1: {  // draw into space
                    GameObject* from = anchors[pick(anchors.size())];
                    const Vector2 to = At(from) + Vector2{coord(-1.5f, 1.5f), coord(-1.5f, 1.5f)};
                    DrawInto(from, to, brushes[pick(brushes.size())]);
                    break;
                }
                case 2:
                    if (!players.empty()) {
                        GameObject* anchor = players[pick(players.size())];
                        Move(anchor, At(anchor) + Vector2{coord(-0.5f, 0.5f), coord(-0.5f, 0.5f)});
                    }
                    break;
                case 3: {
                    std::vector<GameObject*> all = w->GetAllSimulationObjects(false, true);
                    if (all.empty()) break;
                    w->StartNewUndoOperation();
                    w->RemoveGameObject(all[pick(all.size())], true, true);
                    w->RemoveOrphanAnchors(true);
                    break;
                }
                case 4:
                    if (!players.empty()) {
                        GameObject* anchor = players[pick(players.size())];
                        w->StartNewUndoOperation();
                        anchor->GetComponent<AnchorBehaviourScript>()->SetShouldSplitForDrawBridge();
                        w->AddUndoOperationToQueue(UndoType::Split, anchor);
                    }
                    break;
            }
            w->selectedAnchor.reset();
            Frames(1);
            const auto count = static_cast<size_t>(w->UndoQueue()->undoCount);
            if (count + 1 > shapeAtCount.size()) shapeAtCount.resize(count + 1, shapeAtCount.back());
            shapeAtCount[count] = Shape();
        }
        const std::string built = w->SaveUserProgressToBase64String();

        while (w->UndoQueue()->AnythingLeftToUndo()) {
            w->GUIUndo();
            Frames(1);
            ASSERT_EQ(Shape(), shapeAtCount[static_cast<size_t>(w->UndoQueue()->undoCount)]);
        }
        ASSERT_EQ(w->SaveUserProgressToBase64String(), empty);
        ASSERT_TRUE(w->GetAllConnectingObjects().empty());
        while (w->UndoQueue()->AnythingLeftToRedo()) {
            w->GUIRedo();
            Frames(1);
            ASSERT_EQ(Shape(), shapeAtCount[static_cast<size_t>(w->UndoQueue()->undoCount)]);
        }
        ASSERT_EQ(UserProgressManager::GetJSONFromSaveFileString(w->SaveUserProgressToBase64String()),
                  UserProgressManager::GetJSONFromSaveFileString(built));
    }
}

}  // namespace
}  // namespace vz::game::testing
