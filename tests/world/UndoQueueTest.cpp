/*
 * Checks how recording calls build undo steps and how steps travel between the undo and redo
 * stacks. The first test drives the queue singleton directly with bare records, watching counters,
 * step types and the button states reported to a recording feedback. The second goes through
 * WorldBehaviourScript, which needs a saved record for an object before an element reaches the
 * queue, and ends by clearing a small bridge.
 */
#include <gtest/gtest.h>

#include <memory>

#include "BridgeEditingFixture.h"
#include "world/UndoQueueBehaviourScript.h"

namespace vz::game::testing {
namespace {

using Type = UndoQueueBehaviourScript::UndoOperationType;
using Record = UndoQueueBehaviourScript::ObjectSaveParameters;

class UndoQueue : public vz::testing::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        queue = UndoQueueBehaviourScript::Instance();
        queue->SetFeedback(feedback);
    }
    // The tests tell records apart by id alone, so the remaining fields stay zero or empty.
    static Record R(int32_t id) { return Record(id, 0, 0, {}, 0); }

    std::shared_ptr<RecordingFeedback> feedback = std::make_shared<RecordingFeedback>();
    UndoQueueBehaviourScript* queue = nullptr;
};

TEST_F(UndoQueue, StepsTakeTheTypeOfTheirLastElement) {
    // An element with no step started opens one.
    queue->CreatedGameObject(R(1));
    ASSERT_EQ(queue->undoCount, 1);
    queue->CreatedGameObject(R(2));
    EXPECT_EQ(queue->undoCount, 1);
    EXPECT_EQ(queue->_queue.back()->undoType, Type::Create);
    queue->DeletedGameObject(R(3));  // an orphan removed after the gesture joins it
    EXPECT_EQ(queue->_queue.back()->undoType, Type::Delete);
    EXPECT_EQ(queue->_queue.back()->_elements.size(), 3u);
    // The pair reads undo first, redo second: there is a step to undo and none to redo.
    EXPECT_EQ(feedback->undoButtons, (std::pair{true, false}));

    queue->StartOperation(true);
    queue->MovedGameObject(R(4));
    queue->StartOperation(true);
    queue->SplitGameObject(R(5));
    // Three steps by now: the mixed one holding ids 1, 2 and 3, the move of 4 and the split of 5.
    EXPECT_EQ(queue->undoCount, 3);

    // Popping hands back the same step objects; the stacks trade them.
    auto split = queue->Undo();
    ASSERT_TRUE(split);
    EXPECT_EQ(split->undoType, Type::Split);
    // Undo takes the step off its stack without filling the other one; the caller has to push it
    // for redo.
    queue->AppendOperationToRedoQueue(split);
    EXPECT_EQ(queue->redoCount, 1);
    EXPECT_EQ(feedback->undoButtons, (std::pair{true, true}));
    EXPECT_EQ(queue->Redo(), split);

    // A new gesture empties the redo stack; one that keeps it does not.
    queue->AppendOperationToRedoQueue(split);
    queue->StartOperation(false);
    EXPECT_EQ(queue->redoCount, 1);
    queue->StartOperation(true);
    EXPECT_EQ(queue->redoCount, 0);

    // Writes straight to the redo stack, opening a Move step there without a StartOperation call.
    queue->CreateRedoMovedGameObject(R(9));
    ASSERT_EQ(queue->redoCount, 1);
    EXPECT_EQ(queue->_redoQueue.back()->undoType, Type::Move);
    EXPECT_EQ(queue->_redoQueue.back()->_elements[0].saveParameters.id, 9);

    const int32_t before = queue->undoCount;
    // Dropping the newest undo step empties redo too, so the step holding record 9 goes with it.
    queue->RemoveLastOperation();
    EXPECT_EQ(queue->undoCount, before - 1);
    EXPECT_EQ(queue->redoCount, 0);
    queue->ClearQueue();
    EXPECT_FALSE(queue->AnythingLeftToUndo());
    EXPECT_EQ(queue->Undo(), nullptr);
    EXPECT_EQ(queue->Redo(), nullptr);
    EXPECT_EQ(feedback->undoButtons, (std::pair{false, false}));
    queue->RemoveLastOperation();  // nothing to drop
    EXPECT_EQ(queue->undoCount, 0);
}

TEST_F(BridgeEditing, RecordingSkipsElementsWithoutARecord) {
    WorldBehaviourScript* w = world();
    w->StartNewUndoOperation();
    w->AddUndoOperationToQueue(UndoQueueBehaviourScript::UndoOperationType::Create, nullptr);
    w->AddUndoOperationToQueue(UndoQueueBehaviourScript::UndoOperationType::Create, GameObject::Create("plain"));
    GameObject* a = Anchor({0, 0});
    // The anchor does have a record, so here it is the type that is refused: Count is not an
    // operation.
    w->AddUndoOperationToQueue(UndoQueueBehaviourScript::UndoOperationType::Count, a);
    EXPECT_TRUE(Undo()->_queue.back()->_elements.empty());
    w->AddUndoOperationToQueue(UndoQueueBehaviourScript::UndoOperationType::Move, a);
    ASSERT_EQ(Undo()->_queue.back()->_elements.size(), 1u);
    EXPECT_EQ(Undo()->_queue.back()->undoType, UndoQueueBehaviourScript::UndoOperationType::Move);
    EXPECT_EQ(w->GetSaveParametersForGameObject(nullptr), std::nullopt);

    // Clearing the bridge empties both stacks and the money spent; fixed anchors stay, bare.
    GameObject* fixed = Anchor({1, 0}, true);
    Connect(a, fixed, Brush::BrushSegment);
    // Gives the redo stack a step, so that the check after clearing has something to prove on both
    // stacks.
    Undo()->CreateRedoMovedGameObject(*w->GetSaveParametersForGameObject(a));
    w->RemoveAllPieces(true);
    EXPECT_FALSE(Undo()->AnythingLeftToUndo());
    EXPECT_FALSE(Undo()->AnythingLeftToRedo());
    EXPECT_EQ(w->budgetSpent, 0);
    EXPECT_TRUE(w->GetAllConnectingObjects().empty());
    EXPECT_EQ(w->GetAllSimulationObjects(true, true), std::vector<GameObject*>{fixed});
    EXPECT_TRUE(fixed->GetComponent<AnchorBehaviourScript>()->isOrphan());
}

}  // namespace
}  // namespace vz::game::testing
