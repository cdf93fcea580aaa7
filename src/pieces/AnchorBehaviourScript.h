#pragma once

#include <string_view>

#include <optional>
#include <vector>

#include "engine/math/Color.h"
#include "pieces/BaseGamePiece.h"

namespace vz {
class CircleCollider2D;
class HingeJoint2D;
}  // namespace vz

namespace vz::game {

class BaseConnectingPiece;

// The joint node of a bridge. Level anchors (isKinematic) stay fixed in a run; player anchors become
// free bodies. Keeps the list of attached pieces, answers the editing rules' queries, moves within
// the length limits of its pieces and returns to its build position after a run.
class AnchorBehaviourScript : public BaseGamePiece {
public:
    using Direction = WorldBehaviourScript::Direction;

    enum class OutlineState : int32_t { Normal = 0, Reachable = 1 };

    AnchorBehaviourScript();

    bool isKinematic = false;
    // Cleared when a run stops; nothing else reads it.
    float highestForce = 0.0f;
    // False for the anchors a suspension arc generates.
    bool isMovable = true;
    // Shown only as a dot until the first piece is attached.
    bool ghostAnchor = false;
    // Anchor of the main-menu level: every building marker stays hidden.
    bool introLevelHack = false;

    // Draw-bridge split state.
    Handle<GameObject> splitAnchorForDrawBridge;
    bool shouldSplitForDrawBridge = false;
    Handle<HingeJoint2D> drawBridgeRevoluteJoint;
    bool attemptSnapOn = false;
    bool alreadySnapped = false;
    bool isSplitJoint = false;
    float smallestDistanceBetweenSplitAnchors = 1.0f;
    float rightMargin = 0.0f;
    Handle<GameObject> filterLine;
    float minDistanceForMerging = 0.1f;

    // Made at the first run start and kept.
    Handle<CircleCollider2D> circleShape;
    // The last position asked of AttemptMoveToNewPosition; none before the first attempt.
    std::optional<Vector2> lastMoveAttemptPosition;
    OutlineState m_outlineState = OutlineState::Normal;
    // Set once ExplodeAnchor has acted in the current run.
    bool exploded = false;

    // Markers the template supplies.
    Handle<GameObject> editorObject;
    Handle<GameObject> hingeObject;
    Handle<GameObject> editorHighlight;
    Handle<GameObject> editorSplit;
    Handle<GameObject> ghostDot;
    Handle<GameObject> outlines;
    Handle<GameObject> outlineNormalTop;
    Handle<GameObject> outlineNormalBottom;
    Handle<GameObject> outlineStaticTop;
    Handle<GameObject> outlineStaticBottom;
    Handle<GameObject> fillNormalTop;
    Handle<GameObject> fillNormalBottom;
    Handle<GameObject> fillStaticTop;
    Handle<GameObject> fillStaticBottom;
    Handle<GameObject> numLeft;
    Handle<GameObject> numRight;
    // A trigger circle on the "Anchors" layer by which the building screen picks the anchor; made at
    // Awake when missing, switched off during runs.
    Handle<GameObject> pickArea;
    static constexpr std::string_view kPickAreaName = "pickArea";
    bool hideHingeAlways = false;
    bool showHingeAlways = false;
    Color outlineNormalColor = Color::white();
    Color outlineReachableColor = Color::green();

    // The radius of the collider an anchor takes in a run.
    static constexpr float kColliderRadius = 0.12f;
    static constexpr float kBodyAngularDrag = 10.0f;
    // Turn of the editor highlight ring in degrees per second of unscaled time.
    static constexpr float kHighlightSpinSpeed = -200.0f;
    // A length correction this small is float noise of the previous one, not an overshoot.
    static constexpr float kOvershootTolerance = 1e-4f;
    static constexpr int kMaxMoveCorrections = 10;

    void Awake() override;
    void Start() override;
    // The draw-bridge snap search of a released half.
    void FixedUpdate() override;
    void Update() override;
    void OnDestroy() override;

    std::optional<ObjectSaveParameters> GetSaveParameters() override;
    void StartSimulation() override;
    void StopSimulation() override;
    void ResetPosition() override;
    void PrepareForSimulation() override;
    void SetToEditorMode() override;
    void ShowEditorUI(bool value) override;
    void SetToSandboxMode(bool value) override;

    // --- Attachment --------------------------------------------------------------------------------
    void AttachObject(GameObject* piece);
    void DetachObject(GameObject* piece);
    void DetachAllObjects() { _attachedObjects.clear(); }
    bool IsObjectAttached(GameObject* piece) const;
    // The list itself, in attach order.
    std::vector<Handle<GameObject>>& GetAttachedObjects() { return _attachedObjects; }
    int32_t GetAttachedObjectsCount() const { return static_cast<int32_t>(_attachedObjects.size()); }
    bool isOrphan() const { return _attachedObjects.empty(); }

    // --- Editing-rule queries ----------------------------------------------------------------------
    int32_t GetAttachedRoadsCount() const;
    std::vector<GameObject*> GetAttachedRoads() const;
    bool HasAttachedRoad() const { return GetAttachedRoadsCount() > 0; }
    // True with nothing attached.
    bool OnlyRoadsAttached() const { return GetAttachedObjectsCount() == GetAttachedRoadsCount(); }
    // A road exactly at the anchor's x is on neither side.
    std::vector<GameObject*> GetRoadsOnSide(Direction direction) const;
    GameObject* GetRoadOnSide(Direction direction) const;
    GameObject* GetNextAnchorOnRightSideConnectedByRoad() const;
    GameObject* GetOtherRoad(GameObject* notThisRoad) const;
    Direction GetDirectionOfRoadSplit() const;
    // True with nothing attached.
    bool HasOnlySuspensionSegmentsAttached() const;
    bool HasSuspensionSegmentsAttached() const;
    int32_t GetAttachedNormalStrenghtCount() const;
    int32_t GetAttachedExtraStrengthCount() const;

    // --- Movement ----------------------------------------------------------------------------------
    // The drag step of the move tool: pulls pos back so no attached piece exceeds its maximum
    // length. False (and the anchor back where it was) when that takes ten corrections or lands off
    // the grid while snapping is on. The snapping argument has no effect.
    bool AttemptMoveToNewPosition(Vector2 pos, bool snapping = true);
    // Places the anchor (in its parent's frame, depth kept) and refits its pieces.
    void SetNewPosition(Vector2 pos, bool maintainRate);

    // --- Run ---------------------------------------------------------------------------------------
    GameObject* GetSimulationAnchor() { return gameObject(); }
    // Half 0 is this anchor; half 1 is the twin of a split anchor, when there is one.
    GameObject* GetSimlationAnchorForIndex(int32_t index);
    // Breaks the distance pieces that joined this anchor itself (not its twin) and pushes it by -v;
    // once per run.
    void ExplodeAnchor(Vector2 v);

    // --- Draw-bridge split (DrawBridgeSplit) -------------------------------------------------------
    // Toggles the split; returns the new state.
    bool SetShouldSplitForDrawBridge();
    // The half (0 or 1) a piece ending here takes by default.
    int32_t GetSplitJointChooserIndexForConnectingPiece(const BaseConnectingPiece& piece);
    void SetSplitNumbersVisible(bool value);
    void TutorialForceSplitJointIndex();
    // Releases the halves for a hydraulic phase; 1 when the anchor is split, else 0.
    int32_t ActivateDrawBridgePhase() override;
    void AttemptSnapBackFromDrawBridge();
    void StopAttemptSnapBackFromDrawBridge();
    void SnapOnAnchorForDrawBridge() {}
    void SetFilterLineVisible(bool value);
    void SetFilterLineSelected(bool value);
    // The legacy spring piece's half choice, judged by an object's x.
    GameObject* GetSimulationAnchor(const GameObject* fromObject);

    // --- Markers -----------------------------------------------------------------------------------
    void SetKinematic(bool value);
    void SetOutlineNormal();
    void SetOutlineReachable();
    void SetHighlightVisible(bool value);
    void HideStuffForTransition();
    void ShowStuffForConstructionMode();
    bool EditorHighlightShowing() const;
    Vector2 GetPosition2() const { return PlanePosition(gameObject()); }
    void SetRightMargin(float value) { rightMargin = value; }
    void UpdateColor();

private:
    void EnsurePickArea();
    void SetOutline(OutlineState state, Color color);
    void StopHoverEffect(bool includeInactive);

    std::vector<Handle<GameObject>> _attachedObjects;
};

}  // namespace vz::game
