/*
 * Keeps the undo and redo stacks and reports their state to the HUD. Recording calls add elements
 * to the top undo step, so StartOperation must come first for each gesture that needs a step of
 * its own. Undo and Redo only pop a step and hand it over; replaying it and pushing it on the
 * other stack is up to the caller. Each change to a stack made through these methods ends in
 * UpdateCounts, which keeps the counts and buttons in line.
 */
#include "world/UndoQueueBehaviourScript.h"

#include "world/BridgeFeedback.h"

namespace vz::game {

void UndoQueueBehaviourScript::StartOperation(bool clearRedoQueue) {
    // The step counts as something to undo even while it has no elements.
    _queue.push_back(std::make_shared<UndoOperation>());
    if (clearRedoQueue) _redoQueue.clear();
    UpdateCounts();
}

void UndoQueueBehaviourScript::AppendUndoElement(const UndoElement& element, UndoOperationType undoType) {
    // Only this path clears the redo stack; appending to an existing step leaves it as it was.
    if (_queue.empty()) StartOperation(true);
    UndoOperation& top = *_queue.back();
    top.undoType = undoType;
    top._elements.push_back(element);
    // The stored copy takes undoType, whatever type the passed element carried.
    top._elements.back().type = undoType;
    UpdateCounts();
}

void UndoQueueBehaviourScript::CreatedGameObject(const ObjectSaveParameters& record) {
    AppendUndoElement({{}, record}, UndoOperationType::Create);
}

void UndoQueueBehaviourScript::DeletedGameObject(const ObjectSaveParameters& record) {
    AppendUndoElement({{}, record}, UndoOperationType::Delete);
}

void UndoQueueBehaviourScript::MovedGameObject(const ObjectSaveParameters& record) {
    AppendUndoElement({{}, record}, UndoOperationType::Move);
}

void UndoQueueBehaviourScript::SplitGameObject(const ObjectSaveParameters& record) {
    AppendUndoElement({{}, record}, UndoOperationType::Split);
}

// Leaves the undo stack and the existing redo steps alone; each call adds a separate step.
void UndoQueueBehaviourScript::CreateRedoMovedGameObject(const ObjectSaveParameters& record) {
    auto step = std::make_shared<UndoOperation>();
    step->undoType = UndoOperationType::Move;
    step->_elements.push_back({{}, record, UndoOperationType::Move});
    _redoQueue.push_back(std::move(step));
    UpdateCounts();
}

namespace {

UndoQueueBehaviourScript::Step Pop(std::vector<UndoQueueBehaviourScript::Step>& stack) {
    if (stack.empty()) return nullptr;
    // Moved out before pop_back destroys the slot, so the caller takes over the stack's share of
    // the step.
    UndoQueueBehaviourScript::Step top = std::move(stack.back());
    stack.pop_back();
    return top;
}

}  // namespace

UndoQueueBehaviourScript::Step UndoQueueBehaviourScript::Undo() {
    Step step = Pop(_queue);
    UpdateCounts();
    return step;
}

UndoQueueBehaviourScript::Step UndoQueueBehaviourScript::Redo() {
    Step step = Pop(_redoQueue);
    UpdateCounts();
    return step;
}

void UndoQueueBehaviourScript::AppendOperationToUndoQueue(Step step) {
    // A null step is ignored, so the result of popping an empty stack can be passed on unchecked.
    // The redo stack is not cleared, which lets several redos follow one another.
    if (step) _queue.push_back(std::move(step));
    UpdateCounts();
}

void UndoQueueBehaviourScript::AppendOperationToRedoQueue(Step step) {
    if (step) _redoQueue.push_back(std::move(step));
    UpdateCounts();
}

void UndoQueueBehaviourScript::ClearQueue() {
    _queue.clear();
    _redoQueue.clear();
    UpdateCounts();
}

void UndoQueueBehaviourScript::ClearRedoQueue() {
    _redoQueue.clear();
    UpdateCounts();
}

void UndoQueueBehaviourScript::RemoveLastOperation() {
    if (!_queue.empty()) _queue.pop_back();
    _redoQueue.clear();
    UpdateCounts();
}

void UndoQueueBehaviourScript::UpdateCounts() {
    undoCount = static_cast<int32_t>(_queue.size());
    redoCount = static_cast<int32_t>(_redoQueue.size());
    // Used while no feedback has been set; static, so one object serves all calls.
    static BridgeFeedback fallback;
    (feedback_ ? feedback_.get() : &fallback)->UpdateUndoRedoState(AnythingLeftToUndo(), AnythingLeftToRedo());
}

}  // namespace vz::game
