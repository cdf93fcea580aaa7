#pragma once

#include <cstdint>

#include "engine/math/Vector2.h"
#include "world/WorldBehaviourScript.h"

namespace vz {
class GameObject;
}  // namespace vz

namespace vz::game {

// The editing operations of the bridge graph that the building-screen input calls: drawing from
// the selected anchor (into empty space or onto another anchor), connecting, auto-triangulation,
// moving an anchor, and the clean-up removals. Every refusal leaves the graph as it was and gives
// the player the error sound or box the rule names. Works on the world controller's lists and
// state; the controller forwards to it.
class BridgeGraphEditor {
public:
    using BrushType = WorldBehaviourScript::BrushType;

    explicit BridgeGraphEditor(WorldBehaviourScript& world) : world_(world) {}

    // A piece from the selected anchor toward the pointer: onto anchor when the pointer is over one,
    // else to a new anchor at mousePos (rounded, pulled back to the maximum length). Returns the
    // anchor reached; null when nothing was drawn to, or when anchor is the selected one.
    GameObject* AttemptToCreateAnchorAndConnect(GameObject* anchor, Vector2 mousePos, Vector2 unsnappedRangePosition);
    // Connects the selected anchor to anchor and selects anchor, so drawing goes on from there.
    void ConnectSelectedAnchorToAnchorWithBrush(GameObject* anchor, BrushType thisBrushType, bool undoAlreadyCreated);
    // Wood or steel from anchor to every anchor within reach that passes the checks, in list order,
    // up to the first ghost anchor; only while auto-triangulation is on in the settings.
    void AutoTriangulate(GameObject* anchor, BrushType thisBrushType);
    // Moves the selected anchor toward pos within its pieces' lengths; puts it back and answers
    // false when a road would be blocked, the spot is taken or the bridge would pass the budget.
    bool AttemptAnchorMoveToPosition(Vector2 pos);

    // Drops every movable anchor left without pieces; returns how many went.
    int32_t RemoveOrphanAnchors(bool createUndo);
    // Stops a run, destroys every piece and movable anchor (at once when immediate), empties the
    // undo queue and sets the money spent to 0.
    void RemoveAllPieces(bool immediate);

    // The selection moves to anchor: old highlight off, new on, the target circle follows.
    void SelectAnchor(GameObject* anchor);

private:
    // The length on the 1/100 grid is within the maximum.
    static bool WithinMaximum(float length, float max);
    // Logs the length and the maximum and shows the "TooFar" box.
    void ReportTooFar(float length, float max);

    WorldBehaviourScript& world_;
};

}  // namespace vz::game
