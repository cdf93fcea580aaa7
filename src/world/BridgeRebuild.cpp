/*
 * Rebuilding works by lookup: a piece record names its anchors by id, so the anchors must exist
 * before the piece is made. A load fills an id index from what already stands, adds each element
 * as it is made, and only then ties inner anchors to their arcs. The index is dropped before the
 * final clean-up, which removes elements. Undo recovery runs two passes over its records without
 * an index, so its lookups search the world directly.
 */
#include "world/BridgeRebuild.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "engine/Log.h"
#include "engine/math/Format.h"
#include "engine/scene/GameObject.h"
#include "levels/LevelManager.h"
#include "pieces/AnchorBehaviourScript.h"
#include "pieces/BaseConnectingPiece.h"
#include "pieces/PistonBehaviourScript.h"
#include "pieces/SuspensionBehaviourScript.h"
#include "world/BridgePlacementRules.h"

namespace vz::game {
namespace {

using Brush = WorldBehaviourScript::BrushType;
using Type = BaseGamePiece::ObjectType;

// Takes null, so a lookup result can be passed straight in; a piece also gives null because it has
// no anchor component.
AnchorBehaviourScript* AnchorOf(GameObject* go) { return go ? go->GetComponent<AnchorBehaviourScript>() : nullptr; }
SuspensionBehaviourScript* ArcOf(GameObject* go) { return go ? go->GetComponent<SuspensionBehaviourScript>() : nullptr; }

// No active level counts as not being in a tutorial.
bool InTutorial() {
    const LevelManager::Level* level = LevelManager::Instance()->CurrentActiveLevel();
    return level && level->levelCategory == LevelManager::LevelCategory::Tutorial;
}

}  // namespace

// The number comes from a record and may match no enumerator; such a value ends in the default
// case. Callers test for BrushCount before they connect anything.
Brush BridgeRebuild::BrushForType(int32_t objectType) {
    switch (static_cast<Type>(objectType)) {
        case Type::Road: return Brush::BrushRoad;
        case Type::Segment: return Brush::BrushSegment;
        case Type::SegmentStrong: return Brush::BrushSegmentStrong;
        case Type::Piston: return Brush::BrushPiston;
        case Type::Rope: return Brush::BrushRope;
        case Type::CableStrong: return Brush::BrushCableStrong;
        case Type::Suspension: return Brush::BrushSuspension;
        case Type::SuspensionSegment: return Brush::BrushSuspensionSegment;
        default: return Brush::BrushCount;
    }
}

// The list order of the world becomes the record order, and Load depends on it: a piece written
// ahead of its anchors would be dropped on the way back. Objects that yield no record are skipped.
std::vector<BridgeRebuild::Record> BridgeRebuild::Snapshot() const {
    std::vector<Record> out;
    for (GameObject* go : world_.GetAllSimulationObjects(true, true))
        if (std::optional<Record> record = WorldBehaviourScript::GetSaveParametersForGameObject(go)) out.push_back(*record);
    return out;
}

GameObject* BridgeRebuild::ElementWithID(int32_t id) const {
    // Outside a load there is no index, so the world is searched instead.
    if (!index_) return world_.FindGameObjectByID(id);
    auto it = index_->find(id);
    return it == index_->end() ? nullptr : it->second;
}

// Does nothing for null, so Load can pass in the result of a record that was dropped. Since
// emplace keeps an existing entry, a repeated id goes on naming the element that was indexed
// first.
void BridgeRebuild::Indexed(GameObject* go) {
    auto* piece = go ? go->GetComponent<BaseGamePiece>() : nullptr;
    if (index_ && piece) index_->emplace(piece->objectID, go);
}

GameObject* BridgeRebuild::AnchorWithID(int32_t id) const {
    GameObject* go = ElementWithID(id);
    return AnchorOf(go) ? go : nullptr;
}

// The result goes directly to the world's create calls, where -1 asks for a fresh id. A record
// with id 0 or below gets one without a warning; a record with id 7 keeps 7 unless some anchor or
// piece already has it.
int32_t BridgeRebuild::FreeIdFor(const Record& record) const {
    if (record.id <= 0) return -1;
    if (!ElementWithID(record.id)) return record.id;
    Log::Warning("Record id {} is already in use; the element gets a fresh id", record.id);
    return -1;
}

void BridgeRebuild::Load(const std::vector<Record>& records) {
    // Level anchors stay in place between loads and may still be split from the bridge before. The
    // call takes no value and is used as a toggle: here on anchors that are split, in LoadAnchor
    // on those that are not.
    for (const auto& h : world_._staticAnchors)
        if (AnchorBehaviourScript* anchor = AnchorOf(h.get()); anchor && anchor->shouldSplitForDrawBridge)
            anchor->SetShouldSplitForDrawBridge();
    // Starts an empty map and fills it with what already stands, so that records can refer to
    // level anchors and id clashes with them are noticed.
    index_.emplace();
    for (GameObject* go : world_.GetAllSimulationObjects(true, true)) Indexed(go);
    // Elements are indexed as soon as they are made, because later records look them up. The order
    // of the records therefore matters: anchors before their pieces, and an arc before its
    // segments.
    for (const Record& record : records)
        Indexed(record.objectType == static_cast<int32_t>(Type::Anchor) ? LoadAnchor(record) : LoadPiece(record));
    // Needs the index to find arcs by id, and needs all records done, since inner anchors are
    // loaded before the arc they belong to.
    AdoptArcAnchors();
    // The index holds plain pointers, so it must go before Sanitize starts to remove elements.
    index_.reset();
    world_.PerformAnchorHingeVisibilityStuffAfterLoad();
    Sanitize();
}

GameObject* BridgeRebuild::LoadAnchor(const Record& record) {
    GameObject* go = nullptr;
    if (record.isKinematic) {
        // A fixed anchor belongs to the level: only one the level gave that id will do.
        GameObject* found = AnchorWithID(record.id);
        // The test of found matters: without it, a missing anchor could compare equal to an empty
        // handle in the list.
        const bool levelAnchor = std::any_of(world_._staticAnchors.begin(), world_._staticAnchors.end(),
                                             [found](const Handle<GameObject>& h) { return found && h.get() == found; });
        go = levelAnchor ? found : nullptr;
    } else {
        go = world_.CreateAnchorAtPosition(record.origin, false, false, FreeIdFor(record));
    }
    AnchorBehaviourScript* anchor = AnchorOf(go);
    if (!anchor) {
        Log::Error("Can't find anchor {}", record.id);
        return nullptr;
    }
    // An anchor that is already split is left alone, as a second call would undo the split.
    if (record.splitForDrawBridge && !anchor->shouldSplitForDrawBridge) anchor->SetShouldSplitForDrawBridge();
    // Only the id is stored, because the arc it may name does not exist yet; AdoptArcAnchors
    // resolves it later.
    anchor->parentId = record.parentID;
    return go;
}

// The type, both anchors and the arc are checked before anything is connected, so a record dropped
// for one of them leaves nothing behind in the world.
GameObject* BridgeRebuild::LoadPiece(const Record& record) {
    const Brush brush = BrushForType(record.objectType);
    if (brush == Brush::BrushCount) {
        Log::Warning("Record {} has the unknown type {}; it is left out", record.id, record.objectType);
        return nullptr;
    }
    GameObject* a = AnchorWithID(record.anchorAID);
    GameObject* b = AnchorWithID(record.anchorBID);
    if (!a || !b) {
        Log::Warning("Piece {} names the anchors {} and {}, not both of which exist; it is left out", record.id,
                     record.anchorAID, record.anchorBID);
        return nullptr;
    }
    SuspensionBehaviourScript* arc = nullptr;
    if (brush == Brush::BrushSuspensionSegment) {
        arc = ArcOf(ElementWithID(record.parentID));
        if (!arc) {
            Log::Warning("Suspension segment {} has no arc {}; it is left out", record.id, record.parentID);
            return nullptr;
        }
    }
    GameObject* go = world_.ConnectAnchors(a, b, brush, false, FreeIdFor(record), true, false);
    auto* piece = go ? go->GetComponent<BaseConnectingPiece>() : nullptr;
    if (!piece) {
        Log::Info("Piece {} cannot join the anchors {} and {}; it is left out", record.id, record.anchorAID, record.anchorBID);
        return nullptr;
    }
    // A rate of 0 leaves the piston with the rate it was created with.
    if (record.rate != 0.0f)
        if (auto* piston = go->GetComponentInChildren<PistonBehaviourScript>(true)) piston->SetRate(record.rate);
    piece->parentId = record.parentID;
    // A recorded index of 0 or more is used as it is; a negative one lets the anchor choose. With
    // splitAID 1 and splitBID -1, end A gets 1 and end B gets its anchor's choice. Both ends are
    // known to be anchors here, so the component is not tested again.
    for (auto [end, split] : {std::pair{a, record.splitAID}, std::pair{b, record.splitBID}}) {
        AnchorBehaviourScript* anchor = AnchorOf(end);
        piece->SetSplitJointIndexForAnchor(end, split >= 0 ? split : anchor->GetSplitJointChooserIndexForConnectingPiece(*piece));
    }
    if (arc) {
        piece->parentObject = arc->gameObject();
        arc->AddSegment(go);
    }
    return go;
}

// Links run from anchor to arc by parentId. Anchors without a positive parent id, or whose parent
// is not an arc, stay ordinary anchors.
void BridgeRebuild::AdoptArcAnchors() {
    std::vector<SuspensionBehaviourScript*> arcs;
    for (const auto& h : world_._anchors) {
        AnchorBehaviourScript* anchor = AnchorOf(h.get());
        if (!anchor || anchor->parentId <= 0) continue;
        SuspensionBehaviourScript* arc = ArcOf(ElementWithID(anchor->parentId));
        if (!arc) continue;
        anchor->parentObject = arc->gameObject();
        anchor->massMultiplier = 1.0f;
        anchor->isMovable = false;
        anchor->isPartOfSuspension = true;
        arc->AddAnchor(h.get());
        // Gathers each arc once, however many inner anchors it has, so the sorting below runs once
        // per arc after its last anchor was added.
        if (std::find(arcs.begin(), arcs.end(), arc) == arcs.end()) arcs.push_back(arc);
    }
    for (SuspensionBehaviourScript* arc : arcs) {
        // The anchors were added in the world's list order, which need not follow the chain.
        arc->SortAnchorsAlongChain();
        if (!InTutorial()) arc->SetMovingHandleVisible(true);
    }
}

void BridgeRebuild::Sanitize() {
    // Pieces are collected first and removed after the loop, so the walk is not disturbed by
    // removals.
    std::vector<GameObject*> marked;
    for (GameObject* go : world_.GetAllConnectingObjects()) {
        auto* piece = go->GetComponent<BaseConnectingPiece>();
        if (!piece) {
            Log::Error("Couldn't find BaseConnectingPiece component");
            continue;
        }
        if (piece->IsOverExtended()) {
            Log::Info("OE: {} is {} (max: {})", go->name(), Format::G7(piece->GetLength()), Format::G7(piece->MaxObjectLength()));
            marked.push_back(go);
        }
        GameObject* a = piece->anchorA.get();
        GameObject* b = piece->anchorB.get();
        // Only the physical sweep: a tutorial's drawing rules do not judge a loaded bridge.
        if (piece->objectType == Type::Road && a && b &&
            BridgePlacementRules::RoadPathBlocked(BaseGamePiece::PlanePosition(a), BaseGamePiece::PlanePosition(b))) {
            Log::Info("Removing road overlap on load");
            marked.push_back(go);
        }
    }
    for (GameObject* go : marked) world_.RemoveGameObject(go, false, false, false);
}

// Two passes make the order of the records irrelevant between anchors and pieces: the first
// creates the anchors, the second finds them by id.
void BridgeRebuild::RecoverDeleteUndoOperation(const std::vector<Record>& records, bool createUndo) {
    for (const Record& record : records) {
        if (record.objectType != static_cast<int32_t>(Type::Anchor)) continue;
        GameObject* go = world_.CreateAnchorAtPosition(record.origin, false, createUndo, FreeIdFor(record));
        if (AnchorBehaviourScript* anchor = AnchorOf(go); anchor && record.splitForDrawBridge) anchor->SetShouldSplitForDrawBridge();
    }
    for (const Record& record : records) {
        const Brush brush = BrushForType(record.objectType);
        // Skips anchor records, which the first pass handled, as well as unknown types and
        // suspension segments.
        if (brush == Brush::BrushCount || brush == Brush::BrushSuspensionSegment) continue;
        GameObject* a = AnchorWithID(record.anchorAID);
        GameObject* b = AnchorWithID(record.anchorBID);
        if (!a || !b) continue;
        GameObject* go = world_.ConnectAnchors(a, b, brush, createUndo, FreeIdFor(record), false, false);
        if (!go) continue;
        // Unlike a load, this applies the recorded rate even when it is 0.
        if (auto* piston = go->GetComponentInChildren<PistonBehaviourScript>(true)) piston->SetRate(record.rate);
        // The half of a split anchor the piece joined comes back with it, so an undo restores it.
        if (auto* piece = go->GetComponent<BaseConnectingPiece>())
            for (auto [end, split] : {std::pair{a, record.splitAID}, std::pair{b, record.splitBID}})
                if (split >= 0) piece->SetSplitJointIndexForAnchor(end, split);
        if (auto* arc = ArcOf(go)) arc->SetMovingHandleVisible(true);
    }
}

}  // namespace vz::game
