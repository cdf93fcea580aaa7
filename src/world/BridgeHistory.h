#pragma once

#include <vector>

#include "world/UndoQueueBehaviourScript.h"

namespace vz::game {

// Replays undo steps on the bridge: a creation is taken back by removing its elements by id, a
// deletion by recreating them with their old ids, a move by putting the anchors back, a split by
// toggling it again. A created or deleted step travels between the two stacks as it is; a move
// leaves a new step holding the position it undid. A step whose elements were recorded under
// different types (orphan anchors removed after a paste or drawing) is replayed run by run of equal
// type, the runs in reverse for undo and in order for redo, the step itself travelling.
class BridgeHistory {
public:
    using Step = UndoQueueBehaviourScript::Step;
    using UndoOperationType = UndoQueueBehaviourScript::UndoOperationType;

    explicit BridgeHistory(WorldBehaviourScript& world) : world_(world) {}

    // Each pops one step (nothing when its stack is empty) and then re-prices the bridge and
    // refreshes the budget and material displays.
    void Undo(bool playSound);
    void Redo(bool playSound);

private:
    using Element = UndoQueueBehaviourScript::UndoElement;

    static bool IsMixed(const UndoQueueBehaviourScript::UndoOperation& step);
    // Removes each element by id ("ERROR: ID is negative!" for a negative one).
    void RemoveElements(const std::vector<Element>& elements);
    void RecreateElements(const std::vector<Element>& elements);
    // Every anchor of the elements that still exists goes to its record's origin.
    void MoveAnchorsTo(const std::vector<Element>& elements);
    // The anchor named by the first element toggles its split; false when it is gone.
    bool ToggleSplit(const std::vector<Element>& elements);
    // One run of a mixed step; moves trade the recorded and the current position.
    void ReplayRun(std::vector<Element>& run, UndoOperationType type, bool undo);
    void ReplayMixed(UndoQueueBehaviourScript::UndoOperation& step, bool undo);
    void PlaySound(bool playSound) const;
    void Refresh();

    WorldBehaviourScript& world_;
};

}  // namespace vz::game
