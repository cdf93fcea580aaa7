/*
 * Takes bridge edits back and plays them forward again by moving steps between the undo and redo
 * stacks of the world's queue. Undo and Redo mirror each other: each pops a step, sends it through
 * ReplayMixed when its elements differ in type, and otherwise handles it by the step's own type.
 * Elements name their objects by id, not by pointer, so a step still works after its objects were
 * destroyed and recreated. Refresh runs last in both and works out the money spent again.
 */
#include "world/BridgeHistory.h"

#include "core/SFXManager.h"
#include "engine/Log.h"
#include "engine/scene/GameObject.h"
#include "pieces/AnchorBehaviourScript.h"
#include "world/BridgeFeedback.h"

namespace vz::game {
namespace {

using Type = UndoQueueBehaviourScript::UndoOperationType;
using Record = WorldBehaviourScript::ObjectSaveParameters;

std::vector<Record> RecordsOf(const std::vector<UndoQueueBehaviourScript::UndoElement>& elements) {
    std::vector<Record> out;
    out.reserve(elements.size());
    for (const auto& e : elements) out.push_back(e.saveParameters);
    return out;
}

}  // namespace

// An empty step is not mixed: the loop never runs, so front() is not called on an empty list.
bool BridgeHistory::IsMixed(const UndoQueueBehaviourScript::UndoOperation& step) {
    for (const auto& e : step._elements)
        if (e.type != step._elements.front().type) return true;
    return false;
}

void BridgeHistory::RemoveElements(const std::vector<Element>& elements) {
    for (const auto& e : elements) {
        // A bad id is logged and passed over, and the other elements are still removed.
        if (e.saveParameters.id < 0) {
            Log::Error("ERROR: ID is negative!");
            continue;
        }
        world_.RemoveGameObjectByID(e.saveParameters.id, false, true);
    }
}

void BridgeHistory::RecreateElements(const std::vector<Element>& elements) {
    world_.RecoverDeleteUndoOperation(RecordsOf(elements), false);
}

void BridgeHistory::MoveAnchorsTo(const std::vector<Element>& elements) {
    for (const auto& e : elements) {
        GameObject* go = world_.FindGameObjectByID(e.saveParameters.id);
        if (auto* anchor = go ? go->GetComponent<AnchorBehaviourScript>() : nullptr) anchor->SetNewPosition(e.saveParameters.origin, false);
    }
}

bool BridgeHistory::ToggleSplit(const std::vector<Element>& elements) {
    if (elements.empty()) return false;
    GameObject* go = world_.FindGameObjectByID(elements.front().saveParameters.id);
    auto* anchor = go ? go->GetComponent<AnchorBehaviourScript>() : nullptr;
    if (!anchor) return false;
    anchor->SetShouldSplitForDrawBridge();
    return true;
}

void BridgeHistory::ReplayRun(std::vector<Element>& run, UndoOperationType type, bool undo) {
    switch (type) {
        case Type::Create: undo ? RemoveElements(run) : RecreateElements(run); break;
        case Type::Delete: undo ? RecreateElements(run) : RemoveElements(run); break;
        // The anchor and its record swap positions, so the same code serves undo and redo. If the
        // record holds (1, 2) and the anchor stands at (3, 4), the anchor goes to (1, 2) and the
        // record becomes (3, 4), ready for the next replay.
        case Type::Move:
            for (Element& e : run) {
                GameObject* go = world_.FindGameObjectByID(e.saveParameters.id);
                auto* anchor = go ? go->GetComponent<AnchorBehaviourScript>() : nullptr;
                if (!anchor) continue;
                // Read before the move, or the position being left would be lost.
                std::optional<Record> now = WorldBehaviourScript::GetSaveParametersForGameObject(go);
                anchor->SetNewPosition(e.saveParameters.origin, false);
                if (now) e.saveParameters = *now;
            }
            break;
        case Type::Split:
            // ToggleSplit looks at the first element alone, so each one is passed in a list of its
            // own.
            for (Element& e : run) ToggleSplit({e});
            break;
        default: break;
    }
}

// Creations 5 and 6 followed by deletion 7 make two runs. Undo brings 7 back first and then
// removes 5 and 6; redo creates 5 and 6 and then removes 7. Either way a run meets the bridge in
// the state it was recorded against.
void BridgeHistory::ReplayMixed(UndoQueueBehaviourScript::UndoOperation& step, bool undo) {
    // Runs of consecutive elements of one type, in step order.
    std::vector<std::vector<Element>> runs;
    std::vector<Type> types;
    for (const auto& e : step._elements) {
        if (runs.empty() || types.back() != e.type) {
            runs.emplace_back();
            types.push_back(e.type);
        }
        runs.back().push_back(e);
    }
    if (undo)
        for (size_t i = runs.size(); i-- > 0;) ReplayRun(runs[i], types[i], true);
    else
        for (size_t i = 0; i < runs.size(); ++i) ReplayRun(runs[i], types[i], false);
    // The runs are copies, so the positions swapped by moves must be written back before the step
    // goes on the other stack.
    step._elements.clear();
    for (const auto& run : runs) step._elements.insert(step._elements.end(), run.begin(), run.end());
}

void BridgeHistory::Undo(bool playSound) {
    UndoQueueBehaviourScript* queue = world_.UndoQueue();
    if (Step step = queue->Undo()) {
        if (IsMixed(*step)) {
            ReplayMixed(*step, true);
            queue->AppendOperationToRedoQueue(step);
            PlaySound(playSound);
        } else {
            switch (step->undoType) {
                case Type::Create:
                    RemoveElements(step->_elements);
                    // The step is already off the undo stack here, so this asks whether it was the
                    // last one.
                    if (!queue->AnythingLeftToUndo()) world_.Feedback().ResetToRoad();
                    queue->AppendOperationToRedoQueue(step);
                    PlaySound(playSound);
                    break;
                case Type::Delete:
                    RecreateElements(step->_elements);
                    queue->AppendOperationToRedoQueue(step);
                    PlaySound(playSound);
                    break;
                case Type::Move: {
                    const int32_t id = step->_elements.empty() ? -1 : step->_elements.front().saveParameters.id;
                    GameObject* go = world_.FindGameObjectByID(id);
                    // The present position goes to the redo stack before the anchors move, since
                    // afterwards it could no longer be read. The popped step is not passed on; the
                    // new record takes its place.
                    if (go && go->GetComponent<AnchorBehaviourScript>())
                        queue->CreateRedoMovedGameObject(*WorldBehaviourScript::GetSaveParametersForGameObject(go));
                    else
                        Log::Warning("Could not find id {}", id);
                    MoveAnchorsTo(step->_elements);
                    PlaySound(playSound);
                    break;
                }
                case Type::Split:
                    // If the anchor is gone, nothing was toggled and the step is dropped instead
                    // of passed on.
                    if (ToggleSplit(step->_elements)) queue->AppendOperationToRedoQueue(step);
                    break;
                default: break;
            }
        }
    }
    Refresh();
}

void BridgeHistory::Redo(bool playSound) {
    UndoQueueBehaviourScript* queue = world_.UndoQueue();
    if (Step step = queue->Redo()) {
        if (IsMixed(*step)) {
            ReplayMixed(*step, false);
            queue->AppendOperationToUndoQueue(step);
            PlaySound(playSound);
        } else {
            switch (step->undoType) {
                case Type::Create:
                    RecreateElements(step->_elements);
                    queue->AppendOperationToUndoQueue(step);
                    PlaySound(playSound);
                    break;
                case Type::Delete:
                    RemoveElements(step->_elements);
                    queue->AppendOperationToUndoQueue(step);
                    PlaySound(playSound);
                    break;
                case Type::Move: {
                    const int32_t id = step->_elements.empty() ? -1 : step->_elements.front().saveParameters.id;
                    GameObject* go = world_.FindGameObjectByID(id);
                    // As in Undo, the present position is saved before the move, here in a newly
                    // opened undo step. A missing anchor leaves no new step.
                    if (go && go->GetComponent<AnchorBehaviourScript>()) {
                        queue->StartOperation(false);
                        queue->MovedGameObject(*WorldBehaviourScript::GetSaveParametersForGameObject(go));
                    }
                    MoveAnchorsTo(step->_elements);
                    PlaySound(playSound);
                    break;
                }
                case Type::Split:
                    if (ToggleSplit(step->_elements)) queue->AppendOperationToUndoQueue(step);
                    break;
                default: break;
            }
        }
    }
    Refresh();
}

void BridgeHistory::PlaySound(bool playSound) const {
    if (playSound) SFXManager::Instance()->PlayUndoSound();
}

// Also runs when the stack was empty and nothing changed. The new total is stored before the
// budget display is updated.
void BridgeHistory::Refresh() {
    world_.UpdateResourceLimitUI();
    world_.budgetSpent = world_.CalculateTotalSpentMoney();
    world_.UpdateBudgetUI();
    world_.UpdateBudgetAfterEndOfFrame();
}

}  // namespace vz::game
