/*
 * Carries out the player's edits to the bridge directly on the world controller's lists, selection
 * and budget. Drawing starts from world_.selectedAnchor: the target is found or created, money,
 * length and free space are checked, and a connection then moves the selection to the target so
 * that the next piece starts there. Moving an anchor works the other way round, changing first and
 * restoring the old position when a later check fails. The two removal operations keep the
 * controller's handle lists in step with the objects they destroy.
 */
#include "world/BridgeGraphEditor.h"

#include <string>
#include <vector>

#include "core/SettingsManager.h"
#include "core/Utilities.h"
#include "engine/Log.h"
#include "engine/scene/GameObject.h"
#include "engine/time/Time.h"
#include "pieces/AnchorBehaviourScript.h"
#include "pieces/BaseConnectingPiece.h"
#include "pieces/SuspensionBehaviourScript.h"
#include "ui/ScriptLocalization.h"
#include "world/BridgeBudget.h"
#include "world/BridgeFeedback.h"
#include "world/BridgePlacementRules.h"
#include "world/UndoQueueBehaviourScript.h"

namespace vz::game {
namespace {

using Brush = WorldBehaviourScript::BrushType;
using UndoType = UndoQueueBehaviourScript::UndoOperationType;

constexpr float kTracerRange = 0.25f;
constexpr float kErrorBoxSeconds = 2.0f;

AnchorBehaviourScript* AnchorOf(GameObject* go) { return go ? go->GetComponent<AnchorBehaviourScript>() : nullptr; }

}  // namespace

bool BridgeGraphEditor::WithinMaximum(float length, float max) { return Utilities::FloatLessOrEqualThan(length, max); }

void BridgeGraphEditor::ReportTooFar(float length, float max) {
    Log::Info("{}:{}", length, max);
    world_.Feedback().DisplayErrorBoxWithText(ScriptLocalization::Get("TooFar"), true, kErrorBoxSeconds);
}

// The old highlight goes off before the new one comes on, so selecting the anchor that is already
// selected leaves it lit. A null anchor simply clears the selection.
void BridgeGraphEditor::SelectAnchor(GameObject* anchor) {
    if (AnchorBehaviourScript* old = AnchorOf(world_.selectedAnchor.get())) old->SetHighlightVisible(false);
    world_.selectedAnchor = anchor;
    if (AnchorBehaviourScript* now = AnchorOf(anchor)) {
        now->SetHighlightVisible(true);
        world_.UpdateTargetCirclePosition(anchor->transform()->position());
    }
}

GameObject* BridgeGraphEditor::AttemptToCreateAnchorAndConnect(GameObject* anchor, Vector2 mousePos,
                                                               Vector2 unsnappedRangePosition) {
    GameObject* selected = world_.selectedAnchor.get();
    if (!selected) return nullptr;
    const Brush brush = world_.brushType;
    const float max = BaseConnectingPiece::MaxObjectLengthForBrushType(brush);
    const Vector2 s = BaseGamePiece::PlanePosition(selected);
    const float d = Vector2::Distance(mousePos, s);
    const std::optional<Vector2> tracerPoint =
        world_.Feedback().LineTracerClosestPoint(unsnappedRangePosition, s, kTracerRange, max);

    // Pointing back at the start ends the drawing instead of making a piece of no length.
    if (anchor == selected) {
        world_.InterruptDrawing();
        world_.prevTouchPosition = unsnappedRangePosition;
        return nullptr;
    }

    GameObject* target = anchor;
    bool undoOpened = false;
    if (!target) {
        // Judged on the raw pointer distance, before any rounding, so a pointer beyond the maximum
        // is refused here with the error sound alone.
        if (!world_.CanAfford(brush, d) || !WithinMaximum(d, max)) {
            world_.Feedback().PlayErrorSound();
            return nullptr;
        }
        Vector2 p = tracerPoint ? *tracerPoint : Utilities::ApproximateV2(mousePos, world_.snapEnabled ? 100 : 10);
        // Rounding or the tracer can put p past the maximum, so it is pulled back along the same
        // direction. With a maximum of 5, s at (0, 0) and p at (3.3, 4.4), the distance 5.5
        // shrinks to 5 and p becomes (3, 4).
        if (Vector2::Distance(p, s) > max) p = s + (p - s).normalized() * max;
        // Both checks come before the undo step is opened, so a refusal here leaves no empty step
        // behind.
        if (!world_.CanCreateAnchorAtPosition(p, nullptr, true) || !world_.CanConnectPoints(s, p, brush, true)) {
            world_.Feedback().PlayErrorSound();
            return nullptr;
        }
        const float length = Vector2::Distance(p, s);
        if (!WithinMaximum(length, max)) {
            ReportTooFar(length, max);
            return nullptr;
        }
        // Opened before the anchor is made; undoOpened then stops the connection below from
        // starting a second step for the same gesture.
        world_.StartNewUndoOperation();
        target = world_.CreateAnchorAtPosition(p, false, true, -1);
        undoOpened = true;
        if (!target) return nullptr;
    }

    if (!world_.CanConnectWithBrush(selected, target, brush)) {
        SelectAnchor(target);
        return target;
    }
    const Vector2 t = BaseGamePiece::PlanePosition(target);
    const float length = Vector2::Distance(t, s);
    // Asked with the target's real position, which for an existing anchor has not been checked
    // yet. The anchor is returned even when no piece follows, so a non-null result does not prove
    // a connection.
    if (!world_.CanAfford(brush, length) || !world_.CanConnectPoints(s, t, brush, true)) return target;
    if (WithinMaximum(length, max)) {
        ConnectSelectedAnchorToAnchorWithBrush(target, brush, undoOpened);
        world_.timeOfLastConnection = static_cast<float>(Time::realtimeSinceStartup());
    } else {
        ReportTooFar(length, max);
    }
    return target;
}

void BridgeGraphEditor::ConnectSelectedAnchorToAnchorWithBrush(GameObject* anchor, BrushType thisBrushType,
                                                               bool undoAlreadyCreated) {
    if (!undoAlreadyCreated) world_.StartNewUndoOperation();
    GameObject* piece = world_.ConnectAnchors(world_.selectedAnchor.get(), anchor, thisBrushType, true, -1, false, true);
    if (piece && world_.brushType == Brush::BrushSuspension && world_.Feedback().TutorialActive())
        if (auto* arc = piece->GetComponent<SuspensionBehaviourScript>()) arc->SetMovingHandleVisible(false);
    // The selection moves on only if there still is one after connecting. If it ends up null,
    // drawing stops because there is no anchor to draw from.
    if (world_.selectedAnchor) {
        SelectAnchor(anchor);
        if (!world_.selectedAnchor) world_.InterruptDrawing();
    }
}

void BridgeGraphEditor::AutoTriangulate(GameObject* anchor, BrushType thisBrushType) {
    if (!anchor || (thisBrushType != Brush::BrushSegment && thisBrushType != Brush::BrushSegmentStrong)) return;
    if (!SettingsManager::Instance()->IsAutoTriangulateEnabled()) return;
    const float max = BaseConnectingPiece::MaxObjectLengthForBrushType(thisBrushType);
    const Vector2 from = BaseGamePiece::PlanePosition(anchor);
    GameObject* selected = world_.selectedAnchor.get();
    for (GameObject* other : world_.GetAllAnchors(true)) {
        if (other == selected || other == anchor) continue;
        AnchorBehaviourScript* candidate = AnchorOf(other);
        if (!candidate) continue;
        if (candidate->ghostAnchor) break;
        const Vector2 to = BaseGamePiece::PlanePosition(other);
        const float length = Vector2::Distance(from, to);
        // The plain distance test comes first and spares far anchors the price and crossing
        // checks.
        if (length > world_.drawingMaxLength) continue;
        if (!world_.CanAfford(thisBrushType, length) || !world_.CanConnectPoints(from, to, thisBrushType, true) ||
            !WithinMaximum(length, max) || world_.AnyRoadIntersectingPoints(from, to))
            continue;
        world_.ConnectAnchors(anchor, other, thisBrushType, true, -1, false, true);
    }
}

bool BridgeGraphEditor::AttemptAnchorMoveToPosition(Vector2 pos) {
    GameObject* selected = world_.selectedAnchor.get();
    if (!selected) return false;
    world_.DeselectAllObjects();
    AnchorBehaviourScript* anchor = AnchorOf(selected);
    if (!anchor) return false;
    if (anchor->isKinematic) {
        world_.InterruptDrawing();
        world_.Feedback().PlayErrorSound();
        return false;
    }
    // Only roads are tested here, each as a line from pos to its far anchor. Nothing has moved
    // yet, so a refusal needs no restoring.
    for (GameObject* road : anchor->GetAttachedRoads()) {
        auto* piece = road->GetComponent<BaseConnectingPiece>();
        GameObject* other = piece ? piece->GetOtherAnchor(selected) : nullptr;
        if (other && !world_.CanConnectPoints(pos, BaseGamePiece::PlanePosition(other), Brush::BrushRoad, false)) return false;
    }
    const Vector2 old = anchor->GetPosition2();
    if (!anchor->AttemptMoveToNewPosition(pos, true)) return false;
    // The anchor can stop short of pos, so the spot it really reached is tested, with the anchor
    // itself excluded from the hits.
    if (!world_.CanCreateAnchorAtPosition(anchor->GetPosition2(), selected, false)) {
        anchor->SetNewPosition(old, false);
        return false;
    }
    // Moving an anchor changes the lengths of its pieces and so the price, which is why the total
    // is taken after the move and the move is taken back if it is over the limit.
    const int32_t total = world_.CalculateTotalSpentMoney();
    if (!world_.Budget().WithinLimit(total)) {
        anchor->SetNewPosition(old, false);
        world_.Feedback().DisplayNoMoreMoney();
        world_.Feedback().PlayErrorSound();
        return false;
    }
    world_.budgetSpent = total;
    world_.UpdateBudgetUI();
    return true;
}

int32_t BridgeGraphEditor::RemoveOrphanAnchors(bool createUndo) {
    // Orphans are gathered first because erasing from _anchors while walking it would invalidate
    // the loop.
    std::vector<GameObject*> orphans;
    for (const auto& h : world_._anchors)
        if (AnchorBehaviourScript* anchor = AnchorOf(h.get()); anchor && !h.get()->isDestroyRequested() && anchor->isOrphan())
            orphans.push_back(h.get());
    for (GameObject* go : orphans) {
        // Recorded before Destroy, while the object can still be read.
        if (createUndo) world_.AddUndoOperationToQueue(UndoType::Delete, go);
        Destroy(go);
        std::erase_if(world_._anchors, [go](const Handle<GameObject>& h) { return h.get() == go; });
    }
    return static_cast<int32_t>(orphans.size());
}

void BridgeGraphEditor::RemoveAllPieces(bool immediate) {
    if (world_.simulating) world_.StopSimulation(true, true);
    world_.DeselectAllObjects();
    std::vector<GameObject*> all = world_.GetAllSimulationObjects(false, false);
    for (auto it = all.rbegin(); it != all.rend(); ++it) {
        if (immediate)
            DestroyImmediate(*it);
        else
            Destroy(*it);
    }
    for (auto* list : {&world_._anchors, &world_._segments, &world_._roads, &world_._pistons, &world_._ropes,
                       &world_._cablesStrong, &world_._suspensions, &world_._suspensionSegments})
        list->clear();
    // Static anchors survive the removal, so they have to let go of the pieces destroyed above.
    for (const auto& h : world_._staticAnchors)
        if (AnchorBehaviourScript* anchor = AnchorOf(h.get())) anchor->DetachAllObjects();
    // Old steps name objects by ids that are gone now, so none of them may be replayed after this.
    world_.UndoQueue()->ClearQueue();
    world_.budgetSpent = 0;
}

}  // namespace vz::game
