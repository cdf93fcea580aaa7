#pragma once

#include <optional>
#include <string_view>

#include "pieces/BaseConnectingPiece.h"

namespace vz {
class DistanceJoint2D;
class HingeJoint2D;
}  // namespace vz

namespace vz::game {

// The road deck vehicles drive on. In a run it is a rigid body one road-length long, hinged at both
// ends to two small end bodies that are welded to the simulation anchors; its load is measured on a
// hidden distance joint between the anchors, and a wood or steel piece on the same two anchors raises
// its breaking force.
class RoadNewBehaviourScript : public BaseConnectingPiece {
public:
    RoadNewBehaviourScript();

    // Deck to end body "A" and to end body "B".
    Handle<HingeJoint2D> revJointA;
    Handle<HingeJoint2D> revJointB;
    // Between the simulation anchors, on anchor A's half: the load measured for stress and breaking.
    Handle<DistanceJoint2D> distanceJoint;
    // The end bodies, named "A" and "B".
    Handle<GameObject> additionalJointA;
    Handle<GameObject> additionalJointB;
    // Cleared at stop; not otherwise used.
    float previousForce = 0.0f;

    static constexpr float kAngularDrag = 2.0f;
    // A road with no length still needs a body the physics can move.
    static constexpr float kMinMass = 0.01f;
    static constexpr float kMinStress = 0.01f;
    static constexpr Color kBrokenColor{30.0f / 255.0f, 30.0f / 255.0f, 30.0f / 255.0f, 1.0f};

    // The connecting piece's set-up, then the deck fitted between its anchors.
    void Start() override;
    // Measures the distance joint, reports the stress and breaks the deck when overloaded.
    void FixedUpdate() override;

    std::optional<ObjectSaveParameters> GetSaveParameters() override;
    void StartSimulation() override;
    void StopSimulation() override;
    void ResetPosition() override;
    void ForceBreak() override;
    void SetMeshVisibility(bool val) override;
    Color GetBrokenColor() override { return kBrokenColor; }

    // The deck's rotation about z for a road from a to b: its local x axis points from a to b when
    // the road rises or is level, from b to a when it descends.
    static float DeckAngle(Vector2 a, Vector2 b);
    // The tutorial levels make roads stronger: the whole part of the force doubled on
    // "Tutorial_01", times 1.5 on "Tutorial_02"; any other level keeps it.
    static float TutorialBreakingPoint(std::string_view levelName, float breakingPoint);

private:
    // Middle of the anchors and the deck angle, z kept.
    void PlaceBetween(GameObject* a, GameObject* b);
    // The deck is one unit long, so the x scale is the simulation anchors' distance.
    void ScaleToSimulationAnchors();
    GameObject* MakeEndBody(const char* name, GameObject* simulationAnchor);
    // The road's own break, for forced breaks only: reports force 0.
    void BreakRoad();
    void DestroyRunJoints();
};

}  // namespace vz::game
