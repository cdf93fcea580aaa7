#pragma once

#include "pieces/BaseConnectingPiece.h"

namespace vz {
class HingeJoint2D;
}  // namespace vz

namespace vz::game {

// The road of the bridge's first design, kept so that a template carrying it behaves as built: a
// deck body hinged straight to its two anchors, with a break point per end that depends on what
// else the anchor holds. New bridges use RoadNewBehaviourScript.
class RoadBehaviourScript : public BaseConnectingPiece {
public:
    RoadBehaviourScript();

    Handle<HingeJoint2D> revJointA;
    Handle<HingeJoint2D> revJointB;
    // The larger end force of the previous physics step.
    float previousForce = 0.0f;
    float breakPointA = 0.0f;
    float breakPointB = 0.0f;
    // An end is watched only while its anchor is free.
    bool checkA = false;
    bool checkB = false;
    float maxStressA = 0.0f;
    float maxStressB = 0.0f;

    static constexpr float kExtraMass = 2.0f;
    static constexpr float kAngularDrag = 2.0f;
    // An end whose anchor holds only roads is weaker by this much.
    static constexpr float kRoadsOnlyPenalty = 400.0f;
    static constexpr float kPerNormalPiece = 100.0f;
    static constexpr float kPerExtraStrengthPiece = 300.0f;
    static constexpr int32_t kMaxCountedPieces = 3;

    void Start() override;
    void FixedUpdate() override;

    std::optional<ObjectSaveParameters> GetSaveParameters() override;
    void StartSimulation() override;
    void StopSimulation() override;
    void ResetPosition() override;
    void ForceBreak() override;
    float GetMaxStressPerceivedPercentage() override;

private:
    // The break of a forced break: both hinges go and force 0 is reported.
    void BreakRoad();
    // The break point of one end from what its simulation anchor holds.
    float EndBreakPoint(GameObject* simulationAnchor) const;
    // Checks one end's hinge; returns its force.
    float CheckEnd(Handle<HingeJoint2D>& hinge, bool check, float& maxStress, float breakPoint, GameObject* anchor);
};

}  // namespace vz::game
