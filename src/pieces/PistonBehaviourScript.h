#pragma once

#include <cmath>
#include <cstdint>

#include "pieces/BaseConnectingPiece.h"

namespace vz {
class BoxCollider2D;
class DistanceJoint2D;
class HingeJoint2D;
class Rigidbody2D;
class SliderJoint2D;
}  // namespace vz

namespace vz::game {

class PistonSliderComponent;

// The hydraulic piece. While building, its rate handle sets how far a hydraulic phase moves it: to
// rate x length, 0.5 to 1.5. During a run it is a motorised slider between two small end bodies
// hinged to its anchors (or to the chosen halves of split anchors); between moves a distance joint
// holds its length and measures its stress. Successive phases move it away from its build length
// and back; the world controller starts the moves and hears when each is nearly and fully done.
class PistonBehaviourScript : public BaseConnectingPiece {
public:
    // Off 0, Compressing 1 (the first move of a pair), Expanding 2 (the move back).
    enum class MoveState : int32_t { Off = 0, Compressing = 1, Expanding = 2 };

    PistonBehaviourScript();

    // False: the next activation moves away from the build length; true: back to it.
    bool phase = false;
    Handle<GameObject> dummyObjectA;
    Handle<GameObject> dummyObjectB;
    Handle<Rigidbody2D> dummyBodyA;
    Handle<Rigidbody2D> dummyBodyB;
    Handle<HingeJoint2D> hingeJointA;
    Handle<HingeJoint2D> hingeJointB;
    Handle<SliderJoint2D> sliderJoint;
    // Holds the length while the piece is not moving; exists exactly then during a run.
    Handle<DistanceJoint2D> tempDistanceJoint;
    MoveState moveState = MoveState::Off;
    Handle<BoxCollider2D> boxShape;
    float motorSpeed = 0.1f;
    // Signed: the motor speed given at the last activation.
    float targetMotorSpeed = 0.0f;
    float minLength = 0.0f;
    float maxLength = 0.0f;
    float maxMotorTorque = 2500.0f;
    // The rate is above 1, so the first move extends.
    bool invertCompression = false;
    bool canInvertDirection = true;
    // The dashed marking of the hydraulics controller mode.
    Handle<GameObject> filterLine;
    // The snap request of the current move was sent.
    bool attemptSnapSent = false;

    // Template objects.
    Handle<PistonSliderComponent> pistonSlider;
    // Shows the planned change of length from the B end: x scale (rate - 1) x length.
    Handle<GameObject> extender;
    // The guide of the handle's range, twice the length.
    Handle<GameObject> extenderPreview;
    // End caps shown during a run.
    Handle<GameObject> pinionA;
    Handle<GameObject> pinionB;

    static constexpr float kEndBodyMass = 0.1f;
    // Motor speed per metre of run length.
    static constexpr float kSpeedPerLength = 0.15f;
    static constexpr float kStartMotorSpeed = 0.1f;
    // The last share of the travel over which the motor slows.
    static constexpr float kSlowingShare = 0.3f;
    // The motor slows by a sixtieth of its starting speed per physics step down to this.
    static constexpr float kSlowestSpeed = 0.1f;
    static constexpr float kSlowingStep = -0.016666668f;
    // The snap request goes out this close to the target.
    static constexpr float kSnapReach = 0.05f;
    // The slider's own stops lie this far beyond the move's limits: a prismatic joint holds exactly
    // at its stop, so a move could never pass its target there and end.
    static constexpr float kStopBeyondTarget = 0.01f;
    static constexpr float kColliderHeight = 0.2f;
    static constexpr float kHandleZ = -12.0f;
    static constexpr float kMinRate = 0.5f;
    static constexpr float kMaxRate = 1.5f;
    // During a run a resting piece follows its ends once one has moved this far (a small part of
    // a pixel at the usual zoom).
    static constexpr float kFollowTolerance = 0.002f;

    void Start() override;
    void Update() override;
    // The stress of the holding joint, and the motion of a move.
    void FixedUpdate() override;
    void OnDestroy() override;

    std::optional<ObjectSaveParameters> GetSaveParameters() override;
    int32_t DrawBridgeUp() override { return ActivateDrawBridgePhase(); }
    int32_t DrawBridgeDown() override { return ActivateDrawBridgePhase(); }
    // Starts the next move: 1 when it started, 0 for a rate of exactly 1 or a piece without its
    // slider (broken).
    int32_t ActivateDrawBridgePhase() override;
    void StartSimulation() override;
    void StopSimulation() override;
    void ResetPosition() override;
    void PrepareForSimulation() override;
    void ForceBreak() override;
    void ShowEditorUI(bool value) override;
    void SetToSandboxMode(bool value) override;
    void BreakJoint(float force) override;
    Color GetBrokenColor() override;

    // How far the current move is, 0 to 1; 1 when the piece has no travel.
    float GetCompletionRate() const;
    // Stops the move without reporting it: the phase event's time ran out.
    void ForceDrawBridgeOff();
    // The handle's rate, clamped to 0.5..1.5; 1 for a piece without a handle.
    float GetRate() const;
    void SetRate(float newRate);
    // Refits to the anchors, the handle keeping its rate for the new length.
    void ResetPositionAndMaintainRate();
    void SetExtenderLength(float length);
    void SetExtenderPreviewVisibility(bool value);
    // Hides the handle (new pieces during a tutorial).
    void DisableSlider();
    void SetFilterLineVisible(bool value);
    void SetFilterLineSelected(bool value);
    void SetInverseDirection(bool value);
    void DisableInverseDirection();
    void SetLimits(float max, float min);

    // Distance of the simulation anchors in 3D: what every move is measured by.
    float CurrentAnchorDistance() const;
    bool MovingTowardUpperLimit() const;

private:
    // The trigger box moves with the piece, and every move of it wakes the bodies it touches.
    bool EndsMovedSinceRefit() const;
    void RefitPosition();
    void RefitAngle();
    void RefitMesh();
    void RefitCollider();
    void CreateFilterLine();
    void DrawFilterLine();
    // Ends the move: motor off, a new holding joint, and (when reporting) the world controller told.
    void DrawBridgeOff(bool report);
    void CreateHoldingJoint();
    void DestroyRunBodies();
    void SetPinionsVisible(bool value);

    // Where the ends were at the last refit; far away until the first.
    Vector2 refitA_{INFINITY, INFINITY};
    Vector2 refitB_{INFINITY, INFINITY};
};

}  // namespace vz::game
