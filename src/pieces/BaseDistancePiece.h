#pragma once

#include "pieces/BaseConnectingPiece.h"

namespace vz {
class DistanceJoint2D;
}  // namespace vz

namespace vz::game {

// A piece that is one distance joint between its two simulation anchors during a run, with no body
// of its own: wood, steel, rope, steel cable and suspension segment. Outside a run its mesh lies
// between its anchors, rotated and stretched to fit.
class BaseDistancePiece : public BaseConnectingPiece {
public:
    // The joint of the current run; none outside a run and after a break.
    Handle<DistanceJoint2D> distanceJoint;

    // Stretch past this fraction of the starting distance breaks the piece.
    static constexpr float kMaxStretch = 1.01f;
    // Below this the piece has fallen out of the scene and is hidden.
    static constexpr float kFallenOutY = -5.0f;
    static constexpr float kMinStress = 0.01f;

    void Start() override;
    // Measures the joint's force, reports the stress and breaks when overloaded or overstretched.
    void FixedUpdate() override;
    void LateUpdate() override;

    std::optional<ObjectSaveParameters> GetSaveParameters() override;
    // The common start; the materials set breakingPoint and unbreakable first.
    void StartSimulation() override;
    void StopSimulation() override;
    void ResetPosition() override;
    void ForceBreak() override;
    void BreakJoint(float force) override;

    // Rope, steel cable and suspension segment only resist stretching.
    bool IsTensionOnly() const;

protected:
    // Puts the piece between its simulation anchors, its local x axis from A to B.
    void Placement();
    // The mesh is one unit long along x, so its x scale is the anchors' distance.
    void ScaleMeshToLength();
    // Ropes and cables stretch visibly during a run; the rigid pieces keep their build length.
    virtual bool StretchesWhileSimulating() const { return false; }
    // Takes the stress colours off the renderer of the mesh itself.
    void RemoveMeshPropertyBlock();

private:
    void DestroyJoint();
};

}  // namespace vz::game
