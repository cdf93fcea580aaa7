/*
 * Carries one bridge anchor through editing and simulation runs. While editing it keeps the list
 * of attached pieces, answers questions about them and moves them along with itself, storing its
 * position in origin. StartSimulation gives it a rigid body and a circle collider; StopSimulation
 * takes the joints and the body away and puts the anchor back at origin. The draw-bridge split is
 * left to the DrawBridgeSplit functions, which receive this anchor by reference. The markers
 * follow from the kinematic, split, ghost and intro flags, so code that changes the first two must
 * call UpdateColor afterwards.
 */
#include "pieces/AnchorBehaviourScript.h"

#include <algorithm>
#include <cmath>
#include <string_view>
#include <typeinfo>

#include "core/StaticStrings.h"
#include "engine/Log.h"
#include "engine/bus/Messenger.h"
#include "engine/physics/CircleCollider2D.h"
#include "engine/physics/DistanceJoint2D.h"
#include "engine/physics/HingeJoint2D.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/render/Material.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/GameObject.h"
#include "engine/time/Time.h"
#include "pieces/AnchorEditorHoverEffect.h"
#include "pieces/BaseConnectingPiece.h"
#include "pieces/BaseDistancePiece.h"
#include "pieces/DrawBridgeSplit.h"
#include "pieces/ExplodeAnchorOnCollision.h"
#include "pieces/PieceLooks.h"
#include "pieces/PieceTemplates.h"
#include "pieces/PistonBehaviourScript.h"
#include "pieces/detail/PieceLookups.h"

namespace vz::game {

using detail::SetShown;

namespace {

using Type = BaseGamePiece::ObjectType;

// Gives null both for a handle whose object is gone and for an object that is no connecting piece,
// so the queries below skip either without a check of their own.
BaseConnectingPiece* ConnectingPieceOf(const Handle<GameObject>& go) {
    GameObject* g = go.get();
    return g ? g->GetComponent<BaseConnectingPiece>() : nullptr;
}

bool IsRoad(const Handle<GameObject>& go) {
    BaseConnectingPiece* piece = ConnectingPieceOf(go);
    return piece && piece->objectType == Type::Road;
}

void SetMaterialColor(const Handle<GameObject>& go, Color c) {
    if (GameObject* g = go.get())
        if (auto* sprite = g->GetComponent<SpriteRenderer>()) sprite->material()->SetColor(c);
}

// The level creator wraps each sandbox anchor in an anchor container. The creator sits above the
// pieces, so the container is recognised by its class name rather than by its header.
GameObject* FindCreatorAnchorContainer(GameObject* go) {
    // The walk starts at the object itself and goes up through its parents, so the nearest
    // container wins.
    for (Transform* t = go->transform(); t; t = t->parent())
        for (const auto& c : t->gameObject()->components()) {
            // Applied to a reference to a polymorphic object, typeid names the derived class,
            // which is what the comparison needs.
            const Component& component = *c;
            if (!component.isDestroyed() && ShortTypeName(typeid(component)) == "CreatorAnchorContainer")
                return t->gameObject();
        }
    return nullptr;
}

constexpr Color kFillYellow{1.0f, 0.92156863f, 0.015686275f, 1.0f};
constexpr Color kFillGreen{0.0f, 1.0f, 0.0f, 1.0f};

}  // namespace

AnchorBehaviourScript::AnchorBehaviourScript() { objectType = ObjectType::Anchor; }

void AnchorBehaviourScript::Awake() {
    _attachedObjects.clear();
    EnsurePickArea();
    shouldSplitForDrawBridge = false;
    objectType = ObjectType::Anchor;
    // A ghost anchor shows its dot in place of the editor object.
    if (ghostAnchor) {
        SetShown(editorObject, false);
        SetShown(ghostDot, true);
    }
    // Runs after the ghost case so that it wins: an anchor with both flags shows neither the dot
    // nor the editor object.
    if (introLevelHack) {
        SetShown(ghostDot, false);
        SetShown(editorObject, false);
    }
    UpdateColor();
    massMultiplier = 1.0f;
    Messenger::AddListener(StaticStrings::PrepareForLevelTransition, this, &AnchorBehaviourScript::HideStuffForTransition);
}

void AnchorBehaviourScript::EnsurePickArea() {
    // An existing child of that name is taken over, so repeated calls never add a second pick
    // area.
    if (Transform* existing = transform()->Find(kPickAreaName)) {
        pickArea = existing->gameObject();
        return;
    }
    GameObject* area = GameObject::Create(std::string(kPickAreaName), transform());
    auto* circle = area->AddComponent<CircleCollider2D>();
    circle->SetRadius(kColliderRadius);
    // As a trigger the circle can be found by picking but pushes nothing away.
    circle->SetIsTrigger(true);
    PieceLooks::PutOnLayer(area, "Anchors");
    pickArea = area;
}

void AnchorBehaviourScript::Start() {
    // Applied again here, so flags set between Awake and Start still take effect.
    if (introLevelHack) {
        SetShown(ghostDot, false);
        SetShown(editorObject, false);
    }
    UpdateColor();
    SetOutlineNormal();
}

void AnchorBehaviourScript::FixedUpdate() { DrawBridgeSplit::FixedStep(*this); }

void AnchorBehaviourScript::Update() {
    GameObject* ring = editorHighlight.get();
    // Unscaled time keeps the ring turning at the same speed when the game is slowed or paused.
    if (ring && ring->activeSelf())
        ring->transform()->Rotate(Vector3{0.0f, 0.0f, kHighlightSpinSpeed * Time::unscaledDeltaTime()});
}

void AnchorBehaviourScript::OnDestroy() {
    // The event is looked up first, so removal is attempted only while the bus still has it.
    if (Messenger::HasEvent(StaticStrings::PrepareForLevelTransition))
        Messenger::RemoveListener(StaticStrings::PrepareForLevelTransition, this, &AnchorBehaviourScript::HideStuffForTransition);
    // The hinge, the twin and the filter line are held by handles and destroyed explicitly with
    // the anchor; a handle that no longer yields an object is skipped.
    if (HingeJoint2D* hinge = drawBridgeRevoluteJoint.get()) Destroy(hinge);
    if (GameObject* twin = splitAnchorForDrawBridge.get()) Destroy(twin);
    if (GameObject* line = filterLine.get()) Destroy(line);
}

std::optional<BaseGamePiece::ObjectSaveParameters> AnchorBehaviourScript::GetSaveParameters() {
    ObjectSaveParameters p(objectID, 0, 0, origin, static_cast<int32_t>(ObjectType::Anchor));
    // Inside a creator container the saved position is the container's, not the anchor's own
    // origin.
    if (GameObject* container = FindCreatorAnchorContainer(gameObject())) p.origin = PlanePosition(container);
    p.splitForDrawBridge = shouldSplitForDrawBridge;
    // Without a parent that is a game piece, parentID keeps the value the constructor gave it.
    if (GameObject* parent = parentObject.get())
        if (auto* piece = parent->GetComponent<BaseGamePiece>()) p.parentID = piece->objectID;
    p.isKinematic = isKinematic;
    return p;
}

void AnchorBehaviourScript::StartSimulation() {
    isBroken = false;
    // An inactive anchor takes no part in the run: it gets no body and isSimulating is not set.
    if (!gameObject()->activeInHierarchy()) return;
    StopHoverEffect(true);
    SetShown(pickArea, false);
    exploded = false;
    // Starts at the merging distance, so only a smaller distance can count as a new minimum.
    smallestDistanceBetweenSplitAnchors = minDistanceForMerging;
    if (auto* impact = GetComponent<ExplodeAnchorOnCollision>()) impact->Reset();
    ShowEditorUI(false);
    auto* body = gameObject()->AddComponent<Rigidbody2D>();
    body->SetMass(massMultiplier);
    body->SetIsKinematic(isKinematic);
    body->SetAngularDrag(kBodyAngularDrag);
    // The body starts asleep, so it rests until the physics wakes it.
    body->Sleep();
    // A kinematic anchor keeps its circle when a run stops, so one may exist already; a second
    // would double the collider.
    if (!circleShape) {
        auto* circle = gameObject()->AddComponent<CircleCollider2D>();
        circle->SetRadius(kColliderRadius);
        circle->SetSharedMaterial(PieceTemplates::AnchorBouncyMaterial());
        circleShape = circle;
    }
    // Called once the body and the circle exist, and before isSimulating reports the anchor as
    // running.
    DrawBridgeSplit::CreateTwin(*this);
    alreadySnapped = false;
    isSimulating = true;
}

void AnchorBehaviourScript::StopSimulation() {
    StopAllCoroutines();
    SetShown(pickArea, true);
    SetShown(hingeObject, false);
    // At once rather than at the end of the frame: a physics step in between would move the
    // anchor away from the position it is about to be reset to.
    for (DistanceJoint2D* joint : gameObject()->GetComponents<DistanceJoint2D>()) DestroyImmediate(joint);
    DrawBridgeSplit::RemoveTwin(*this);
    // A kinematic anchor's circle stays for the next run. A free anchor loses its circle, and the
    // handle is cleared so that StartSimulation makes a new one.
    if (!isKinematic)
        if (CircleCollider2D* circle = circleShape.get()) {
            DestroyImmediate(circle);
            circleShape.reset();
        }
    if (HingeJoint2D* hinge = drawBridgeRevoluteJoint.get()) {
        DestroyImmediate(hinge);
        drawBridgeRevoluteJoint.reset();
    }
    // The body goes after the joints, since a joint needs the body it is attached to.
    if (auto* body = gameObject()->GetComponent<Rigidbody2D>()) DestroyImmediate(body);
    highestForce = 0.0f;
    attemptSnapOn = false;
    isSimulating = false;
    // Comes last, when there is no body left that could move the anchor away again.
    ResetPosition();
}

void AnchorBehaviourScript::ResetPosition() {
    ShowGeometry(true);
    Transform* t = transform();
    // Only x and y come from origin; the depth is kept because SetToEditorMode sets it separately.
    t->SetLocalPosition(Vector3{origin.x, origin.y, t->localPosition().z});
    t->SetLocalEulerAngles(Vector3::zero());
}

void AnchorBehaviourScript::PrepareForSimulation() {
    BaseGamePiece::PrepareForSimulation();
    // showHingeAlways cancels the two reasons for hiding but does not force the hinge on: an
    // anchor with nothing attached, or with only roads, still goes without it.
    if ((hideHingeAlways || ghostAnchor) && !showHingeAlways)
        SetShown(hingeObject, false);
    else
        SetShown(hingeObject, !_attachedObjects.empty() && !OnlyRoadsAttached());
}

void AnchorBehaviourScript::SetToEditorMode() { SetDepthZ(kAnchorEditorZ); }

void AnchorBehaviourScript::ShowEditorUI(bool value) {
    if (!ghostAnchor && !introLevelHack) SetShown(editorObject, value);
    // For a free anchor the hinge is the opposite of the editor object: starting a run calls this
    // with false, which hides the editor object and shows the hinge.
    if (!isKinematic && !hideHingeAlways && !ghostAnchor && !OnlyRoadsAttached()) SetShown(hingeObject, !value);
    // A kinematic anchor's hinge is hidden with the editor view on and left as it is with it off.
    if (isKinematic && value) SetShown(hingeObject, false);
    if (introLevelHack) SetShown(editorObject, false);
}

void AnchorBehaviourScript::SetToSandboxMode(bool value) { SetShown(editorObject, !value); }

// --- Attachment ----------------------------------------------------------------------------------

void AnchorBehaviourScript::AttachObject(GameObject* piece) {
    // Duplicates are not filtered: a piece attached twice has two entries, is counted twice and
    // needs two detachments.
    _attachedObjects.emplace_back(piece);
    // A real attachment turns a ghost into an ordinary anchor, and DetachObject does not turn it
    // back. Intro anchors keep their flag and stay hidden.
    if (!introLevelHack) {
        ghostAnchor = false;
        SetShown(editorObject, true);
    }
    SetShown(ghostDot, false);
    DrawBridgeSplit::OnPieceAttached(*this, piece);
}

void AnchorBehaviourScript::DetachObject(GameObject* piece) {
    auto it = std::find_if(_attachedObjects.begin(), _attachedObjects.end(),
                           [piece](const Handle<GameObject>& h) { return h.get() == piece; });
    // Removes the first matching entry only; a piece that is not attached changes nothing.
    if (it != _attachedObjects.end()) _attachedObjects.erase(it);
}

bool AnchorBehaviourScript::IsObjectAttached(GameObject* piece) const {
    // Without the null test, a null piece would match a handle whose object is gone.
    return piece && std::any_of(_attachedObjects.begin(), _attachedObjects.end(),
                                [piece](const Handle<GameObject>& h) { return h.get() == piece; });
}

// --- Editing-rule queries ------------------------------------------------------------------------

int32_t AnchorBehaviourScript::GetAttachedRoadsCount() const {
    return static_cast<int32_t>(std::count_if(_attachedObjects.begin(), _attachedObjects.end(), IsRoad));
}

std::vector<GameObject*> AnchorBehaviourScript::GetAttachedRoads() const {
    std::vector<GameObject*> roads;
    for (const auto& h : _attachedObjects)
        if (IsRoad(h)) roads.push_back(h.get());
    return roads;
}

std::vector<GameObject*> AnchorBehaviourScript::GetRoadsOnSide(Direction direction) const {
    std::vector<GameObject*> roads;
    // No side gives an empty list rather than all roads.
    if (direction == Direction::Unknown) return roads;
    float x = transform()->position().x;
    for (GameObject* road : GetAttachedRoads()) {
        float roadX = road->transform()->position().x;
        // Sides are judged by the road's own position, and equality belongs to neither. With the
        // anchor at x = 4 and roads at 3, 4 and 6, Left gives the first, Right the last, and the
        // middle one appears in no list.
        if ((direction == Direction::Right && roadX > x) || (direction == Direction::Left && roadX < x))
            roads.push_back(road);
    }
    return roads;
}

GameObject* AnchorBehaviourScript::GetRoadOnSide(Direction direction) const {
    std::vector<GameObject*> roads = GetRoadsOnSide(direction);
    if (roads.empty()) return nullptr;
    // More than one road is logged but not fatal: the one attached first is returned.
    if (roads.size() > 1)
        Log::Error("Wrong number of roads when finding GetRoadOnSide! Should be 1 but is {}", roads.size());
    return roads.front();
}

GameObject* AnchorBehaviourScript::GetNextAnchorOnRightSideConnectedByRoad() const {
    GameObject* road = GetRoadOnSide(Direction::Right);
    if (!road) return nullptr;
    auto* piece = road->GetComponent<BaseConnectingPiece>();
    return piece ? piece->GetOtherAnchor(gameObject()) : nullptr;
}

GameObject* AnchorBehaviourScript::GetOtherRoad(GameObject* notThisRoad) const {
    // Returns the first other road in order of attachment; with null for notThisRoad that is
    // simply the first road.
    for (GameObject* road : GetAttachedRoads())
        if (road != notThisRoad) return road;
    return nullptr;
}

AnchorBehaviourScript::Direction AnchorBehaviourScript::GetDirectionOfRoadSplit() const {
    size_t left = GetRoadsOnSide(Direction::Left).size();
    size_t all = static_cast<size_t>(GetAttachedRoadsCount());
    // Left needs a strict majority. Two of three roads on the left give 2 > 1 and Left; one of two
    // gives 1 > 1, so Right. No roads also give Right, and a road level with the anchor counts
    // against the left.
    return left > all - left ? Direction::Left : Direction::Right;
}

bool AnchorBehaviourScript::HasOnlySuspensionSegmentsAttached() const {
    // True for an anchor with nothing attached, and entries that are no connecting piece do not
    // spoil the result. Callers that need at least one segment must also ask
    // HasSuspensionSegmentsAttached.
    return std::all_of(_attachedObjects.begin(), _attachedObjects.end(), [](const Handle<GameObject>& h) {
        BaseConnectingPiece* piece = ConnectingPieceOf(h);
        return !piece || piece->objectType == Type::SuspensionSegment;
    });
}

bool AnchorBehaviourScript::HasSuspensionSegmentsAttached() const {
    return std::any_of(_attachedObjects.begin(), _attachedObjects.end(), [](const Handle<GameObject>& h) {
        BaseConnectingPiece* piece = ConnectingPieceOf(h);
        return piece && piece->objectType == Type::SuspensionSegment;
    });
}

int32_t AnchorBehaviourScript::GetAttachedNormalStrenghtCount() const {
    return static_cast<int32_t>(std::count_if(_attachedObjects.begin(), _attachedObjects.end(), [](const Handle<GameObject>& h) {
        BaseConnectingPiece* piece = ConnectingPieceOf(h);
        return piece && piece->objectType != Type::Road && piece->objectType != Type::Segment;
    }));
}

int32_t AnchorBehaviourScript::GetAttachedExtraStrengthCount() const {
    return static_cast<int32_t>(std::count_if(_attachedObjects.begin(), _attachedObjects.end(), [](const Handle<GameObject>& h) {
        BaseConnectingPiece* piece = ConnectingPieceOf(h);
        return piece && piece->objectType == Type::SegmentStrong;
    }));
}

// --- Movement ------------------------------------------------------------------------------------

bool AnchorBehaviourScript::AttemptMoveToNewPosition(Vector2 pos, bool /*snapping*/) {
    // A kinematic anchor moves only if marked movable, and one suspension segment is enough to
    // hold any anchor in place.
    if ((isKinematic && !isMovable) || HasSuspensionSegmentsAttached()) return false;
    // The anchor's position becomes a body's position in the next run.
    if (!std::isfinite(pos.x) || !std::isfinite(pos.y)) {
        Log::Warning("Anchor {} refuses a move to a point that is not finite", objectID);
        return false;
    }
    // The same target twice in a row is refused at once, whether or not the first attempt
    // succeeded, so a pointer held still does not repeat the corrections and their error
    // highlights.
    if (lastMoveAttemptPosition && *lastMoveAttemptPosition == pos) return false;
    lastMoveAttemptPosition = pos;
    // Kept so that a refused move can be undone, since the corrections below already move the
    // anchor.
    const Vector2 start = PlanePosition(gameObject());

    int corrections = 0;
    bool corrected = true;
    // Pulling the anchor back for one piece can break the limit of another, so the passes repeat
    // until a whole pass corrects nothing.
    while (corrected) {
        corrected = false;
        // Iterates over a copy, so a change to the attachment list during the calls into the
        // pieces cannot invalidate the loop.
        const std::vector<Handle<GameObject>> attached = _attachedObjects;
        for (const auto& h : attached) {
            BaseConnectingPiece* piece = ConnectingPieceOf(h);
            if (!piece) continue;
            Vector2 overshoot = piece->CorrectPositionForAnchor(gameObject(), pos);
            // Tiny overshoots are accepted; otherwise rounding could keep the loop correcting
            // until it reached the limit.
            if (overshoot.magnitude() <= kOvershootTolerance) continue;
            // For example, a target of (3, 1) with an overshoot of (0.5, 0) becomes (2.5, 1).
            pos -= overshoot;
            // Applied at once, so the next piece is measured against the corrected position.
            SetNewPosition(pos, true);
            // The count runs across all passes. Pieces whose limits cannot be met together would
            // otherwise loop forever; the anchor then returns to where it started and the move is
            // refused.
            if (++corrections >= kMaxMoveCorrections) {
                SetNewPosition(start, false);
                return false;
            }
            piece->ShowHighlightError();
            corrected = true;
        }
    }

    WorldBehaviourScript* world = WorldBehaviourScript::Instance();
    // Checked after the corrections, because they can pull a target off the grid. With snapping
    // on, such a point is refused and the move undone, not rounded to a grid point that might
    // break a piece's limit again.
    if (world->snapEnabled && world->SnapToGrid(pos, false) != pos) {
        SetNewPosition(start, false);
        return false;
    }
    // Needed even after corrections were applied: when no piece objected, nothing has moved the
    // anchor yet.
    SetNewPosition(pos, true);
    return true;
}

void AnchorBehaviourScript::SetNewPosition(Vector2 pos, bool maintainRate) {
    Transform* t = transform();
    t->SetLocalPosition(Vector3{pos.x, pos.y, t->localPosition().z});
    // ResetPosition returns the anchor to origin after a run, so without this an edited anchor
    // would jump back to its old place.
    origin = pos;
    // A copy again, so the list may change while the pieces reset themselves.
    const std::vector<Handle<GameObject>> attached = _attachedObjects;
    for (const auto& h : attached) {
        BaseConnectingPiece* piece = ConnectingPieceOf(h);
        if (!piece) continue;
        // A hydraulic piece's handle keeps its rate for the new length only when asked.
        if (auto* piston = maintainRate ? dynamic_cast<PistonBehaviourScript*>(piece) : nullptr)
            piston->ResetPositionAndMaintainRate();
        else
            piece->ResetPosition();
    }
}

// --- Run -----------------------------------------------------------------------------------------

GameObject* AnchorBehaviourScript::GetSimlationAnchorForIndex(int32_t index) {
    return DrawBridgeSplit::GetSimlationAnchorForIndex(*this, index);
}

void AnchorBehaviourScript::ExplodeAnchor(Vector2 v) {
    // An anchor explodes once per run; StartSimulation clears the flag.
    if (exploded) return;
    const std::vector<Handle<GameObject>> attached = _attachedObjects;
    for (const auto& h : attached) {
        GameObject* g = h.get();
        auto* piece = g ? g->GetComponent<BaseDistancePiece>() : nullptr;
        // Breaks only pieces whose simulation anchor is this very object. A piece listed here but
        // simulated on another anchor, such as the twin of a split, is left alone.
        if (piece && (piece->simulationAnchorA.get() == gameObject() || piece->simulationAnchorB.get() == gameObject()))
            piece->ForceBreak();
    }
    // The push goes against v: (2, 0) gives a force of (-2, 0). Outside a run there is no body and
    // the push is skipped.
    if (auto* body = gameObject()->GetComponent<Rigidbody2D>()) body->AddForce(-v);
    exploded = true;
}

// --- Draw-bridge split ---------------------------------------------------------------------------

bool AnchorBehaviourScript::SetShouldSplitForDrawBridge() { return DrawBridgeSplit::SetShouldSplitForDrawBridge(*this); }

int32_t AnchorBehaviourScript::GetSplitJointChooserIndexForConnectingPiece(const BaseConnectingPiece& piece) {
    return DrawBridgeSplit::GetSplitJointChooserIndexForConnectingPiece(*this, piece);
}

void AnchorBehaviourScript::SetSplitNumbersVisible(bool value) { DrawBridgeSplit::SetSplitNumbersVisible(*this, value); }

void AnchorBehaviourScript::TutorialForceSplitJointIndex() { DrawBridgeSplit::TutorialForceSplitJointIndex(*this); }

int32_t AnchorBehaviourScript::ActivateDrawBridgePhase() { return DrawBridgeSplit::ActivateDrawBridgePhase(*this) ? 1 : 0; }

void AnchorBehaviourScript::AttemptSnapBackFromDrawBridge() { DrawBridgeSplit::AttemptSnapBackFromDrawBridge(*this); }

void AnchorBehaviourScript::StopAttemptSnapBackFromDrawBridge() { DrawBridgeSplit::StopAttemptSnapBackFromDrawBridge(*this); }

void AnchorBehaviourScript::SetFilterLineVisible(bool value) { DrawBridgeSplit::SetFilterLineVisible(*this, value); }

void AnchorBehaviourScript::SetFilterLineSelected(bool value) { DrawBridgeSplit::SetFilterLineSelected(*this, value); }

GameObject* AnchorBehaviourScript::GetSimulationAnchor(const GameObject* fromObject) {
    return DrawBridgeSplit::GetSimulationAnchor(*this, fromObject);
}

// --- Markers -------------------------------------------------------------------------------------

void AnchorBehaviourScript::SetKinematic(bool value) {
    isKinematic = value;
    UpdateColor();
}

void AnchorBehaviourScript::SetOutlineNormal() {
    // Repeated calls stop here, which spares a search through the outline sprites each time.
    if (m_outlineState == OutlineState::Normal) return;
    SetOutline(OutlineState::Normal, outlineNormalColor);
}

void AnchorBehaviourScript::SetOutlineReachable() {
    if (m_outlineState == OutlineState::Reachable) return;
    SetOutline(OutlineState::Reachable, outlineReachableColor);
}

void AnchorBehaviourScript::SetOutline(OutlineState state, Color color) {
    // The state is stored even when there is no outline object, so a later call for the same state
    // does nothing.
    m_outlineState = state;
    if (GameObject* parent = outlines.get())
        for (SpriteRenderer* sprite : parent->GetComponentsInChildren<SpriteRenderer>(false)) sprite->SetColor(color);
}

void AnchorBehaviourScript::SetHighlightVisible(bool value) {
    // Only true has an effect: the hover effect is stopped. False does not start it again.
    if (value) StopHoverEffect(false);
}

void AnchorBehaviourScript::StopHoverEffect(bool includeInactive) {
    if (auto* hover = gameObject()->GetComponentInChildren<AnchorEditorHoverEffect>(includeInactive)) hover->Stop();
}

void AnchorBehaviourScript::HideStuffForTransition() { SetShown(editorObject, false); }

void AnchorBehaviourScript::ShowStuffForConstructionMode() {
    // The counterpart of HideStuffForTransition; ghost and intro anchors stay without their editor
    // object.
    if (!ghostAnchor && !introLevelHack) SetShown(editorObject, true);
}

bool AnchorBehaviourScript::EditorHighlightShowing() const {
    GameObject* ring = editorHighlight.get();
    return ring && ring->activeSelf();
}

void AnchorBehaviourScript::UpdateColor() {
    // All eight parts are hidden first, so nothing from an earlier state stays visible; then one
    // fill and outline pair is shown for each half.
    for (const auto* sprite : {&outlineNormalTop, &outlineNormalBottom, &outlineStaticTop, &outlineStaticBottom,
                               &fillNormalTop, &fillNormalBottom, &fillStaticTop, &fillStaticBottom})
        SetShown(*sprite, false);
    SetShown(editorSplit, shouldSplitForDrawBridge);
    if (isKinematic) {
        SetShown(fillStaticTop, true);
        SetShown(outlineStaticTop, true);
    } else {
        SetShown(fillNormalTop, true);
        SetMaterialColor(fillNormalTop, kFillYellow);
        SetShown(outlineNormalTop, true);
    }
    // The split is tested before the kinematic flag and affects only the bottom half: a kinematic
    // anchor that splits has the static top over a green normal bottom.
    if (shouldSplitForDrawBridge) {
        SetShown(fillNormalBottom, true);
        SetMaterialColor(fillNormalBottom, kFillGreen);
        SetShown(outlineNormalBottom, true);
    } else if (isKinematic) {
        SetShown(fillStaticBottom, true);
        SetShown(outlineStaticBottom, true);
    } else {
        SetShown(fillNormalBottom, true);
        SetMaterialColor(fillNormalBottom, kFillYellow);
        SetShown(outlineNormalBottom, true);
    }
}

}  // namespace vz::game
