#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "core/Singleton.h"
#include "engine/scene/Object.h"
#include "world/UndoOperationType.h"
#include "world/WorldBehaviourScript.h"

namespace vz::game {

class BridgeFeedback;

// The editor's history: a stack of undo steps and a stack of redo steps, each step the records of
// the elements one gesture created, removed, moved or split. Steps name elements by id only, so a
// step survives the removal and rebuild of its elements. Neither stack has a size limit; both live
// with the world scene.
class UndoQueueBehaviourScript : public Singleton<UndoQueueBehaviourScript> {
public:
    using ObjectSaveParameters = WorldBehaviourScript::ObjectSaveParameters;

    using UndoOperationType = game::UndoOperationType;

    struct UndoElement {
        // Always empty: the record's id names the element.
        Handle<GameObject> go;
        // Taken when the element was appended.
        ObjectSaveParameters saveParameters;
        // What was done to this element; a step whose elements differ is replayed element by element.
        UndoOperationType type = UndoOperationType::Create;
    };

    // One undo step. A created or deleted step is the same object travelling between the stacks.
    struct UndoOperation {
        std::vector<UndoElement> _elements;
        // The type of the element appended last.
        UndoOperationType undoType = UndoOperationType::Create;
    };
    using Step = std::shared_ptr<UndoOperation>;

    // Pushes a new empty step; empties the redo stack when asked.
    void StartOperation(bool clearRedoQueue);
    // Appends to the top step (a new one when the stack is empty), which takes the element's type.
    void AppendUndoElement(const UndoElement& element, UndoOperationType undoType);
    void CreatedGameObject(const ObjectSaveParameters& record);
    void DeletedGameObject(const ObjectSaveParameters& record);
    void MovedGameObject(const ObjectSaveParameters& record);
    void SplitGameObject(const ObjectSaveParameters& record);
    // Pushes on the redo stack a new Move step holding this one record.
    void CreateRedoMovedGameObject(const ObjectSaveParameters& record);
    // Pops the top step; null when the stack is empty.
    Step Undo();
    Step Redo();
    void AppendOperationToUndoQueue(Step step);
    void AppendOperationToRedoQueue(Step step);
    bool AnythingLeftToUndo() const { return !_queue.empty(); }
    bool AnythingLeftToRedo() const { return !_redoQueue.empty(); }
    void ClearQueue();
    void ClearRedoQueue();
    // Drops the top undo step, when there is one, and empties the redo stack.
    void RemoveLastOperation();
    // Copies the sizes into the counts and sets the HUD's undo and redo buttons.
    void UpdateCounts();

    // Where the button states go; the world controller's feedback unless a test sets its own.
    void SetFeedback(std::shared_ptr<BridgeFeedback> value) { feedback_ = std::move(value); }

    std::vector<Step> _queue;
    std::vector<Step> _redoQueue;
    int32_t undoCount = 0;
    int32_t redoCount = 0;

private:
    std::shared_ptr<BridgeFeedback> feedback_;
};

}  // namespace vz::game
