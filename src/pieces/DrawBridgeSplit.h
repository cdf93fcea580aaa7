#pragma once

#include <cstdint>
#include <string_view>

namespace vz {
class GameObject;
}  // namespace vz

namespace vz::game {

class AnchorBehaviourScript;
class BaseConnectingPiece;

// The draw-bridge side of an anchor: switching its split on and off, the default half of a piece
// end, the twin that stands for half 1 during a run, handing each piece end its half, releasing the
// halves for a hydraulic phase and snapping them together again, and the dashed filter circle of
// the hydraulics controller mode. The anchor's operations of the same names forward here; the
// state lives in the anchor's draw-bridge fields.
class DrawBridgeSplit {
public:
    DrawBridgeSplit() = delete;

    static constexpr float kTwinAngularDrag = 10.0f;
    static constexpr std::string_view kSnapLayer = "Anchors";
    static constexpr std::string_view kFilterLineName = "AnchorFilterLine";
    static constexpr int kFilterLinePoints = 24;
    static constexpr float kFilterLineRadius = 0.7f;
    static constexpr float kFilterLineZ = -11.0f;
    static constexpr float kFilterLineWidth = 4.0f;
    static constexpr float kFilterLineTextureScale = 4.0f;
    // Divided by the camera's orthographic size for a selected circle's width.
    static constexpr float kSelectedWidthFactor = 40.0f;
    static constexpr float kFlashSeconds = 0.5f;

    // Toggles the split and returns the new state: the choosers of the attached pieces, the split
    // numbers, the colours and the filter circle follow; "AnchorSplit" is broadcast on switching on.
    static bool SetShouldSplitForDrawBridge(AnchorBehaviourScript& anchor);
    // The half a piece ending here takes by default (0 or 1).
    static int32_t GetSplitJointChooserIndexForConnectingPiece(AnchorBehaviourScript& anchor,
                                                              const BaseConnectingPiece& piece);
    static void SetSplitNumbersVisible(AnchorBehaviourScript& anchor, bool value);
    // Every attached piece gets a chooser at index 0 for this anchor, split or not.
    static void TutorialForceSplitJointIndex(AnchorBehaviourScript& anchor);
    // A piece newly attached to a split anchor gets its chooser.
    static void OnPieceAttached(AnchorBehaviourScript& anchor, GameObject* piece);

    // The end of the anchor's run start: a split anchor makes its twin and hinges it to itself.
    static void CreateTwin(AnchorBehaviourScript& anchor);
    // At the run stop: the twin with its joints, collider and body.
    static void RemoveTwin(AnchorBehaviourScript& anchor);
    // The half a piece end joins: the twin for index 1 on a split anchor, the anchor itself
    // otherwise. Shows that half's hinge marker unless the anchor carries only roads.
    static GameObject* GetSimlationAnchorForIndex(AnchorBehaviourScript& anchor, int32_t index);
    // The half choice of the legacy spring piece, judged by an object's x.
    static GameObject* GetSimulationAnchor(AnchorBehaviourScript& anchor, const GameObject* fromObject);

    // Releases the halves (the hinge to the twin, and any hinge of an earlier snap); returns whether
    // the anchor is split.
    static bool ActivateDrawBridgePhase(AnchorBehaviourScript& anchor);
    // Arms the snap search on the anchor and its twin.
    static void AttemptSnapBackFromDrawBridge(AnchorBehaviourScript& anchor);
    // A last forced search on each half that has not snapped, then disarms.
    static void StopAttemptSnapBackFromDrawBridge(AnchorBehaviourScript& anchor);
    // The physics step of a half: the snap search while armed and not yet snapped.
    static void FixedStep(AnchorBehaviourScript& half);
    // Finds the nearest split anchor within minDistanceForMerging whose collider holds this half's
    // position, and hinges to it once the distance stops shrinking (at once when forced).
    static void LookForClosestAnchorToSnap(AnchorBehaviourScript& half, bool force);

    static void SetFilterLineVisible(AnchorBehaviourScript& anchor, bool value);
    static void SetFilterLineSelected(AnchorBehaviourScript& anchor, bool value);

private:
    static void CreateFilterLine(AnchorBehaviourScript& anchor);
    static void DrawFilterLine(AnchorBehaviourScript& anchor);
    static void FlashHinge(AnchorBehaviourScript& half);
};

}  // namespace vz::game
