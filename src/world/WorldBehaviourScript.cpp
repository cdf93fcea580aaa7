/*
 * Builds, edits and measures the bridge, held as one list of object handles per kind of element,
 * with anchors as the nodes and connecting pieces as the edges. A new piece goes from
 * ConnectAnchors through CanConnectWithBrush to MakePiece, which lists it, and then gets its
 * anchors, id and undo record; RemoveGameObject takes those links apart again. A listed handle can
 * go empty, so walks over the lists check for null. Templates are registered in Awake, before
 * elements are made from them. Stress reports gather per physics step and are averaged per frame,
 * while costs feed a running total that a removal recomputes.
 */
#include "world/WorldBehaviourScript.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <initializer_list>
#include <numeric>
#include <string>

#include "core/ParameterManager.h"
#include "core/PrefabManager.h"
#include "core/SFXManager.h"
#include "core/StaticStrings.h"
#include "core/Utilities.h"
#include "engine/Log.h"
#include "engine/bus/Messenger.h"
#include "engine/math/Mathf.h"
#include "engine/math/Quaternion.h"
#include "engine/math/Random.h"
#include "engine/render/Camera.h"
#include "engine/scene/Transform.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/TemplateRegistry.h"
#include "engine/time/Time.h"
#include "levels/BackgroundManager.h"
#include "levels/LevelManager.h"
#include "levels/LightingManager.h"
#include "levels/NodeEventManager.h"
#include "pieces/AnchorBehaviourScript.h"
#include "pieces/BaseConnectingPiece.h"
#include "pieces/BaseRopePiece.h"
#include "pieces/BrokenPieceScript.h"
#include "pieces/PickupColliderScript.h"
#include "pieces/PieceTemplates.h"
#include "pieces/PistonAndSuspensionTemplates.h"
#include "pieces/RopeAndDebrisTemplates.h"
#include "pieces/PistonBehaviourScript.h"
#include "pieces/SuspensionBehaviourScript.h"
#include "world/PlacementGrid.h"
#include "levels/LevelParametersScript.h"
#include "world/BridgeBudget.h"
#include "world/BridgeFeedback.h"
#include "ui/hud/UIManager.h"
#include "world/BridgeGraphEditor.h"
#include "world/BridgePlacementRules.h"
#include "world/LinesCanvasManager.h"
#include "ui/ScriptLocalization.h"

namespace vz::game {
namespace {

using Brush = WorldBehaviourScript::BrushType;
using Type = BaseGamePiece::ObjectType;

constexpr float kAnchorZ = -11.0f;
// Anchors and pieces of the main-menu level are drawn flatter.
constexpr Vector3 kIntroScale{1.0f, 1.0f, 0.4f};
// Number of frames LateUpdate averages the stress gauge over; a larger value makes the gauge
// smoother but slower to follow a peak.
constexpr int32_t kLiveStressFrames = 5;

// Skips handles whose object is gone, so callers may use the collected pointers without a null
// check.
void Append(std::vector<GameObject*>& out, const std::vector<Handle<GameObject>>& list) {
    for (const auto& h : list)
        if (GameObject* go = h.get()) out.push_back(go);
}

// The live objects of the lists in order, in one allocation: the runner and the budget ask for
// every piece each frame.
std::vector<GameObject*> Gathered(std::initializer_list<const std::vector<Handle<GameObject>>*> lists) {
    // Dead handles are counted too, so the total is an upper bound and the reserve covers every
    // push that follows.
    size_t total = 0;
    for (const auto* list : lists) total += list->size();
    std::vector<GameObject*> out;
    out.reserve(total);
    for (const auto* list : lists) Append(out, *list);
    return out;
}

BaseGamePiece* PieceOf(GameObject* go) { return go ? go->GetComponent<BaseGamePiece>() : nullptr; }

// The order of the ends does not matter: a piece from 3 to 7 also matches the pair 7, 3.
bool JoinsPair(const BaseConnectingPiece* piece, const GameObject* a, const GameObject* b) {
    GameObject* pa = piece->anchorA.get();
    GameObject* pb = piece->anchorB.get();
    return (pa == a && pb == b) || (pa == b && pb == a);
}

// Removes every handle to the object and keeps the order of the rest, which the position-based
// cache in GenerateUniqueObjectID profits from.
void Erase(std::vector<Handle<GameObject>>& list, GameObject* go) {
    list.erase(std::remove_if(list.begin(), list.end(), [go](const Handle<GameObject>& h) { return h.get() == go; }),
               list.end());
}

}  // namespace

float WorldBehaviourScript::GetFloatCostFor(BrushType brush, float length) {
    return BridgeBudget::PricePerMetre(brush) * length;
}

int32_t WorldBehaviourScript::GetCostFor(BrushType brush, float length) {
    return Utilities::TruncateToInt(GetFloatCostFor(brush, length));
}

void WorldBehaviourScript::Awake() {
    PieceTemplates::EnsureRegistered();
    Messenger::AddListener(StaticStrings::LevelFailed, this, &WorldBehaviourScript::LevelFailedCallback);
    // Which pieces a phase drives is the event's level's exclusion list; without a run-time, all.
    if (!drawBridgePhases.eventDrivesSegment)
        drawBridgePhases.eventDrivesSegment = [](GameObject* eventObject, int32_t segmentId) {
            NodeEventManager* runTime = NodeEventManager::For(eventObject);
            return !runTime || runTime->DoesEventObjectActivateSegmentId(eventObject, segmentId);
        };
    LevelManager* levels = LevelManager::Instance();
    const LevelManager::Level* level = levels->CurrentActiveLevel();
    // Without an active level only the sky, god mode and hand-over loads are skipped; the cursor
    // below is still made.
    if (level) {
        // Set either way, so a god-mode level never leaves it on for the next one.
        ParameterManager::Instance()->SetGodMode(levels->IsGodModeEnabled());
        ApplyLevelCategory(level->levelCategory);
        StartHandOverLoads();
    } else {
        Log::Error("Awake world couldn't find level to load?");
    }
    // Made once and kept inactive at the origin; a cursor that is already set is left as it is.
    if (!gridSnappingCursor)
        if (GameObject* cursor = PrefabManager::Instance()->gridSnappingCursor.Instantiate()) {
            cursor->transform()->SetPosition({});
            cursor->SetActive(false);
            gridSnappingCursor = cursor;
        }
}


void WorldBehaviourScript::SaveSimulationCameraValues(float posX, float posY, float posZ, float rotX, float rotY,
                                                      float rotZ, float size) {
    savedSimulationCameraPosition = {posX, posY, posZ};
    savedSimulationCameraRotation = {rotX, rotY, rotZ};
    savedSimulationCameraSize = size;
}

// There is no separate flag: a zero position or a zero size means nothing was saved. A camera
// stored at exactly (0, 0, 0) therefore reads as not saved, whatever its rotation.
bool WorldBehaviourScript::HasSavedSimulationCamera() const {
    return savedSimulationCameraPosition != Vector3{} && savedSimulationCameraSize != 0.0f;
}

// --- Sky and lights ------------------------------------------------------------------------------

void WorldBehaviourScript::ApplyLevelCategory(LevelManager::LevelCategory category) {
    // Either manager may be unset, in which case the other still gets the category.
    if (lightingManager) lightingManager->SetLevelCategory(category);
    if (backgroundManager) backgroundManager->SetLevelCategory(category);
}

// Both get the same duration, so lights and background change over the same span.
void WorldBehaviourScript::AnimateToLevelCategory(LevelManager::LevelCategory category) {
    if (lightingManager) lightingManager->AnimateToLevelCategory(category, levelSwapAmbienceDuration);
    if (backgroundManager) backgroundManager->AnimateLevelCategory(category, levelSwapAmbienceDuration);
}

namespace {

// The world positions of the active terrain layouts under the level object.
std::vector<Vector3> TerrainLayoutPositions() {
    // With no object tagged as the level the result stays empty, and the width and height taken
    // from it are 0.
    std::vector<Vector3> out;
    GameObject* level = GameObject::FindWithTag("Level");
    if (!level) return out;
    // The tag search covers the whole scene, so layouts that are inactive or belong under another
    // object are filtered out here.
    for (GameObject* layout : GameObject::FindGameObjectsWithTag("TerrainLayout"))
        if (layout->activeInHierarchy() && layout->transform()->IsChildOf(level->transform()))
            out.push_back(layout->transform()->position());
    return out;
}

}  // namespace

// The largest x among the layouts, not a difference between two edges: layouts at x 0, 25 and 40
// give 40. The search starts from 0, so layouts that all lie left of the origin give 0.
float WorldBehaviourScript::GetLayoutWidth() const {
    float width = 0.0f;
    for (const Vector3& p : TerrainLayoutPositions()) width = std::max(width, p.x);
    return width;
}

float WorldBehaviourScript::GetLayoutHeightOffset() const {
    float height = 0.0f;
    for (const Vector3& p : TerrainLayoutPositions()) height = std::max(height, p.y);
    return height;
}

void WorldBehaviourScript::SetThemeFromSandbox(Static::Theme theme) { ApplyLevelCategory(CategoryForSandboxTheme(theme)); }

// A theme without a case of its own falls back to Alpine, so a newly added theme shows that sky
// until it gets a line here.
LevelManager::LevelCategory WorldBehaviourScript::CategoryForSandboxTheme(Static::Theme theme) {
    using Category = LevelManager::LevelCategory;
    switch (theme) {
        case Static::Theme::Desert: return Category::Desert;
        case Static::Theme::Ancient: return Category::Ancient;
        case Static::Theme::Funland: return Category::Funland;
        case Static::Theme::SnowDrift: return Category::Snow;
        case Static::Theme::ZenGardens: return Category::Zen;
        case Static::Theme::TropicalParadise: return Category::Tropical;
        case Static::Theme::Sandbox: return Category::Sandbox;
        case Static::Theme::Area51: return Category::Area51;
        default: return Category::Alpine;
    }
}

// Runs through the message Awake subscribes to; it only records the state.
void WorldBehaviourScript::LevelFailedCallback() { simulationState = SimulationState::Fail; }

// --- Bridge graph --------------------------------------------------------------------------------

int32_t WorldBehaviourScript::GenerateUniqueObjectID() const {
    // Every element's live id is read on each call; only the component lookup is remembered per
    // list position, and taken again when the object there changed or its piece is gone.
    int32_t highest = 0;
    // Counts live objects across all the lists and serves as the cache index: with 3 static and 2
    // other anchors, the first segment uses entry 5. The order of the lists must stay fixed for
    // the entries to keep matching.
    size_t i = 0;
    for (const auto* list : {&_staticAnchors, &_anchors, &_segments, &_roads, &_pistons, &_suspensions, &_cablesStrong,
                             &_suspensionSegments, &_ropes})
        for (const auto& h : *list) {
            GameObject* go = h.get();
            if (!go) continue;
            if (i == idScanPieces_.size()) idScanPieces_.emplace_back();
            PieceLookup& entry = idScanPieces_[i++];
            BaseGamePiece* piece = entry.piece.get();
            // Removing an element shifts those after it by one entry. Their stored object then
            // differs, so each is looked up again once and matches on the next call.
            if (!piece || entry.object != go) {
                piece = PieceOf(go);
                entry = {go, Handle<BaseGamePiece>(piece)};
            }
            if (piece) highest = std::max(highest, piece->objectID);
        }
    // Drops the entries past the last live object, so the cache shrinks with the bridge.
    idScanPieces_.resize(i);
    // Ids 1, 4 and 7 give 8; gaps are not filled. An empty bridge gives 1, so generated ids are
    // positive and callers can treat 0 or less as no id. Once the element with the highest id has
    // been removed, that id can be handed out again.
    return highest + 1;
}

// The parent of all anchors and pieces made here, created on first use and again if the handle has
// gone empty.
GameObject* WorldBehaviourScript::GetUserGroup() {
    if (!currentUserGroup) currentUserGroup = GameObject::Create("User");
    return currentUserGroup.get();
}

// Makes an anchor, lists it as static or ordinary and readies it for editing. Returns null, with
// nothing listed, when the position is not finite or the template yields no anchor.
GameObject* WorldBehaviourScript::CreateAnchorAtPosition(Vector2 pos, bool isStatic, bool createUndo, int32_t explicitID) {
    // A NaN compares unequal to everything, so such an anchor could never be found again by its
    // position and would spoil the lengths and costs of its pieces.
    if (!std::isfinite(pos.x) || !std::isfinite(pos.y)) {
        Log::Warning("An anchor at a position that is not finite is not made");
        return nullptr;
    }
    GameObject* go = TemplateRegistry::Instantiate(PieceTemplates::kAnchor, Vector3{pos.x, pos.y, kAnchorZ},
                                                   Quaternion::identity(), GetUserGroup()->transform());
    auto* anchor = go ? go->GetComponent<AnchorBehaviourScript>() : nullptr;
    // Checked before the object is listed, so a failed instance can simply be destroyed and no
    // list has to be repaired.
    if (!anchor) {
        Log::Error("The anchor template makes no anchor");
        if (go) DestroyImmediate(go);
        return nullptr;
    }
    (isStatic ? _staticAnchors : _anchors).emplace_back(go);
    anchor->origin = pos;
    anchor->depth = currentDepth;
    // The anchor is already listed, so the first one is Anchor1. Names can repeat: with five
    // anchors, deleting one and adding another gives Anchor5 a second time. The objectID is what
    // identifies an element.
    go->SetName("Anchor" + std::to_string(_anchors.size() + _staticAnchors.size()));
    anchor->SetKinematic(isStatic);
    // A positive explicit id is kept, which lets a caller restore an element under its former id;
    // otherwise the next id is taken. The id is set before the undo operation is queued for this
    // object.
    anchor->objectID = explicitID > 0 ? explicitID : GenerateUniqueObjectID();
    if (createUndo) AddUndoOperationToQueue(UndoOperationType::Create, go);
    anchor->hideHingeAlways = false;
    if (IsIntroLevel()) {
        go->transform()->SetLocalScale(kIntroScale);
        anchor->introLevelHack = true;
        anchor->ghostAnchor = true;
    }
    // The margin lies 12 units inside the right world bound: a bound of 60 gives 48.
    anchor->SetRightMargin(static_cast<float>(worldBoundRight - 12));
    anchor->SetToEditorMode();
    return go;
}

// Both segment brushes share one list, so code that must tell them apart has to read the piece's
// objectType. A brush that makes no piece gives null, which MakePiece turns into a null result.
std::vector<Handle<GameObject>>* WorldBehaviourScript::ListForBrush(BrushType brush) {
    switch (brush) {
        case Brush::BrushRoad: return &_roads;
        case Brush::BrushSegment:
        case Brush::BrushSegmentStrong: return &_segments;
        case Brush::BrushPiston: return &_pistons;
        case Brush::BrushRope: return &_ropes;
        case Brush::BrushSuspension: return &_suspensions;
        case Brush::BrushSuspensionSegment: return &_suspensionSegments;
        case Brush::BrushCableStrong: return &_cablesStrong;
        default: return nullptr;
    }
}

// Instantiates the brush's template under the user group and lists it. The piece has no anchors
// and no id from here yet; ConnectAnchors must supply them.
GameObject* WorldBehaviourScript::MakePiece(BrushType brush, Vector3 position, Quaternion rotation) {
    std::vector<Handle<GameObject>>* list = ListForBrush(brush);
    std::string_view templateName = PieceTemplates::TemplateNameForBrush(brush);
    if (!list || templateName.empty()) return nullptr;
    GameObject* go = TemplateRegistry::Instantiate(templateName, position, rotation, GetUserGroup()->transform());
    // An instance without a connecting piece is destroyed before it reaches the list, so what gets
    // listed here can be used as an edge of the bridge.
    if (go && !go->GetComponent<BaseConnectingPiece>()) {
        DestroyImmediate(go);
        return nullptr;
    }
    if (go) list->emplace_back(go);
    return go;
}

// A road is made in place; every other piece places itself between its anchors.
GameObject* WorldBehaviourScript::ConnectWithRoad(GameObject* anchorA, GameObject* anchorB) {
    // The road is centred on the midpoint: ends at (2, 0) and (6, 2) put it at (4, 1), turned by
    // the angle between them.
    Vector2 a = BaseGamePiece::PlanePosition(anchorA);
    Vector2 b = BaseGamePiece::PlanePosition(anchorB);
    return MakePiece(Brush::BrushRoad, a + (b - a) / 2.0f, Quaternion::Euler(0.0f, 0.0f, BridgePlacementRules::RoadAngle(a, b)));
}
GameObject* WorldBehaviourScript::ConnectWithSegment() { return MakePiece(Brush::BrushSegment); }
GameObject* WorldBehaviourScript::ConnectWithSegmentStrong() { return MakePiece(Brush::BrushSegmentStrong); }
GameObject* WorldBehaviourScript::ConnectWithPiston() { return MakePiece(Brush::BrushPiston); }
GameObject* WorldBehaviourScript::ConnectWithRope() { return MakePiece(Brush::BrushRope); }
GameObject* WorldBehaviourScript::ConnectWithCableStrong() { return MakePiece(Brush::BrushCableStrong); }
GameObject* WorldBehaviourScript::ConnectWithSuspensionSegment() { return MakePiece(Brush::BrushSuspensionSegment); }

GameObject* WorldBehaviourScript::ConnectWithSuspension(bool fromUserProgress, bool createUndo) {
    GameObject* go = MakePiece(Brush::BrushSuspension);
    // Both flags are set before ConnectAnchors assigns the anchors and switches the piece to
    // editor mode.
    if (auto* arc = go ? go->GetComponent<SuspensionBehaviourScript>() : nullptr) {
        arc->SetCreatingFromUserProgressLoad(fromUserProgress);
        arc->SetCreateUndo(createUndo);
    }
    return go;
}

// Joins two anchors with a piece of the given brush and returns it, or null when the pair is
// refused or no piece can be made. The order matters: the rule is checked before anything is
// instantiated, then come anchors and id, attachment to both ends, the undo record, and last the
// switch to editor mode.
GameObject* WorldBehaviourScript::ConnectAnchors(GameObject* anchorA, GameObject* anchorB, BrushType thisBrushType,
                                                 bool createUndo, int32_t explicitID, bool fromUserProgress,
                                                 bool playSound) {
    // An anchor cannot be joined to itself, and the rule check has to run before MakePiece lists
    // the new object.
    if (!anchorA || !anchorB || anchorA == anchorB || !CanConnectWithBrush(anchorA, anchorB, thisBrushType)) return nullptr;

    GameObject* go = nullptr;
    switch (thisBrushType) {
        case Brush::BrushRoad: go = ConnectWithRoad(anchorA, anchorB); break;
        case Brush::BrushSegment: go = ConnectWithSegment(); break;
        case Brush::BrushSegmentStrong: go = ConnectWithSegmentStrong(); break;
        case Brush::BrushPiston: go = ConnectWithPiston(); break;
        case Brush::BrushRope: go = ConnectWithRope(); break;
        case Brush::BrushSuspension: go = ConnectWithSuspension(fromUserProgress, createUndo); break;
        case Brush::BrushSuspensionSegment: go = ConnectWithSuspensionSegment(); break;
        case Brush::BrushCableStrong: go = ConnectWithCableStrong(); break;
        default: break;
    }
    auto* piece = go ? go->GetComponent<BaseConnectingPiece>() : nullptr;
    if (!piece) {
        Log::Error("ERROR! GameObject cannot be null");
        return nullptr;
    }
    if (IsIntroLevel()) {
        go->transform()->SetLocalScale(kIntroScale);
        if (auto* rope = dynamic_cast<BaseRopePiece*>(piece)) rope->fakeScale = kIntroScale;
    }

    lastConnectingElement = go;
    // Both ends are set before the piece is attached, so an anchor that looks at its new piece
    // finds the pair complete.
    piece->anchorA = anchorA;
    piece->anchorB = anchorB;
    piece->objectID = explicitID > 0 ? explicitID : GenerateUniqueObjectID();
    for (GameObject* end : {anchorA, anchorB})
        if (auto* anchor = end->GetComponent<AnchorBehaviourScript>()) anchor->AttachObject(go);
    // Recorded once attached, so the record names the half of a split anchor the piece joins.
    if (createUndo) AddUndoOperationToQueue(UndoOperationType::Create, go);
    // Pieces restored from saved progress skip the broadcast, sound, limit panel and running
    // total. Their cost is left to the budget update at the end of this method, which runs for
    // both cases.
    if (!fromUserProgress) {
        Messenger::Broadcast(StaticStrings::AnchorsConnected);
        UpdateResourceLimitUI();
        if (playSound) SFXManager::Instance()->PlayConnectionSoundForBrush(thisBrushType);
        if (IsResourceLimited(thisBrushType))
            Feedback().ShowLimitedResourceUsedPanelString(GetLocalizedStringForBrushType(thisBrushType) + " " +
                                                          ScriptLocalization::Get("Available") + ": " +
                                                          std::to_string(AmountLeftForResource(thisBrushType)));
        HideArcHandleAt(thisBrushType, anchorA, anchorB);
        // One gesture cannot pass the limit: each piece counts against the running total at once.
        Brush priced = BaseConnectingPiece::ObjectTypeToBrush(piece->objectType);
        // The price uses the distance between the anchors in the plane. Adding in 64 bits keeps a
        // very large total from wrapping before Saturate brings it back to the 32-bit range.
        float length = Vector2::Distance(BaseGamePiece::PlanePosition(anchorA), BaseGamePiece::PlanePosition(anchorB));
        budgetSpent = BridgeBudget::Saturate(static_cast<int64_t>(budgetSpent) + GetCostFor(priced, length));
    }
    // A tutorial keeps the rate out of the player's hands, unless the level's hydraulic phases make
    // the rate the lesson (its step waits for the slider's full extension).
    if (auto* piston = dynamic_cast<PistonBehaviourScript*>(piece);
        piston && Feedback().TutorialActive() && !NodeEventManager::Instance()->AnyHydraulicEvents())
        piston->DisableSlider();

    // An end without a piece is written as -1. Piece 12 between anchors 3 and 7 gets 12--3_7
    // appended to its template name.
    auto idOf = [](GameObject* end) { return PieceOf(end) ? PieceOf(end)->objectID : -1; };
    go->SetName(go->name() + std::to_string(piece->objectID) + "--" + std::to_string(idOf(anchorA)) + "_" +
                std::to_string(idOf(anchorB)));
    // Comes after the anchors and id are in place, since the pieces other than roads position
    // themselves between their anchors.
    piece->SetToEditorMode();
    UpdateBudgetAfterEndOfFrame();
    return go;
}

// A pair of anchors holds at most one road and one other piece. An empty pair takes any brush, a
// pair with a road takes a segment, piston, rope or cable, and a pair with one of those takes only
// a road. The order of the two anchors makes no difference.
bool WorldBehaviourScript::CanConnectWithBrush(GameObject* anchorA, GameObject* anchorB, BrushType thisBrush) const {
    bool road = false;
    bool other = false;
    // A piece joins its anchors' attached lists when it is made and leaves them when it goes, so
    // anchor A's own list holds every piece of the pair; that keeps the rule cheap on long bridges.
    auto* first = anchorA ? anchorA->GetComponent<AnchorBehaviourScript>() : nullptr;
    std::vector<GameObject*> candidates;
    if (first) {
        for (const auto& h : first->GetAttachedObjects())
            if (GameObject* go = h.get()) candidates.push_back(go);
    } else {
        // With no anchor script on the first end there is no attached list to read, so every
        // connecting piece is searched.
        candidates = GetAllConnectingObjects();
    }
    for (GameObject* go : candidates) {
        auto* piece = go->GetComponent<BaseConnectingPiece>();
        if (!piece || !JoinsPair(piece, anchorA, anchorB)) continue;
        switch (piece->objectType) {
            case Type::Road: road = true; break;
            case Type::Segment:
            case Type::SegmentStrong:
            case Type::Piston:
            case Type::Rope:
            case Type::CableStrong: other = true; break;
            // Suspension arcs and their segments are not counted as occupying the pair, so they
            // block no later piece. They are still refused themselves where a road or another
            // piece already lies.
            default: break;
        }
    }
    if (road && other) return false;
    if (road)
        return thisBrush == Brush::BrushSegment || thisBrush == Brush::BrushSegmentStrong || thisBrush == Brush::BrushPiston ||
               thisBrush == Brush::BrushRope || thisBrush == Brush::BrushCableStrong;
    if (other) return thisBrush == Brush::BrushRoad;
    return true;
}

void WorldBehaviourScript::AddStaticAnchor(GameObject* go) {
    if (!go) return;
    _staticAnchors.emplace_back(go);
    // The anchor script may sit on a child object. An id that is already positive is kept, so ids
    // set beforehand stay valid.
    if (auto* anchor = go->GetComponentInChildren<AnchorBehaviourScript>(true))
        if (anchor->objectID <= 0) anchor->objectID = GenerateUniqueObjectID();
}

// Removes an element with everything that depends on it. An anchor takes its attached pieces along
// through a recursive call, and an arc takes its own segments and anchors. Totals and displays are
// brought up to date at each level of the recursion.
void WorldBehaviourScript::RemoveGameObject(GameObject* go, bool createUndo, bool refund, bool forceKinematic) {
    // Also ends repeated calls: an element already taken out by a cascade is no longer listed, so
    // a second removal does nothing.
    if (!IsObjectInLists(go)) return;
    auto* kinematic = go->GetComponent<AnchorBehaviourScript>();
    // Fixed anchors stay, along with their pieces, unless the caller forces the removal.
    if (kinematic && kinematic->isKinematic && !forceKinematic) return;
    // The element's record comes first, so an anchor's precedes its pieces' in the step.
    if (createUndo) AddUndoOperationToQueue(UndoOperationType::Delete, go);
    if (auto* anchor = go->GetComponent<AnchorBehaviourScript>()) {
        // A copy, because each piece removed below detaches itself from this anchor and so changes
        // the list being walked.
        const std::vector<Handle<GameObject>> attached = anchor->GetAttachedObjects();
        for (const auto& h : attached)
            if (GameObject* piece = h.get()) RemoveGameObject(piece, createUndo, refund, false);
    } else if (auto* piece = go->GetComponent<BaseConnectingPiece>()) {
        // Only the anchors' side of the link is needed gone here; the loop below still reads
        // anchorA and anchorB from the piece.
        piece->DetachFromAnchors();
        for (GameObject* end : {piece->anchorA.get(), piece->anchorB.get()}) {
            auto* anchor = end ? end->GetComponent<AnchorBehaviourScript>() : nullptr;
            // An end that belongs to an arc may have just lost its last ordinary piece, so the arc
            // decides anew whether its handle shows.
            GameObject* parent = anchor ? anchor->parentObject.get() : nullptr;
            if (auto* arc = parent ? parent->GetComponent<SuspensionBehaviourScript>() : nullptr) arc->RefreshHandleVisibility();
        }
        if (auto* arc = dynamic_cast<SuspensionBehaviourScript*>(piece)) arc->RemoveAllChildrenSegmentsAndAnchors();
    }
    // Unlisting comes before Destroy and before the total is taken, so the element is not counted
    // even if the object lives on for the rest of the frame.
    for (auto* list : {&_anchors, &_roads, &_segments, &_suspensionSegments, &_ropes, &_cablesStrong, &_pistons, &_suspensions})
        Erase(*list, go);
    Destroy(go);
    // Computed afresh instead of subtracting a price, which also replaces the running total that
    // ConnectAnchors adds to.
    budgetSpent = CalculateTotalSpentMoney();
    UpdateBudgetUI();
    UpdateResourceLimitUI();
}

std::vector<GameObject*> WorldBehaviourScript::GetAllAnchors(bool includeStatic) const {
    std::vector<GameObject*> out;
    Append(out, _anchors);
    if (includeStatic) Append(out, _staticAnchors);
    return out;
}

// Lists anchors before or after the pieces, static ones ahead of the others. Callers that need
// nodes ready before edges ask for anchors first.
std::vector<GameObject*> WorldBehaviourScript::GetAllSimulationObjects(bool includeStaticAnchors, bool anchorsFirst) const {
    std::vector<GameObject*> out;
    auto anchors = [&] {
        if (includeStaticAnchors) Append(out, _staticAnchors);
        Append(out, _anchors);
    };
    if (anchorsFirst) anchors();
    for (const auto* list : {&_segments, &_roads, &_pistons, &_suspensions, &_cablesStrong, &_suspensionSegments, &_ropes})
        Append(out, *list);
    if (!anchorsFirst) anchors();
    return out;
}

std::vector<GameObject*> WorldBehaviourScript::GetAllConnectingObjects() const {
    return Gathered({&_segments, &_roads, &_pistons, &_suspensions, &_ropes, &_suspensionSegments, &_cablesStrong});
}

// Leaves out the suspension arcs, since an arc's span is already covered by the segments made
// along it and would otherwise be measured twice.
std::vector<GameObject*> WorldBehaviourScript::GetAllConnectingObjectsForFootprint() const {
    return Gathered({&_segments, &_roads, &_pistons, &_ropes, &_suspensionSegments, &_cablesStrong});
}

// Returns the first match with anchors searched before pieces, or null. The full list is gathered
// on each call, so repeated lookups in a loop are costly.
GameObject* WorldBehaviourScript::FindGameObjectByID(int32_t id) const {
    for (GameObject* go : GetAllSimulationObjects(true, true))
        if (BaseGamePiece* piece = PieceOf(go); piece && piece->objectID == id) return go;
    return nullptr;
}

// Ordinary anchors are tried before static ones, so an ordinary anchor wins when both lie at the
// point.
GameObject* WorldBehaviourScript::GetAnchorAtPoint(Vector2 point, int precision) const {
    for (const auto* list : {&_anchors, &_staticAnchors})
        for (const auto& h : *list)
            if (GameObject* go = h.get(); go && Utilities::ApproximatelyEquals(BaseGamePiece::PlanePosition(go), point, precision))
                return go;
    return nullptr;
}

// Unlike CanConnectWithBrush, this counts suspension arcs and their segments as well.
bool WorldBehaviourScript::AlreadyConnected(GameObject* anchorA, GameObject* anchorB) const {
    for (GameObject* go : GetAllConnectingObjects())
        if (auto* piece = go->GetComponent<BaseConnectingPiece>(); piece && JoinsPair(piece, anchorA, anchorB)) return true;
    return false;
}

bool WorldBehaviourScript::IsObjectInLists(GameObject* go) const {
    // A dead handle reads as null, so without this check a null argument could match one and be
    // reported as listed.
    if (!go) return false;
    for (const auto* list : {&_staticAnchors, &_anchors, &_roads, &_segments, &_ropes, &_pistons, &_suspensions,
                             &_suspensionSegments, &_cablesStrong})
        for (const auto& h : *list)
            if (h.get() == go) return true;
    return false;
}

// Gives 300 for a segment alongside the road, 600 for a strong one and 0 for neither. The values
// are assigned, not added, which suits a pair that holds at most one piece besides its road.
float WorldBehaviourScript::RoadReinforceAmount(GameObject* anchorA, GameObject* anchorB) const {
    float amount = 0.0f;
    for (GameObject* go : GetAllConnectingObjects()) {
        auto* piece = go->GetComponent<BaseConnectingPiece>();
        if (!piece || !JoinsPair(piece, anchorA, anchorB)) continue;
        if (piece->objectType == Type::Segment) amount = 300.0f;
        if (piece->objectType == Type::SegmentStrong) amount = 600.0f;
    }
    return amount;
}

GameObject* WorldBehaviourScript::FindClosestPistonToPoint(Vector2 point) const {
    GameObject* best = nullptr;
    float bestDistance = 0.0f;
    for (const auto& h : _pistons) {
        GameObject* go = h.get();
        if (!go) continue;
        float d = Vector2::Distance(BaseGamePiece::PlanePosition(go), point);
        // The null test lets the first live piston in whatever its distance; after that only a
        // strictly smaller distance replaces it, so the earlier one wins a tie.
        if (!best || d < bestDistance) {
            best = go;
            bestDistance = d;
        }
    }
    return best;
}

float WorldBehaviourScript::FindApproximateCenterOfBridge() const {
    float smallest = 999.0f;
    float largest = -999.0f;
    for (const auto& h : _staticAnchors)
        if (GameObject* go = h.get()) {
            float x = go->transform()->position().x;
            smallest = std::min(smallest, x);
            largest = std::max(largest, x);
        }
    return (largest - smallest) / 2.0f;
}

// Shown only when zoomed in to an orthographic size below 4, and not in tutorial levels. A size of
// exactly 4 hides them; no active level counts as not a tutorial.
bool WorldBehaviourScript::ShouldShowSplijtJoinChoosers() const {
    Camera* camera = Camera::main();
    if (!camera || camera->orthographicSize() >= 4.0f) return false;
    const LevelManager::Level* level = LevelManager::Instance()->CurrentActiveLevel();
    return !level || level->levelCategory != LevelManager::LevelCategory::Tutorial;
}

Vector2 WorldBehaviourScript::SnapToGrid(Vector2 worldPos, bool forceSnap) const {
    if (!snapEnabled && !forceSnap) return worldPos;
    return PlacementGrid::Snap(worldPos);
}

// --- Simulation ----------------------------------------------------------------------------------

void WorldBehaviourScript::PrepareForSimulation() {
    // Anchors come first, so each is prepared before the pieces joined to it. The list is gathered
    // up front, so objects made while it is walked are not visited.
    for (GameObject* go : GetAllSimulationObjects(true, true))
        if (BaseGamePiece* piece = PieceOf(go)) {
            piece->ShowEditorUI(false);
            piece->PrepareForSimulation();
        }
}

void WorldBehaviourScript::PrepareForEditing() {
    for (GameObject* go : GetAllSimulationObjects(true, true))
        if (BaseGamePiece* piece = PieceOf(go)) {
            piece->ShowEditorUI(true);
            piece->SetToEditorMode();
        }
}

// Keeps the highest report of the current physics step. Reports of 0.4, 0.7 and 0.5 in one step
// leave 0.7; a first report of 0.3 in the next step replaces it. Outside a step a report can only
// raise the value.
void WorldBehaviourScript::SetHighestStress(float value) {
    // Reports come from inside a physics step; the first one of a step replaces the last step's.
    if (Time::inFixedTimeStep() && stressStepTime_ != Time::fixedTimeAsDouble()) {
        stressStepTime_ = Time::fixedTimeAsDouble();
        highestStress = 0.0f;
    }
    highestStress = std::max(highestStress, value);
}

void WorldBehaviourScript::FixedUpdate() {
    // If a report already opened this step, clearing now would lose it. Otherwise the step is
    // opened here, so a step without reports reads 0 and later reports in it do not clear the
    // value again.
    if (stressStepTime_ == Time::fixedTimeAsDouble()) return;
    stressStepTime_ = Time::fixedTimeAsDouble();
    highestStress = 0.0f;
}

void WorldBehaviourScript::LateUpdate() {
    // One sample per frame, even if several physics steps or none ran since the last one. Pushing
    // first also guarantees the division below has at least one value.
    liveStressValues.push_back(highestStress);
    while (liveStressValues.size() > static_cast<size_t>(kLiveStressFrames)) liveStressValues.pop_front();
    float sum = std::accumulate(liveStressValues.begin(), liveStressValues.end(), 0.0f);
    // Divides by the samples held, so the first frames are not pulled down: after 0.4 and 0.8 the
    // gauge shows 0.6. With a full window of 0, 0, 0, 0.5 and 1 it shows 0.3.
    liveStressGaugeValue_ = sum / static_cast<float>(liveStressValues.size());
    // Only a run has stress to show; while building the gauge keeps what the HUD reset it to.
    if (simulating) UIManager::Instance()->SetHighestStress(liveStressGaugeValue_);
}

bool WorldBehaviourScript::CanUseVerlet() const { return BaseRopePiece::VerletBudgetAllows(); }

void WorldBehaviourScript::EnableStressColors(bool value) {
    for (GameObject* go : GetAllConnectingObjects())
        if (auto* piece = go->GetComponent<BaseConnectingPiece>()) value ? piece->ShowStressColor() : piece->HideStressColor();
}

float WorldBehaviourScript::GetMaxStressDuringLastSimulationPercentage() const {
    float highest = 0.0f;
    for (GameObject* go : GetAllConnectingObjects())
        if (auto* piece = go->GetComponent<BaseConnectingPiece>())
            highest = std::max(highest, piece->GetMaxStressPerceivedPercentage());
    return highest * 100.0f;
}

// Adds up the pieces' starting distances, so stretching during a run does not count. A road and a
// segment on the same pair both add their length.
float WorldBehaviourScript::GetFootprintForBridge() const {
    float sum = 0.0f;
    for (GameObject* go : GetAllConnectingObjectsForFootprint())
        if (auto* piece = go->GetComponent<BaseConnectingPiece>()) sum += piece->startingDistance;
    return sum;
}

// --- Draw bridge ---------------------------------------------------------------------------------

int32_t WorldBehaviourScript::DrawBridgeActivatePhase(GameObject* eventObject) {
    // The whole bridge is handed over, anchors included; the eventDrivesSegment filter set in
    // Awake tells which segments the event drives.
    return drawBridgePhases.ActivatePhase(eventObject, GetAllSimulationObjects(true, true));
}

void WorldBehaviourScript::DrawRudaduVhouldSnap(GameObject* piston) { drawBridgePhases.PistonNearlyDone(piston); }

void WorldBehaviourScript::PistonCompletedPhase(GameObject* piston) { drawBridgePhases.PistonCompleted(piston); }

void WorldBehaviourScript::PistonPhaseCompletedBeforeAllPistonsExpanded(GameObject* eventObject) {
    drawBridgePhases.PhaseEndedEarly(eventObject);
}

// --- Suspension arcs -----------------------------------------------------------------------------

std::vector<GameObject*> WorldBehaviourScript::CreateSuspensionAnchors(GameObject* suspension,
                                                                       const std::vector<Vector2>& coords, bool createUndo) {
    std::vector<GameObject*> out;
    for (Vector2 p : coords) {
        // A bad point is dropped and the rest go on, so the result can be shorter than the
        // coordinates and its indices need not match them.
        if (!std::isfinite(p.x) || !std::isfinite(p.y)) {
            Log::Warning("Suspension anchor point ({}, {}) is not finite; no anchor made there", p.x, p.y);
            continue;
        }
        // An anchor already at the point is reused, so no second one is stacked on it and the arc
        // joins whatever is attached there. A reused anchor also takes on the arc settings below.
        GameObject* go = GetAnchorAtPoint(p, 100);
        if (!go) go = CreateAnchorAtPosition(p, false, createUndo);
        auto* anchor = go ? go->GetComponent<AnchorBehaviourScript>() : nullptr;
        if (!anchor) continue;
        // RemoveGameObject follows this link from an anchor to its arc to refresh the handle.
        anchor->parentObject = suspension;
        anchor->massMultiplier = 1.0f;
        anchor->isMovable = false;
        anchor->isPartOfSuspension = true;
        out.push_back(go);
    }
    return out;
}

std::vector<GameObject*> WorldBehaviourScript::CreateSuspensionSegments(GameObject* suspension,
                                                                        const std::vector<GameObject*>& anchors,
                                                                        bool createUndo) {
    auto* arc = suspension ? suspension->GetComponent<SuspensionBehaviourScript>() : nullptr;
    if (!arc) return {};
    // The arc's own ends close the chain: anchors p, q and r give A, p, q, r, B and so four
    // segments. With no anchors between, one segment runs from A to B. The anchors must come in
    // order along the arc, as only neighbours are joined.
    std::vector<GameObject*> chain{arc->anchorA.get()};
    chain.insert(chain.end(), anchors.begin(), anchors.end());
    chain.push_back(arc->anchorB.get());
    std::vector<GameObject*> out;
    for (size_t i = 0; i + 1 < chain.size(); ++i) {
        GameObject* go = ConnectAnchors(chain[i], chain[i + 1], Brush::BrushSuspensionSegment, createUndo);
        auto* segment = go ? go->GetComponent<BaseConnectingPiece>() : nullptr;
        // A link that is refused, for example because a road already lies between the two anchors,
        // leaves a gap while the remaining links are still made.
        if (!segment) continue;
        segment->parentObject = suspension;
        out.push_back(go);
    }
    const LevelManager::Level* level = LevelManager::Instance()->CurrentActiveLevel();
    if (!level || level->levelCategory != LevelManager::LevelCategory::Tutorial) arc->SetMovingHandleVisible(true);
    return out;
}

void WorldBehaviourScript::OnDeletingSuspenionAnchor(GameObject* anchor) {
    auto* a = anchor ? anchor->GetComponent<AnchorBehaviourScript>() : nullptr;
    // An anchor that also holds a road or another piece stays, since removing it would take that
    // piece along. The removal queues no undo record of its own.
    if (a && a->HasOnlySuspensionSegmentsAttached()) RemoveGameObject(anchor, false, false, false);
}

// Also without an undo record; the removal detaches the segment from both anchors but leaves the
// anchors standing.
void WorldBehaviourScript::OnDeletingSuspenionSegment(GameObject* segment) { RemoveGameObject(segment, false, false); }

}  // namespace vz::game
