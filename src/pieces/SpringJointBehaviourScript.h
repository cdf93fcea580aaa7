#pragma once

#include "pieces/BaseConnectingPiece.h"

namespace vz {
class BoxCollider2D;
class SpringJoint2D;
}  // namespace vz

namespace vz::game {

// A spring strut of the bridge's first design, kept so that a template carrying it behaves as
// built: during a run a spring joint between its anchors with the tuning table's damping and
// frequency. It counts as a suspension segment.
class SpringJointBehaviourScript : public BaseConnectingPiece {
public:
    // Not read.
    float prevDistanceBetweenAnchors = 0.0f;
    Handle<SpringJoint2D> springJoint;
    Handle<BoxCollider2D> boxShape;
    // Not read: the joint takes its damping and frequency from the tuning table.
    bool canCompress = false;
    float dampingRatio = 0.0f;
    float frequency = 5.0f;

    static constexpr float kColliderHeight = 0.2f;

    void Start() override;
    void Update() override;
    void FixedUpdate() override;

    std::optional<ObjectSaveParameters> GetSaveParameters() override;
    void StartSimulation() override;
    void StopSimulation() override;
    void ResetPosition() override;
    void ForceBreak() override;
    void BreakJoint(float force) override;

private:
    // The middle of the simulation anchors in 3D, turned along them.
    void Placement();
    void ScaleMesh();
    void SetMeshRendererEnabled(bool value);
};

}  // namespace vz::game
