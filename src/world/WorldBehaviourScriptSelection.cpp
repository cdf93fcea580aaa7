// Selection and clipboard of the world controller: box selection with whole suspensions, delete,
// copy and cut of the selected group, and the pasting of the clipboard's ghost, which may be
// flipped, turned and pasted any number of times, each paste one undo step.
#include <algorithm>
#include <array>
#include <cmath>
#include <string>

#include "core/SFXManager.h"
#include "core/StaticStrings.h"
#include "core/Utilities.h"
#include "engine/Log.h"
#include "engine/bus/Messenger.h"
#include "engine/input/Input.h"
#include "engine/physics/Collider2D.h"
#include "engine/physics/Physics2D.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/LayerMask.h"
#include "engine/time/Time.h"
#include "pieces/AnchorBehaviourScript.h"
#include "pieces/BaseConnectingPiece.h"
#include "pieces/PistonBehaviourScript.h"
#include "pieces/SuspensionBehaviourScript.h"
#include "world/BridgeBudget.h"
#include "world/BridgeFeedback.h"
#include "world/ClipboardItem.h"
#include "world/ClipboardManager.h"

namespace vz::game {
namespace {

using Brush = WorldBehaviourScript::BrushType;
using Type = BaseGamePiece::ObjectType;

// A drag shorter than this in either axis finds nothing, so a plain click does not count as a box.
constexpr float kThinnestBox = 0.01f;
// Seconds a rotation press must be held before ClipboardRotateStep starts to turn the ghost.
constexpr float kRotationRepeatDelay = 0.3f;
// A ghost anchor this far or farther from the nearest real anchor is not pulled onto it.
constexpr float kFarthestAutoAlign = 100.0f;
// The tutorial message needs exactly this many merging anchors, not at least this many, together
// with the container x limit below.
constexpr int kTutorialAlignedMerges = 5;
constexpr float kTutorialAlignedMinX = 4.0f;
// Shared by the ghost's preview and the paste itself. If the two used different values, an anchor
// shown as merging could be pasted as a new one, or the reverse.
constexpr int kMergePrecision = 10;
constexpr std::string_view kClipboardCopy = "ClipboardCopy";
constexpr std::string_view kFlipHorizontal = "FlipHorizontal";
constexpr std::string_view kFlipVertical = "FlipVertical";

// BrushName indexes this table with the enum's numeric value, so the entries have to stay in the
// enum's order.
constexpr std::array<std::string_view, 13> kBrushNames = {
    "BrushRoad", "BrushSegment", "BrushSegmentStrong", "BrushDelete",          "BrushPiston",
    "BrushMove", "BrushRope",    "BrushSuspension",    "BrushSuspensionSegment", "BrushCableStrong",
    "BrushLineTracer", "BrushHydraulicController", "BrushSelect"};

// Used for log text only. A value past the table, or a negative one turned huge by the cast, gives
// "BrushCount" instead of reading out of bounds.
std::string_view BrushName(Brush brush) {
    const auto i = static_cast<size_t>(brush);
    return i < kBrushNames.size() ? kBrushNames[i] : std::string_view("BrushCount");
}

// These lookups take null and return null, which lets callers pass the result of a handle or of
// another lookup without a check of their own.
BaseGamePiece* PieceOf(GameObject* go) { return go ? go->GetComponent<BaseGamePiece>() : nullptr; }
AnchorBehaviourScript* AnchorOf(GameObject* go) { return go ? go->GetComponent<AnchorBehaviourScript>() : nullptr; }
BaseConnectingPiece* ConnectingOf(GameObject* go) { return go ? go->GetComponent<BaseConnectingPiece>() : nullptr; }
ClipboardItem* ItemOf(const Handle<GameObject>& h) { return h ? h->GetComponent<ClipboardItem>() : nullptr; }

// An object whose destruction is already requested counts as gone. The delete and cut loops depend
// on this, because removing one object may take others from the same list with it.
bool Present(GameObject* go) { return go && !go->isDestroyRequested(); }

// A layer name that is not known gives a negative number and is skipped; shifting by it would be
// undefined.
uint32_t SelectableLayers() {
    uint32_t mask = 0;
    for (std::string_view name : {"GameObjects", "Anchors", "Road", "BridgePieceShipCollider"})
        if (const int layer = LayerMask::NameToLayer(name); layer >= 0) mask |= 1u << layer;
    return mask;
}

// Real time is not affected by the time scale, so the repeat delay of a held rotation stays the
// same when the game is slowed or paused.
float RealNow() { return static_cast<float>(Time::realtimeSinceStartup()); }

// Whether the segment from a to b meets the axis-aligned box (clipping the segment to the box).
bool SegmentMeetsBox(Vector2 a, Vector2 b, Vector2 lo, Vector2 hi) {
    // t0 to t1 is the stretch of the segment still inside the box, as fractions of its length.
    // From (0,0) to (4,0) against the box (1,-1) to (2,1), the left side raises t0 to 0.25 and the
    // right side lowers t1 to 0.5, so they meet.
    float t0 = 0.0f, t1 = 1.0f;
    const Vector2 d = b - a;
    const float p[4] = {-d.x, d.x, -d.y, d.y};
    const float q[4] = {a.x - lo.x, hi.x - a.x, a.y - lo.y, hi.y - a.y};
    for (int i = 0; i < 4; ++i) {
        // The segment runs parallel to this side: it is either wholly outside it (q negative) or
        // not limited by it. This also avoids a division by zero, and turns a segment of zero
        // length into a test of a point in the box.
        if (p[i] == 0.0f) {
            if (q[i] < 0.0f) return false;
            continue;
        }
        // A negative p means the segment enters across this side, which can only raise t0; a
        // positive p means it leaves, which can only lower t1. Once t0 passes t1 nothing is left
        // inside.
        const float t = q[i] / p[i];
        if (p[i] < 0.0f)
            t0 = std::max(t0, t);
        else
            t1 = std::min(t1, t);
        if (t0 > t1) return false;
    }
    return true;
}

// Colliders on inactive children count too, since the search is asked to include them.
bool HasColliderOnLayers(GameObject* go, uint32_t mask) {
    for (Collider2D* c : go->GetComponentsInChildren<Collider2D>(true))
        if (mask & (1u << c->gameObject()->layer())) return true;
    return false;
}

}  // namespace

// Creates the manager on first use. The cached handle is tried first, then the component on an
// existing object, and only then is a new one added, so repeated calls share one clipboard.
ClipboardManager* WorldBehaviourScript::Clipboard() {
    if (ClipboardManager* manager = clipboardManager.get()) return manager;
    if (!clipboardManagerGameObject) clipboardManagerGameObject = GameObject::Create("ClipboardManager");
    ClipboardManager* manager = clipboardManagerGameObject->GetComponent<ClipboardManager>();
    if (!manager) manager = clipboardManagerGameObject->AddComponent<ClipboardManager>();
    clipboardManager = manager;
    return manager;
}

// --- Finding and selecting -----------------------------------------------------------------------------

std::vector<GameObject*> WorldBehaviourScript::FindAllSelectableObjectsInArea(Vector2 topLeft, Vector2 bottomRight) const {
    // May hold the same object more than once, as a piece with several colliders in the box is
    // added for each of them. SelectObject ignores the repeats, the toggle does not.
    std::vector<GameObject*> found;
    if (std::fabs(bottomRight.x - topLeft.x) < kThinnestBox || std::fabs(bottomRight.y - topLeft.y) < kThinnestBox)
        return found;
    for (Collider2D* collider : Physics2D::OverlapAreaAll(topLeft, bottomRight, SelectableLayers())) {
        GameObject* owner = collider->gameObject();
        // The collider may sit on a child of the piece, so the parents are searched when its own
        // object has no piece. Colliders that belong to no piece are dropped.
        BaseGamePiece* piece = owner->GetComponent<BaseGamePiece>();
        if (!piece) piece = owner->GetComponentInParent<BaseGamePiece>(true);
        if (!piece) continue;
        if (AnchorBehaviourScript* anchor = AnchorOf(piece->gameObject()); anchor && anchor->isOrphan()) continue;
        found.push_back(piece->gameObject());
    }
    // Struts carry no collider while the bridge is built: they are found by their span.
    const Vector2 lo{std::min(topLeft.x, bottomRight.x), std::min(topLeft.y, bottomRight.y)};
    // The corners may come from a drag in any direction, so they are sorted per axis before
    // clipping; SegmentMeetsBox needs lo below hi.
    const Vector2 hi{std::max(topLeft.x, bottomRight.x), std::max(topLeft.y, bottomRight.y)};
    for (GameObject* go : GetAllConnectingObjects()) {
        BaseConnectingPiece* piece = ConnectingOf(go);
        // A piece with a collider on the selectable layers is left to the overlap query above,
        // which keeps it from being listed a second time here. A piece missing an end has no span
        // to test.
        if (!piece || !piece->anchorA || !piece->anchorB || HasColliderOnLayers(go, SelectableLayers())) continue;
        if (SegmentMeetsBox(BaseGamePiece::PlanePosition(piece->anchorA.get()),
                            BaseGamePiece::PlanePosition(piece->anchorB.get()), lo, hi))
            found.push_back(go);
    }
    return found;
}

// With deselectAll the box replaces the selection; without it, the box toggles what it touches
// against the selection already there.
void WorldBehaviourScript::SelectObjectsInArea(Vector2 topLeft, Vector2 bottomRight, bool deselectAll) {
    if (deselectAll) DeselectAllObjects();
    const std::vector<GameObject*> found = FindAllSelectableObjectsInArea(topLeft, bottomRight);
    if (found.empty() && deselectAll) {
        DeselectAllObjects();
    } else if (selectedObjects.empty()) {
        for (GameObject* go : found) SelectObject(go);
    } else {
        // Entry by entry: an element found twice ends as it started.
        for (GameObject* go : found) SelectObjectToggle(go);
    }
    // Toggling can leave an arc selected in part. Arcs are completed before the panel is updated,
    // so the buttons reflect the final selection.
    SanitizeSuspensionSelection();
    UpdateSelectionUI();
}

// Null is never selected, even when an entry's handle has lost its object and also gives null.
bool WorldBehaviourScript::IsObjectSelected(GameObject* go) const {
    return go && std::any_of(selectedObjects.begin(), selectedObjects.end(),
                             [go](const Handle<GameObject>& h) { return h.get() == go; });
}

// Selecting any part of an arc selects the whole arc, by mutual recursion with
// SetSelectionOnSuspension.
void WorldBehaviourScript::SelectObject(GameObject* go) {
    BaseGamePiece* piece = PieceOf(go);
    if (!piece || IsObjectSelected(go)) return;
    piece->SetHighlightVisibility(true, 1.0f);
    // Must come before the spread to the arc. The arc's walk calls SelectObject again for this
    // same object, and only the check for an existing entry ends that recursion.
    selectedObjects.emplace_back(go);
    if (piece->IsPartOfSuspensionBridge())
        SetSelectionOnSuspension(piece->parentObject.get(), true);
    else if (piece->objectType == Type::Suspension)
        SetSelectionOnSuspension(go, true);
    UpdateSelectionUI();
}

// Mirror of SelectObject: the entry is erased before the arc is walked, so the nested calls find
// it missing and return.
void WorldBehaviourScript::DeselectObject(GameObject* go) {
    BaseGamePiece* piece = PieceOf(go);
    if (!piece || !IsObjectSelected(go)) return;
    piece->SetHighlightVisibility(false, 1.0f);
    std::erase_if(selectedObjects, [go](const Handle<GameObject>& h) { return h.get() == go; });
    if (piece->IsPartOfSuspensionBridge())
        SetSelectionOnSuspension(piece->parentObject.get(), false);
    else if (piece->objectType == Type::Suspension)
        SetSelectionOnSuspension(go, false);
    UpdateSelectionUI();
}

// Applies one state to the segments, the anchors and the arc object itself. Does nothing when the
// object carries no suspension, so a part whose parent is gone is simply handled alone.
void WorldBehaviourScript::SetSelectionOnSuspension(GameObject* suspensionObject, bool enabled) {
    auto* suspension = suspensionObject ? suspensionObject->GetComponent<SuspensionBehaviourScript>() : nullptr;
    if (!suspension) return;
    auto apply = [&](GameObject* go) { enabled ? SelectObject(go) : DeselectObject(go); };
    // Copies: the recursion may not change the arc's lists, but it walks them again.
    const std::vector<Handle<GameObject>> segments = suspension->_segments;
    const std::vector<Handle<GameObject>> anchors = suspension->_anchors;
    for (const Handle<GameObject>& h : segments) apply(h.get());
    for (const Handle<GameObject>& h : anchors) apply(h.get());
    apply(suspensionObject);
}

void WorldBehaviourScript::SelectObjectToggle(GameObject* go) {
    if (IsObjectSelected(go))
        DeselectObject(go);
    else
        SelectObject(go);
    UpdateSelectionUI();
}

// Turns the highlights off directly instead of calling DeselectObject, which would erase from the
// list while it is being walked. No spreading to arcs is needed as everything goes.
void WorldBehaviourScript::DeselectAllObjects() {
    for (const Handle<GameObject>& h : selectedObjects)
        if (BaseGamePiece* piece = PieceOf(h.get())) piece->SetHighlightVisibility(false, 1.0f);
    selectedObjects.clear();
    UpdateSelectionUI();
}

// Completes each arc that has at least one segment or anchor selected. An arc with none selected
// is left as it is.
void WorldBehaviourScript::SanitizeSuspensionSelection() {
    for (const Handle<GameObject>& h : std::vector<Handle<GameObject>>(_suspensions)) {
        auto* suspension = h ? h->GetComponent<SuspensionBehaviourScript>() : nullptr;
        if (!suspension) continue;
        auto anySelected = [this](const std::vector<Handle<GameObject>>& list) {
            return std::any_of(list.begin(), list.end(), [this](const Handle<GameObject>& e) { return IsObjectSelected(e.get()); });
        };
        if (!anySelected(suspension->_segments) && !anySelected(suspension->_anchors)) continue;
        for (const Handle<GameObject>& e : std::vector<Handle<GameObject>>(suspension->_segments)) SelectObject(e.get());
        for (const Handle<GameObject>& e : std::vector<Handle<GameObject>>(suspension->_anchors)) SelectObject(e.get());
        // SelectObject on a part reaches the arc object only through its parent link; this adds
        // the arc when that did not happen.
        if (!IsObjectSelected(h.get())) selectedObjects.push_back(h);
    }
}

// A lone anchor cannot be copied, because SantizeSelectionGroup would drop it for having no
// selected strut. An empty selection gives true here, but then the panel as a whole is hidden.
bool WorldBehaviourScript::SelectionCanCopy() const {
    return !(selectedObjects.size() == 1 && AnchorOf(selectedObjects.front().get()));
}

void WorldBehaviourScript::UpdateSelectionUI() {
    Feedback().ToggleSelectionPanel(!selectedObjects.empty());
    Feedback().ToggleSelectionCopyCut(SelectionCanCopy());
}

// A snapshot of the live entries. Callers that remove or deselect objects walk this copy, since
// those calls may change selectedObjects under them.
std::vector<GameObject*> WorldBehaviourScript::GetAllSelectedObjects() const {
    std::vector<GameObject*> out;
    for (const Handle<GameObject>& h : selectedObjects)
        if (GameObject* go = h.get()) out.push_back(go);
    return out;
}

// --- Delete, copy and cut -----------------------------------------------------------------------------

void WorldBehaviourScript::DeleteSelectedObjects() {
    if (!selectedObjects.empty()) {
        const std::vector<GameObject*> selection = GetAllSelectedObjects();
        // Done for the whole selection first, because kinematic anchors and pieces that cannot be
        // deleted survive the loop below and would otherwise stay highlighted.
        for (GameObject* go : selection)
            if (BaseGamePiece* piece = PieceOf(go)) piece->SetHighlightVisibility(false, 1.0f);
        // Started once, ahead of the loop, so a single undo brings the whole group back.
        StartNewUndoOperation();
        for (GameObject* go : selection) {
            // An anchor removed earlier took its pieces with it.
            BaseGamePiece* piece = Present(go) ? PieceOf(go) : nullptr;
            if (!piece || !piece->CanBeDeleted()) continue;
            if (AnchorBehaviourScript* anchor = AnchorOf(go); anchor && anchor->isKinematic) continue;
            RemoveGameObject(go, true, false);
        }
        selectedObjects.clear();
        SFXManager::Instance()->PlayDeleteSound();
    }
    // Runs even with nothing selected. Removing struts can leave anchors that hold nothing.
    RemoveOrphanAnchors(true);
    UpdateSelectionUI();
    if (Feedback().TutorialActive()) {
        deletingActivated = false;
        Messenger::Broadcast(StaticStrings::Delete);
    }
}

// Counts struts, not ends: one with both ends on this anchor adds one.
int32_t WorldBehaviourScript::NumOfSelectedStrutsConnectedtoAnchor(GameObject* anchor) const {
    int32_t count = 0;
    for (const Handle<GameObject>& h : selectedObjects)
        if (BaseConnectingPiece* piece = ConnectingOf(h.get()))
            if (piece->anchorA.get() == anchor || piece->anchorB.get() == anchor) ++count;
    return count;
}

// Makes the group self-contained for copying: missing end anchors of the selected struts are
// added, then anchors that hold no selected strut are dropped. Works on the live selection, so the
// caller's selection changes too.
void WorldBehaviourScript::SantizeSelectionGroup() {
    // Walks by index because the body appends to the same vector, which may move its storage and
    // would break iterators.
    for (size_t i = 0; i < selectedObjects.size(); ++i) {
        BaseConnectingPiece* piece = ConnectingOf(selectedObjects[i].get());
        if (!piece) continue;
        for (GameObject* end : {piece->anchorA.get(), piece->anchorB.get()})
            if (end && !IsObjectSelected(end)) selectedObjects.emplace_back(end);
    }
    // Walks a snapshot, as DeselectObject erases from the selection.
    for (GameObject* go : GetAllSelectedObjects())
        if (AnchorOf(go) && NumOfSelectedStrutsConnectedtoAnchor(go) == 0) DeselectObject(go);
}

Vector2 WorldBehaviourScript::FindCenterOfSelectionGroup() const {
    Vector2 point;
    for (const Handle<GameObject>& h : selectedObjects)
        if (AnchorOf(h.get())) point = (point + BaseGamePiece::PlanePosition(h.get())) * 0.5f;
    return point;
}

// Replaces the clipboard with the selection and starts pasting if anything was stored. The
// selection is completed first, so that each stored strut finds its anchors among the copied
// records.
void WorldBehaviourScript::CopySelectedObjects(bool deselect) {
    if (selectedObjects.empty()) return;
    SantizeSelectionGroup();
    ClipboardManager* clipboard = Clipboard();
    clipboard->ClearClipboard();
    clipboard->snapEnabled = snapEnabled;
    clipboard->SetContainerPosition(FindCenterOfSelectionGroup() + Vector2{1.0f, 1.0f});

    const std::vector<GameObject*> selection = GetAllSelectedObjects();
    Vector2 mean;
    for (GameObject* go : selection) mean += BaseGamePiece::PlanePosition(go);
    // The group can be empty by now: two loose anchors pass the check at the top, then both are
    // dropped for having no strut. The guard avoids dividing by zero, and pasting then ends up
    // false.
    if (!selection.empty()) mean = mean / static_cast<float>(selection.size());
    // Offsets are measured from a snapped point and not from the raw mean, so pieces drawn on the
    // grid keep offsets that fit the grid.
    const Vector2 reference = SnapToGrid(mean, true);

    for (GameObject* go : selection) {
        std::optional<ObjectSaveParameters> record = GetSaveParametersForGameObject(go);
        BaseGamePiece* piece = PieceOf(go);
        if (!record || !piece) continue;
        const Vector2 offset = BaseGamePiece::PlanePosition(go) - reference;
        if (AnchorOf(go)) {
            clipboard->AddAnchor(offset, *record);
        } else if (piece->objectType == Type::Suspension) {
            clipboard->AddSuspension(offset, *record);
        } else if (BaseConnectingPiece* connecting = ConnectingOf(go)) {
            clipboard->AddStrut(offset, go->transform()->eulerAngles().z, connecting->GetLength(), *record);
        }
    }
    // Cutting passes false, since it still needs the selection to know what to remove.
    if (deselect) DeselectAllObjects();
    pasting = clipboard->DoesClipboardContainStuff();
    UpdateClipboardUI();
    UpdateSelectionUI();
    if (Feedback().TutorialActive()) Messenger::Broadcast(kClipboardCopy);
}

// Copies, then removes in two passes: first anchors, then what is left of the struts and arcs, all
// within one undo step.
void WorldBehaviourScript::CutSelectedObjects() {
    if (selectedObjects.empty()) return;
    StartNewUndoOperation();
    CopySelectedObjects(false);
    // Taken after the copy, which may have added end anchors to the selection or dropped loose
    // ones.
    const std::vector<GameObject*> selection = GetAllSelectedObjects();
    for (GameObject* go : selection) {
        AnchorBehaviourScript* anchor = Present(go) ? AnchorOf(go) : nullptr;
        if (!anchor || anchor->isKinematic) continue;
        const auto& attached = anchor->GetAttachedObjects();
        // An anchor goes only when everything attached to it is selected. With two of its three
        // struts selected it stays to hold the third, and the two are removed by the next loop.
        if (std::all_of(attached.begin(), attached.end(), [this](const Handle<GameObject>& h) { return IsObjectSelected(h.get()); }))
            RemoveGameObject(go, true, false);
    }
    for (GameObject* go : selection) {
        // The parts of an arc go with the arc.
        BaseGamePiece* piece = Present(go) ? PieceOf(go) : nullptr;
        if (!piece || AnchorOf(go) || !piece->CanBeDeleted()) continue;
        RemoveGameObject(go, true, false);
    }
    DeselectAllObjects();
}

// --- The ghost -------------------------------------------------------------------------------------------

void WorldBehaviourScript::AlignClipboardAnchors(bool canAutoAdjust) {
    ClipboardManager* clipboard = Clipboard();
    // The pair of bad ghost anchor and real anchor with the smallest distance, found during the
    // pass and used afterwards to shift the ghost.
    GameObject* closestGhost = nullptr;
    GameObject* closestAnchor = nullptr;
    float closest = kFarthestAutoAlign;
    for (const Handle<GameObject>& h : clipboard->GetAnchors()) {
        ClipboardItem* item = ItemOf(h);
        if (!item) continue;
        const Vector2 at = ClipboardManager::WorldPosition(h.get());
        // The order decides the state: a free place wins, then an existing anchor to merge with,
        // and what fits neither is bad. Only bad anchors are considered for the shift below.
        if (CanCreateAnchorAtPosition(at, nullptr, true)) {
            item->SetState(ClipboardItem::State::Normal);
        } else if (GetAnchorAtPoint(at, kMergePrecision)) {
            item->SetState(ClipboardItem::State::Merge);
        } else {
            item->SetState(ClipboardItem::State::Bad);
            if (GameObject* nearest = FindClosestAnchor(at, 0.0f)) {
                const float d = Vector2::Distance(BaseGamePiece::PlanePosition(nearest), at);
                if (d < closest) {
                    closest = d;
                    closestGhost = h.get();
                    closestAnchor = nearest;
                }
            }
        }
    }
    if (Feedback().TutorialActive() && clipboard->WillMergeCount() == kTutorialAlignedMerges &&
        clipboard->GetContainerPosition().x > kTutorialAlignedMinX)
        Messenger::Broadcast(StaticStrings::ClipboardTutorialAlignmentCorrect);
    // The whole container moves, so the ghost keeps its shape and one anchor lands on its target.
    // A ghost anchor at (3,1) with a real one at (3.5,1) shifts everything by (0.5,0).
    if (canAutoAdjust && closestGhost) {
        clipboard->ShiftContainerPosition(BaseGamePiece::PlanePosition(closestAnchor) -
                                          ClipboardManager::WorldPosition(closestGhost));
        // The shift made the states stale, so they are worked out again. Passing false allows one
        // shift per call and ends the recursion.
        AlignClipboardAnchors(false);
    }
}

// A flip moves the ghost's anchors, so their states are stale until the alignment at the end,
// which may also shift the ghost.
void WorldBehaviourScript::ClipboardFlipHorizontal() {
    Clipboard()->FlipHorizontal();
    Messenger::Broadcast(kFlipHorizontal);
    AlignClipboardAnchors(true);
}

void WorldBehaviourScript::ClipboardFlipVertical() {
    Clipboard()->FlipVertical();
    Messenger::Broadcast(kFlipVertical);
    AlignClipboardAnchors(true);
}

// The first turn happens at once on the press; the time is kept for the steps that follow while it
// is held.
void WorldBehaviourScript::ClipboardRotateStart(float value) {
    if (!pasting) return;
    timeSincePressClipboardRotation = RealNow();
    RotateClipboardBy(value);
}

// Pressed at 10.0 s, a step at 10.2 is ignored and one at 10.4 turns the ghost. The press time is
// not renewed, so after the delay each call turns it.
void WorldBehaviourScript::ClipboardRotateStep(float value) {
    if (!pasting || RealNow() - timeSincePressClipboardRotation <= kRotationRepeatDelay) return;
    RotateClipboardBy(value);
}

void WorldBehaviourScript::RotateClipboardBy(float value) {
    Feedback().ShowClipboardDegreeSymbol(Clipboard()->Rotate(value));
    AlignClipboardAnchors(true);
}

// --- Pasting ---------------------------------------------------------------------------------------------

ClipboardItem* WorldBehaviourScript::FindSuspensionClipboardItemWithId(int32_t id) {
    // Matches the id stored in the copied records, not that of a live object. Null means the arc
    // is not on the clipboard.
    for (const Handle<GameObject>& h : Clipboard()->GetSuspensions())
        if (ClipboardItem* item = ItemOf(h); item && item->parameters.id == id) return item;
    return nullptr;
}

// Works in two passes: anchors are merged or created and remembered in pastedObject, then the
// struts look up their ends there by recorded id. The clipboard is not emptied, so the same ghost
// can be pasted again.
void WorldBehaviourScript::CreateFromClipboard() {
    ClipboardManager* clipboard = Clipboard();
    StartNewUndoOperation();
    bool madeSomething = false;

    for (const Handle<GameObject>& h : clipboard->GetAnchors()) {
        ClipboardItem* item = ItemOf(h);
        if (!item) continue;
        // On the 1/100 grid, like every drawn anchor, whatever the ghost's turn.
        const Vector2 at = Utilities::ApproximateV2(ClipboardManager::WorldPosition(h.get()), 100);
        // An existing anchor is preferred over a new one, which joins the pasted group to the
        // bridge already there.
        GameObject* anchor = GetAnchorAtPoint(at, kMergePrecision);
        if (anchor && item->parameters.parentID >= 1) {
            // Only an arc's end anchors merge; its inner anchors are its own.
            const ClipboardItem* arc = FindSuspensionClipboardItemWithId(item->parameters.parentID);
            if (!arc || (item->parameters.id != arc->parameters.anchorAID && item->parameters.id != arc->parameters.anchorBID))
                anchor = nullptr;
        }
        if (!anchor) {
            // If neither merging nor creating works, the anchor stays null and the struts that
            // need it are skipped later.
            if (CanCreateAnchorAtPosition(at, nullptr, true)) {
                anchor = CreateAnchorAtPosition(at, false, true, -1);
                madeSomething = madeSomething || anchor;
                // Only newly made anchors take over the drawbridge split; a merged one keeps its
                // own setting.
                if (AnchorBehaviourScript* made = AnchorOf(anchor); made && item->parameters.splitForDrawBridge)
                    made->SetShouldSplitForDrawBridge();
            } else {
                Log::Info("Can't create anchor during pasting, but couldn't merge either! ({}, {})", at.x, at.y);
            }
        }
        // Written on each paste, null included, so a repeated paste cannot tie its struts to
        // anchors of the paste before.
        item->pastedObject = anchor;
    }

    auto pastedFor = [clipboard](int32_t id) -> GameObject* {
        for (const Handle<GameObject>& h : clipboard->GetAnchors())
            if (ClipboardItem* item = ItemOf(h); item && item->parameters.id == id) return item->pastedObject.get();
        return nullptr;
    };
    const bool flipped = clipboard->IsFlipped();
    for (const Handle<GameObject>& h : clipboard->GetStruts()) {
        ClipboardItem* item = ItemOf(h);
        if (!item) continue;
        item->pastedObject = nullptr;
        const ObjectSaveParameters& record = item->parameters;
        GameObject* a = pastedFor(record.anchorAID);
        GameObject* b = pastedFor(record.anchorBID);
        const Brush brush = BaseConnectingPiece::ObjectTypeToBrush(static_cast<Type>(record.objectType));
        if (!a || !b || brush == Brush::BrushSuspensionSegment) continue;
        // Measured between the real anchors, as rounding and merging may have moved the ends away
        // from the copied length. Cost and maximum length are checked against this value.
        const float distance = Vector2::Distance(BaseGamePiece::PlanePosition(a), BaseGamePiece::PlanePosition(b));
        // Worked out apart from CanAfford to tell a spent budget, which ends the loop, from other
        // refusals, which skip one piece. The sum is made in 64 bits so it cannot overflow.
        const bool money = Budget().WithinLimit(static_cast<int64_t>(budgetSpent) + GetCostFor(brush, distance));
        if (!CanAfford(brush, distance)) {
            Log::Info("Not creating {} of length {}", BrushName(brush), distance);
            // The money ran out: every further piece would be refused with its own box.
            if (!money) break;
            continue;
        }
        if (!Utilities::FloatLessOrEqualThan(distance, BaseConnectingPiece::MaxObjectLengthForBrushType(brush)) ||
            !CanConnectPoints(BaseGamePiece::PlanePosition(a), BaseGamePiece::PlanePosition(b), brush, true)) {
            Log::Info("Not creating {} of length {}", BrushName(brush), distance);
            continue;
        }
        GameObject* pieceObject = ConnectAnchors(a, b, brush, true, -1, false, false);
        item->pastedObject = pieceObject;
        BaseConnectingPiece* piece = ConnectingOf(pieceObject);
        if (!piece) continue;
        madeSomething = true;
        if (auto* piston = pieceObject->GetComponent<PistonBehaviourScript>()) piston->SetRate(record.rate);
        // On a flipped ghost the joint indexes 0 and 1 change places (1 - 0 = 1, 1 - 1 = 0). Other
        // values, and those at kinematic anchors, are kept.
        auto splitIndex = [flipped](int32_t index, GameObject* anchor) {
            const AnchorBehaviourScript* at = AnchorOf(anchor);
            if (!flipped || !at || at->isKinematic || (index != 0 && index != 1)) return index;
            return 1 - index;
        };
        piece->SetSplitJointIndexForAnchor(a, splitIndex(record.splitAID, a));
        piece->SetSplitJointIndexForAnchor(b, splitIndex(record.splitBID, b));
    }

    if (madeSomething) SFXManager::Instance()->PlayMaterialSelectSound();
    cleanUpNextFrame = true;
    // Struts may have been refused after their anchors were made, so this comes after the strut
    // pass; earlier, the new anchors would still have nothing attached.
    RemoveOrphanAnchors(true);
    Messenger::Broadcast(StaticStrings::ClipboardPasted);
}

// Without force this acts only while pasting and outside a tutorial. With force it clears the
// clipboard in either case.
void WorldBehaviourScript::InterruptPasting(bool force) {
    if (!force && !(pasting && !Feedback().TutorialActive())) return;
    pasting = false;
    Clipboard()->ClearClipboard();
    // Moves the box's origin to the pointer, so the next box does not start from a point set
    // before the paste.
    deleteBoxOrigin = GetPosition(vz::Input::mousePosition().xy());
    UpdateClipboardUI();
}

// Full reset of the tools: selection, visible box and ghost. It forces the interruption, so it
// works during a tutorial too.
void WorldBehaviourScript::InterruptSelectionAndPasting() {
    DeselectAllObjects();
    if (GameObject* box = deleteBoxGameObject.get()) box->SetActive(false);
    InterruptPasting(true);
}

void WorldBehaviourScript::UpdateClipboardUI() { Feedback().ToggleClipboardPanel(pasting); }

}  // namespace vz::game
