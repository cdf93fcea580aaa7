#pragma once

#include <cstdint>
#include <optional>
#include <unordered_map>
#include <vector>

#include "world/WorldBehaviourScript.h"

namespace vz {
class GameObject;
}  // namespace vz

namespace vz::game {

class AnchorBehaviourScript;

// Turns the player's bridge into element records and back: the snapshot every save takes, the
// rebuild of a saved bridge onto a level, the clean-up after every load and the rebuild of the
// elements of one undo step. Records name elements by id only; a bad record is dropped with a log
// line and never stops the rest of a load. Works on the world controller's lists; the controller
// forwards to it.
class BridgeRebuild {
public:
    using Record = WorldBehaviourScript::ObjectSaveParameters;
    using BrushType = WorldBehaviourScript::BrushType;

    explicit BridgeRebuild(WorldBehaviourScript& world) : world_(world) {}

    // One record per element, level anchors included, every anchor before every piece.
    std::vector<Record> Snapshot() const;

    // Rebuilds the bridge from records onto a cleared bridge (or one holding only the level's
    // anchors), then cleans it up. Dropped, each with a log line: an anchor at a point that is not
    // finite, a fixed-anchor record that names no level anchor, a piece whose anchor id names no
    // anchor, a piece of an unknown type, a suspension segment without its arc. A record whose id
    // is already in use gets a fresh id; references by id then find the element that kept it.
    // Suspension arcs come back whole: their inner anchors and segments are adopted, not regenerated.
    void Load(const std::vector<Record>& records);
    // Removes over-extended pieces and roads whose path the level blocks, without undo or refund.
    void Sanitize();
    // Recreates the elements of one undo step, anchors first, with their old ids, splits and the
    // halves of split anchors the pieces joined; a piece whose anchors are gone is passed over.
    // Parents are not restored.
    void RecoverDeleteUndoOperation(const std::vector<Record>& records, bool createUndo);

    // The brush that draws a piece of the type; none (BrushCount) for anchors and unknown types.
    static BrushType BrushForType(int32_t objectType);

private:
    // The element with the id: the first in list order, as FindGameObjectByID finds it. A load
    // keeps an index of the ids so that a large bridge rebuilds in linear time.
    GameObject* ElementWithID(int32_t id) const;
    void Indexed(GameObject* go);
    // The anchor with the id, level anchors included; null for a missing id or a piece's id.
    GameObject* AnchorWithID(int32_t id) const;
    // The record's id when it is free, else -1 for a fresh one (logged).
    int32_t FreeIdFor(const Record& record) const;
    GameObject* LoadAnchor(const Record& record);
    GameObject* LoadPiece(const Record& record);
    // The loaded anchors whose parent id names an arc become its inner anchors, in chain order.
    void AdoptArcAnchors();

    WorldBehaviourScript& world_;
    std::optional<std::unordered_map<int32_t, GameObject*>> index_;
};

}  // namespace vz::game
