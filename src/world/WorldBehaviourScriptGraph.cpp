// The world controller's bridge-graph services beyond creating and removing elements: the
// placement rules, the editing operations, the budget and the undo recording, each forwarded to its
// own class, and the display of choosers, handles, hinges and depths.
#include <algorithm>

#include "core/PrefabManager.h"
#include "engine/Log.h"
#include "engine/bus/Messenger.h"
#include "engine/render/Camera.h"
#include "engine/render/MeshRenderer.h"
#include "engine/scene/GameObject.h"
#include "levels/LevelParametersScript.h"
#include "pieces/AnchorBehaviourScript.h"
#include "pieces/BaseConnectingPiece.h"
#include "pieces/SuspensionBehaviourScript.h"
#include "ui/ScriptLocalization.h"
#include "world/BridgeBudget.h"
#include "world/BridgeFeedback.h"
#include "world/BridgeGraphEditor.h"
#include "world/BridgePlacementRules.h"
#include "world/CameraViews.h"
#include "world/UndoQueueBehaviourScript.h"
#include "world/WorldBehaviourScript.h"

namespace vz::game {
namespace {

using Brush = WorldBehaviourScript::BrushType;
using Type = BaseGamePiece::ObjectType;

// Upper limit, itself excluded, on the camera's orthographic size for showing the split choosers:
// at 3.9 they show, at 4.0 they are hidden.
constexpr float kChooserCameraSize = 4.0f;
constexpr float kErrorBoxSeconds = 2.0f;
// The refresh is started and stopped under this one name. Two different names would leave earlier
// refreshes running beside the new one.
constexpr const char* kBudgetRoutine = "UpdateBudgetAfterEndOfFrame";

AnchorBehaviourScript* AnchorOf(GameObject* go) { return go ? go->GetComponent<AnchorBehaviourScript>() : nullptr; }

// Goes from an anchor through its parentObject to the suspension that owns it. A null object, an
// object without an anchor component, a missing parent and a parent of another kind give null
// alike, so callers test one result.
SuspensionBehaviourScript* ArcOwning(GameObject* anchorGo) {
    AnchorBehaviourScript* anchor = AnchorOf(anchorGo);
    GameObject* parent = anchor ? anchor->parentObject.get() : nullptr;
    return parent ? parent->GetComponent<SuspensionBehaviourScript>() : nullptr;
}

}  // namespace

WorldBehaviourScript::WorldBehaviourScript() = default;
// The helpers held by unique_ptr are destroyed here, which needs their complete classes. That is
// why CameraViews.h is included above although no other function in this file uses it.
WorldBehaviourScript::~WorldBehaviourScript() = default;

// --- Seams ---------------------------------------------------------------------------------------

BridgeFeedback& WorldBehaviourScript::Feedback() const {
    // Built on first use, which can happen inside a const query, hence the const_cast. Later calls
    // return the same object until SetFeedback replaces it.
    if (!feedback_) feedback_ = std::make_shared<BridgeFeedback>(const_cast<WorldBehaviourScript*>(this));
    return *feedback_;
}

// Swaps the feedback object and passes the new one to the undo queue at once; otherwise the queue
// would keep the old one until the next undo call. A null argument brings back a default object,
// because UndoQueue calls Feedback, which builds one when the pointer is empty. References
// obtained from Feedback before the swap must not be kept.
void WorldBehaviourScript::SetFeedback(std::shared_ptr<BridgeFeedback> feedback) {
    feedback_ = std::move(feedback);
    UndoQueue();
}

const BridgeBudget& WorldBehaviourScript::Budget() const {
    // Lazy like Feedback: const queries such as CanAfford may be the first to need the budget
    // object, which takes the controller by non-const reference.
    if (!budget_) budget_ = std::make_unique<BridgeBudget>(const_cast<WorldBehaviourScript&>(*this));
    return *budget_;
}

BridgeGraphEditor& WorldBehaviourScript::Editor() {
    if (!editor_) editor_ = std::make_unique<BridgeGraphEditor>(*this);
    return *editor_;
}

bool WorldBehaviourScript::IsIntroLevel() const {
    // Without level parameters the level counts as an ordinary one, so Update goes on to read
    // input.
    const LevelParametersScript* p = levelParameters.get();
    return p && p->isIntro;
}

// --- Placement rules and editing -----------------------------------------------------------------

bool WorldBehaviourScript::CanConnectPoints(Vector2 a, Vector2 b, BrushType bt, bool showNotification) {
    // A tutorial with constraints decides alone. The road check below and its error box are then
    // skipped.
    if (Feedback().TutorialConstrainsExist()) return Feedback().TutorialCanConnectPoints(a, b, brushType);
    // Only roads have to pass the path check; other brushes are accepted here without looking at
    // the points.
    if (bt != Brush::BrushRoad) return true;
    if (!BridgePlacementRules::RoadPathBlocked(a, b)) return true;
    // The flag controls the message only. A blocked road is refused with or without it.
    if (showNotification) Feedback().DisplayErrorBoxWithText(ScriptLocalization::Get("CanCreateRoadHere"), true, kErrorBoxSeconds);
    return false;
}

bool WorldBehaviourScript::CanCreateAnchorAtPosition(Vector2 pos, GameObject* excludeObject, bool includeGameObjects) const {
    return BridgePlacementRules::CanCreateAnchorAtPosition(pos, excludeObject, includeGameObjects);
}

bool WorldBehaviourScript::AnyRoadIntersectingPoints(Vector2 a, Vector2 b) const {
    return BridgePlacementRules::AnyRoadIntersectingPoints(a, b);
}

GameObject* WorldBehaviourScript::AttemptToCreateAnchorAndConnect(GameObject* anchor, Vector2 mousePos,
                                                                  Vector2 unsnappedRangePosition) {
    return Editor().AttemptToCreateAnchorAndConnect(anchor, mousePos, unsnappedRangePosition);
}

void WorldBehaviourScript::ConnectSelectedAnchorToAnchorWithBrush(GameObject* anchor, BrushType thisBrushType,
                                                                  bool undoAlreadyCreated) {
    Editor().ConnectSelectedAnchorToAnchorWithBrush(anchor, thisBrushType, undoAlreadyCreated);
}

void WorldBehaviourScript::AutoTriangulate(GameObject* anchor, BrushType thisBrushType) {
    Editor().AutoTriangulate(anchor, thisBrushType);
}

bool WorldBehaviourScript::AttemptAnchorMoveToPosition(Vector2 pos) { return Editor().AttemptAnchorMoveToPosition(pos); }

void WorldBehaviourScript::RemoveGameObjectByID(int32_t id, bool createUndo, bool refund) {
    // Negative ids are dropped before the lookup, and an id that matches no object does nothing,
    // so callers need not test for either.
    if (id < 0) return;
    if (GameObject* go = FindGameObjectByID(id)) RemoveGameObject(go, createUndo, refund, false);
}

void WorldBehaviourScript::RemoveOrphanAnchors(bool createUndo) { Editor().RemoveOrphanAnchors(createUndo); }

void WorldBehaviourScript::RemoveAllPieces(bool immediate) { Editor().RemoveAllPieces(immediate); }

// Hides the moving handle of the arc that owns one of the two anchors. The second anchor is asked
// only when the first has no arc, so at most one handle is hidden per call. Suspension segments
// leave the handle as it is.
void WorldBehaviourScript::HideArcHandleAt(BrushType brush, GameObject* anchorA, GameObject* anchorB) {
    if (brush == Brush::BrushSuspensionSegment) return;
    SuspensionBehaviourScript* arc = ArcOwning(anchorA);
    if (!arc) arc = ArcOwning(anchorB);
    if (arc) arc->SetMovingHandleVisible(false);
}

// --- Queries -------------------------------------------------------------------------------------

bool WorldBehaviourScript::AlreadyConnected(Vector2 pointA, Vector2 pointB) const {
    // Compares the anchors' stored origin values, not their current transforms, and accepts either
    // direction: a piece from (0,0) to (2,0) also answers for (2,0) and (0,0). Pieces lacking an
    // anchor at one end cannot match and are passed over.
    for (GameObject* go : GetAllConnectingObjects()) {
        auto* piece = go->GetComponent<BaseConnectingPiece>();
        AnchorBehaviourScript* a = piece ? AnchorOf(piece->anchorA.get()) : nullptr;
        AnchorBehaviourScript* b = piece ? AnchorOf(piece->anchorB.get()) : nullptr;
        if (!a || !b) continue;
        if ((a->origin == pointA && b->origin == pointB) || (a->origin == pointB && b->origin == pointA)) return true;
    }
    return false;
}

bool WorldBehaviourScript::ArePointsConnected(Vector2 a, Vector2 b) const {
    // Both points are first resolved to anchors and the anchor overload then decides. A point
    // where no anchor is found makes the answer false.
    GameObject* anchorA = GetAnchorAtPoint(a, 100);
    GameObject* anchorB = GetAnchorAtPoint(b, 100);
    return anchorA && anchorB && AlreadyConnected(anchorA, anchorB);
}

// Argument order matters for two different anchors: the walk starts at anchorLeft and asks each
// anchor for its next one to the right, so swapped arguments do not find the road.
bool WorldBehaviourScript::AreAnchorsInterConnectedByRoad(GameObject* anchorLeft, GameObject* anchorRight) const {
    GameObject* current = anchorLeft;
    // Each step leaves by a road to the right, so a bridge of n anchors is walked in n steps.
    for (size_t steps = 0; current && steps <= _anchors.size() + _staticAnchors.size(); ++steps) {
        // Tested before stepping, so an anchor counts as connected to itself even with no road. A
        // null anchorLeft never enters the loop and gives false.
        if (current == anchorRight) return true;
        AnchorBehaviourScript* anchor = AnchorOf(current);
        current = anchor ? anchor->GetNextAnchorOnRightSideConnectedByRoad() : nullptr;
    }
    return false;
}

std::vector<GameObject*> WorldBehaviourScript::GetAllDrawBridgeAnchors() const {
    std::vector<GameObject*> out;
    for (GameObject* go : GetAllAnchors(true))
        if (AnchorBehaviourScript* anchor = AnchorOf(go); anchor && anchor->shouldSplitForDrawBridge) out.push_back(go);
    return out;
}

int32_t WorldBehaviourScript::GetNumSegments() const { return AmountUsedOfType(static_cast<int32_t>(Type::Segment)); }
int32_t WorldBehaviourScript::GetNumSegmentsStrong() const { return AmountUsedOfType(static_cast<int32_t>(Type::SegmentStrong)); }

// Counts within _segments only, so a type kept in another list yields 0. Emptied handles and
// objects without a game piece are not counted.
int32_t WorldBehaviourScript::AmountUsedOfType(int32_t objectType) const {
    const auto type = static_cast<Type>(objectType);
    return static_cast<int32_t>(std::count_if(_segments.begin(), _segments.end(), [type](const Handle<GameObject>& h) {
        auto* piece = h ? h->GetComponent<BaseGamePiece>() : nullptr;
        return piece && piece->objectType == type;
    }));
}

// --- Display -------------------------------------------------------------------------------------

void WorldBehaviourScript::UpdateVisibilityOfSplitJointChoosers(bool force) {
    Camera* camera = Camera::main();
    // Simulation hides the choosers at every zoom level, and so does the lack of a main camera.
    bool shown = camera && camera->orthographicSize() < kChooserCameraSize && !simulating;
    // The pieces are touched only when the state flips, which keeps repeated calls cheap. Forcing
    // applies the state again, and while the choosers are shown in a tutorial it also repeats the
    // zoom message.
    if (shown != splitJointChoosersShowing || force) {
        SetVisibilityForJointChoosers(shown);
        if (shown && Feedback().TutorialActive()) Messenger::Broadcast("TutorialZoomIn");
    }
    splitJointChoosersShowing = shown;
}

// Applies one state to all anchors and connecting pieces and stores it in
// splitJointChoosersShowing, the value the next unforced update compares against. Split numbers
// appear only on anchors marked to split, even when show is true.
void WorldBehaviourScript::SetVisibilityForJointChoosers(bool show) {
    for (GameObject* go : GetAllAnchors(true))
        if (AnchorBehaviourScript* anchor = AnchorOf(go)) anchor->SetSplitNumbersVisible(show && anchor->shouldSplitForDrawBridge);
    for (GameObject* go : GetAllConnectingObjects())
        if (auto* piece = go->GetComponent<BaseConnectingPiece>()) piece->SetVisibilityForSplitJointChoosers(show);
    splitJointChoosersShowing = show;
}

// Updates the chooser positions while the choosers are switched on, then switches them off. The
// stored flag ends up false, so the next unforced visibility update shows them again if the camera
// is close enough.
void WorldBehaviourScript::CorrectlyPlaceSplitJointsAfterLoad() {
    SetVisibilityForJointChoosers(true);
    for (GameObject* go : GetAllSimulationObjects(true, false))
        if (auto* piece = go->GetComponent<BaseConnectingPiece>()) piece->UpdateSplitChooserPositions();
    SetVisibilityForJointChoosers(false);
}

void WorldBehaviourScript::SetMovingHandlesVisible(bool value) {
    for (const auto& h : _suspensions)
        if (auto* arc = h ? h->GetComponent<SuspensionBehaviourScript>() : nullptr) arc->SetMovingHandleVisible(value);
}

void WorldBehaviourScript::PerformAnchorHingeVisibilityStuffAfterLoad() {
    for (const auto& h : _anchors)
        if (AnchorBehaviourScript* anchor = AnchorOf(h.get())) anchor->hideHingeAlways = false;
}

// Makes one depth the editable one. The editing plane is moved to it, so a depth of 2 gives a
// plane through z = 2 facing negative z, and objects at other depths are displayed as inactive.
void WorldBehaviourScript::SetWorkingDepth(int32_t newDepth) {
    currentDepth = newDepth;
    complexEditingPlane = Plane(Vector3{0.0f, 0.0f, -1.0f}, Vector3{0.0f, 0.0f, static_cast<float>(newDepth)});
    PrefabManager* prefabs = PrefabManager::Instance();
    for (GameObject* go : GetAllSimulationObjects(true, true)) {
        auto* piece = go->GetComponent<BaseGamePiece>();
        if (!piece) continue;
        const bool atDepth = piece->depth == newDepth;
        if (auto* anchor = dynamic_cast<AnchorBehaviourScript*>(piece)) {
            // Anchors show their depth through their editor UI and keep their material, so they
            // skip the material swap below.
            anchor->ShowEditorUI(atDepth);
            continue;
        }
        const auto& material = atDepth ? prefabs->defaultMaterial : prefabs->defaultTransparentMaterial;
        // A material that is not set leaves the renderers with what they have instead of clearing
        // them.
        if (!material) continue;
        for (MeshRenderer* renderer : go->GetComponentsInChildren<MeshRenderer>(true)) renderer->SetSharedMaterial(material);
    }
}

// --- Budget --------------------------------------------------------------------------------------

int32_t WorldBehaviourScript::CalculateTotalSpentMoney() const { return Budget().CalculateTotalSpentMoney(); }

// Reads the figure from the level parameters, not the budgetAvailable field that
// SetBudgetAvailable writes. Without level parameters it is 0.
int32_t WorldBehaviourScript::GetTotalBudgetAvailable() const {
    const LevelParametersScript* p = levelParameters.get();
    return p ? p->budgetAvailable : 0;
}

void WorldBehaviourScript::SetBudgetAvailable(int32_t amount) {
    budgetAvailable = amount;
    UpdateBudgetUI();
}

bool WorldBehaviourScript::CanAfford(BrushType brush, float length) const { return Budget().CanAfford(brush, length); }
bool WorldBehaviourScript::IsResourceLimited(BrushType brush) const { return Budget().IsResourceLimited(brush); }
int32_t WorldBehaviourScript::AmountLeftForResource(BrushType brush) const { return Budget().AmountLeftForResource(brush); }
int32_t WorldBehaviourScript::AmountUsedForResource(BrushType brush) const { return Budget().AmountUsedForResource(brush); }
int32_t WorldBehaviourScript::AmountBudgetedForResource(BrushType brush) const {
    return Budget().AmountBudgetedForResource(brush);
}
bool WorldBehaviourScript::IsResourceAvailable(BrushType brush) const { return Budget().IsResourceAvailable(brush); }
std::string WorldBehaviourScript::GetLocalizedStringForBrushType(BrushType brush) {
    return BridgeBudget::GetLocalizedStringForBrushType(brush);
}
void WorldBehaviourScript::UpdateBudgetUI() const { Budget().UpdateBudgetUI(); }
void WorldBehaviourScript::UpdateResourceLimitUI() const { Budget().UpdateResourceLimitUI(); }
bool WorldBehaviourScript::AreWeOverBudget() const { return Budget().AreWeOverBudget(); }
bool WorldBehaviourScript::IsBridgeEmpty() const { return Budget().IsBridgeEmpty(); }
bool WorldBehaviourScript::AreWeOverResourced() const { return Budget().AreWeOverResourced(); }

void WorldBehaviourScript::UpdateBudgetAfterEndOfFrame() {
    // One refresh a frame prices everything made in it; a load makes hundreds of pieces at once.
    StopCoroutine(kBudgetRoutine);
    StartCoroutine(kBudgetRoutine, UpdateBudgetAfterEndOfFrameRoutine());
}

Routine WorldBehaviourScript::UpdateBudgetAfterEndOfFrameRoutine() {
    // Waiting lets the pieces made or removed later in this frame enter the total. Until then
    // budgetSpent holds the earlier sum, so code running in the same frame must not read it as
    // current.
    co_await Wait::EndOfFrame();
    UpdateResourceLimitUI();
    // Stored before the budget display is refreshed, so that the refresh runs with the new total
    // in place.
    budgetSpent = CalculateTotalSpentMoney();
    UpdateBudgetUI();
}

// --- Undo recording ------------------------------------------------------------------------------

UndoQueueBehaviourScript* WorldBehaviourScript::UndoQueue() {
    UndoQueueBehaviourScript* queue = UndoQueueBehaviourScript::Instance();
    // Called for its side effect: it makes sure feedback_ is filled before the pointer is shared
    // with the queue.
    Feedback();
    queue->SetFeedback(feedback_);
    return queue;
}

// Call this before the records that belong to the operation, as PressMove does before it records
// the anchor.
void WorldBehaviourScript::StartNewUndoOperation() { UndoQueue()->StartOperation(true); }

void WorldBehaviourScript::AddUndoOperationToQueue(UndoOperationType operationType, GameObject* go) {
    // The object's state is read at the moment of the call, so the caller's timing decides what is
    // stored: PressMove records the anchor before moving it. Objects that have no save parameters
    // leave no record.
    std::optional<ObjectSaveParameters> record = GetSaveParametersForGameObject(go);
    if (!record) return;
    UndoQueueBehaviourScript* queue = UndoQueue();
    switch (operationType) {
        case UndoOperationType::Create: queue->CreatedGameObject(*record); break;
        case UndoOperationType::Delete: queue->DeletedGameObject(*record); break;
        case UndoOperationType::Move: queue->MovedGameObject(*record); break;
        case UndoOperationType::Split: queue->SplitGameObject(*record); break;
        default: break;
    }
}

std::optional<WorldBehaviourScript::ObjectSaveParameters> WorldBehaviourScript::GetSaveParametersForGameObject(GameObject* go) {
    auto* piece = go ? go->GetComponent<BaseGamePiece>() : nullptr;
    // Empty for a null object and for one without a game piece; a piece may also decline by
    // returning nothing itself.
    return piece ? piece->GetSaveParameters() : std::nullopt;
}

}  // namespace vz::game
