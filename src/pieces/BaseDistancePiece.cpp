/*
 * Runs a connecting piece as a single DistanceJoint2D between its two simulation anchors.
 * StartSimulation creates the joint, FixedUpdate turns its reaction force into stress and decides
 * on breaking, and LateUpdate keeps the mesh between the moving anchors. StopSimulation removes
 * the joint and points the simulation anchors back at the build anchors; ResetPosition lays the
 * mesh out from whatever these handles name, so it belongs after the stop.
 */
#include "pieces/BaseDistancePiece.h"

#include "engine/Log.h"
#include "engine/math/Mathf.h"
#include "engine/physics/DistanceJoint2D.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/render/Renderer.h"
#include "engine/scene/GameObject.h"
#include "pieces/AnchorBehaviourScript.h"
#include "pieces/detail/PieceLookups.h"

namespace vz::game {

using detail::AnchorOf;

void BaseDistancePiece::Start() {
    BaseConnectingPiece::Start();
    Placement();
    ScaleMeshToLength();
    // Taken after Placement, so the saved origin is the midpoint of the anchors: ends at (0, 0)
    // and (4, 2) give (2, 1).
    origin = PlanePosition(gameObject());
}

void BaseDistancePiece::FixedUpdate() {
    DistanceJoint2D* joint = distanceJoint.get();
    if (!joint || !isSimulating || unbreakable) return;
    float force = joint->reactionForce().magnitude();
    if (force > maxStressPerceived) maxStressPerceived = force;
    // Breaking destroys the joint, so nothing below may use the local pointer; the remaining steps
    // work from the copied force.
    if (force > breakingPoint) BreakJoint(force);
    // A force of 30 against a breakingPoint of 120 gives 0.25, and 150 gives 1. Without a positive
    // breakingPoint the stress counts as full, which also avoids a division by zero.
    float stress = breakingPoint > 0.0f ? Mathf::Clamp(force / breakingPoint, kMinStress, 1.0f) : 1.0f;
    WorldBehaviourScript::Instance()->SetHighestStress(stress);
    // With a starting distance of 2, anchors more than 2.02 apart break the piece whatever the
    // force. This can follow the break above in the same step, so BreakJoint has to tolerate a
    // second call.
    if (SimulationAnchorDistance() > startingDistance * kMaxStretch) BreakJoint(0.0f);
    if (showStress) {
        UpdateStressColor(stress);
        prevStressValue = stress;
    }
}

void BaseDistancePiece::LateUpdate() {
    if (!isSimulating || isBroken) return;
    Placement();
    if (StretchesWhileSimulating()) ScaleMeshToLength();
}

std::optional<BaseGamePiece::ObjectSaveParameters> BaseDistancePiece::GetSaveParameters() {
    AnchorBehaviourScript* a = AnchorOf(anchorA);
    AnchorBehaviourScript* b = AnchorOf(anchorB);
    if (!a || !b) return std::nullopt;
    ObjectSaveParameters p(objectID, a->objectID, b->objectID, origin, static_cast<int32_t>(objectType));
    RecordParent(p);
    RecordSplitHalves(p);
    return p;
}

void BaseDistancePiece::StartSimulation() {
    BaseConnectingPiece::StartSimulation();
    PickSimulationAnchors();

    GameObject* simA = simulationAnchorA.get();
    GameObject* simB = simulationAnchorB.get();
    Rigidbody2D* bodyA = simA ? simA->GetComponent<Rigidbody2D>() : nullptr;
    Rigidbody2D* bodyB = simB ? simB->GetComponent<Rigidbody2D>() : nullptr;
    // An inactive anchor has no body; a joint to it would tie the piece to the world instead.
    if (!bodyA || !bodyB) {
        Log::Warning("Piece {} has an anchor without a body; it joins nothing in this run", objectID);
    } else {
        // The joint sits on the anchor's object because the piece has no body; distanceJoint is
        // the piece's only hold on it.
        auto* joint = simA->AddComponent<DistanceJoint2D>();
        joint->SetConnectedBody(bodyB);
        joint->SetAnchor(Vector2::zero());
        joint->SetConnectedAnchor(Vector2::zero());
        // The present distance becomes the joint's length, so it starts unstretched; for
        // tension-only pieces it is just the upper limit.
        joint->SetDistance(Vector2::Distance(PlanePosition(simA), PlanePosition(simB)));
        joint->SetMaxDistanceOnly(IsTensionOnly());
        distanceJoint = joint;
    }
    SetMeshVisibility(true);
    isSimulating = true;
}

void BaseDistancePiece::StopSimulation() {
    StopAllCoroutines();
    DestroyJoint();
    SetMeshVisibility(true);
    isSimulating = false;
    simulationAnchorA = anchorA;
    simulationAnchorB = anchorB;
}

void BaseDistancePiece::ResetPosition() {
    BaseConnectingPiece::ResetPosition();
    Placement();
    ScaleMeshToLength();
    // Comes last because Placement hides a piece whose midpoint lies below kFallenOutY.
    SetMeshVisibility(true);
}

void BaseDistancePiece::ForceBreak() {
    if (unbreakable) return;
    // BreakJoint goes first; the base call then reports a break only if isBroken is still false.
    if (!isBroken) BreakJoint(0.0f);
    BaseConnectingPiece::ForceBreak();
}

void BaseDistancePiece::BreakJoint(float force) {
    BaseConnectingPiece::BreakJoint(force);
    DestroyJoint();
    SetMeshVisibility(false);
}

bool BaseDistancePiece::IsTensionOnly() const {
    return objectType == ObjectType::Rope || objectType == ObjectType::SuspensionSegment ||
           objectType == ObjectType::CableStrong;
}

void BaseDistancePiece::Placement() {
    GameObject* simA = simulationAnchorA.get();
    GameObject* simB = simulationAnchorB.get();
    if (!simA || !simB) return;
    Vector2 a = PlanePosition(simA);
    Vector2 d = PlanePosition(simB) - a;
    Vector2 mid = a + d / 2.0f;
    Transform* t = transform();
    t->SetPosition(Vector3{mid.x, mid.y, t->position().z});
    t->SetEulerAngles(Vector3{0.0f, 0.0f, Vector2::SignedAngle(Vector2::right(), d)});
    // This only hides: rising above the limit again does not bring the mesh back.
    if (mid.y < kFallenOutY) SetMeshVisibility(false);
}

void BaseDistancePiece::ScaleMeshToLength() {
    GameObject* mesh = meshObject.get();
    GameObject* simA = simulationAnchorA.get();
    GameObject* simB = simulationAnchorB.get();
    if (!mesh || !simA || !simB) return;
    Vector3 s = mesh->transform()->localScale();
    s.x = Vector2::Distance(PlanePosition(simA), PlanePosition(simB));
    mesh->transform()->SetLocalScale(s);
}

void BaseDistancePiece::RemoveMeshPropertyBlock() {
    if (GameObject* mesh = meshObject.get())
        if (auto* r = mesh->GetComponent<Renderer>()) r->SetPropertyBlock(MaterialPropertyBlock{});
}

void BaseDistancePiece::DestroyJoint() {
    // At once: the joint must not act in a physics step that may come before the frame ends.
    if (DistanceJoint2D* joint = distanceJoint.get()) DestroyImmediate(joint);
    // With the handle empty, FixedUpdate returns early and reports no stress until the next run.
    distanceJoint.reset();
}

}  // namespace vz::game
