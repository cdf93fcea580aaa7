/*
 * Joins two anchors with a SpringJoint2D for the length of a run and keeps the strut's mesh
 * stretched between them. Start lays the strut out and adds its trigger box; StartSimulation swaps
 * in the anchors' simulation objects and creates the spring. While simulating, Update follows the
 * anchors and FixedUpdate measures the spring's force, breaking it above breakingPoint.
 * StopSimulation points the simulation anchors back at the build anchors, which ResetPosition then
 * lays the strut out by.
 */
#include "pieces/SpringJointBehaviourScript.h"

#include "core/ParameterManager.h"
#include "engine/Log.h"
#include "engine/math/Mathf.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/physics/SpringJoint2D.h"
#include "engine/render/Renderer.h"
#include "engine/scene/GameObject.h"
#include "pieces/AnchorBehaviourScript.h"
#include "pieces/detail/PieceLookups.h"

namespace vz::game {

using detail::AnchorOf;
using detail::BodyOf;

// The order matters: Placement must run before origin is read, and ScaleMesh before the box takes
// its length from the mesh's x scale.
void SpringJointBehaviourScript::Start() {
    BaseConnectingPiece::Start();
    Placement();
    ScaleMesh();
    origin = PlanePosition(gameObject());
    objectType = ObjectType::SuspensionSegment;
    isPartOfSuspension = true;
    auto* box = gameObject()->AddComponent<BoxCollider2D>();
    // A trigger: it answers queries without pushing the anchors its ends overlap.
    box->SetIsTrigger(true);
    // A mesh scale of zero or less leaves the collider at its default size.
    if (GameObject* mesh = meshObject.get(); mesh && mesh->transform()->localScale().x > 0.0f)
        box->SetSize(Vector2{mesh->transform()->localScale().x, kColliderHeight});
    boxShape = box;
}

// Anchors at (0, 0) and (2, 2) put the strut at (1, 1), turned by 45 degrees. If either is gone,
// the strut stays where it was.
void SpringJointBehaviourScript::Placement() {
    GameObject* a = simulationAnchorA.get();
    GameObject* b = simulationAnchorB.get();
    if (!a || !b) return;
    const Vector3 pa = a->transform()->position();
    const Vector3 pb = b->transform()->position();
    transform()->SetPosition(pa + (pb - pa) / 2.0f);
    transform()->SetEulerAngles(Vector3{0.0f, 0.0f, Vector2::SignedAngle(Vector2::right(), (pb - pa).xy())});
}

// Only x changes, so the mesh fits the gap exactly when it is one unit long at scale 1.
void SpringJointBehaviourScript::ScaleMesh() {
    GameObject* mesh = meshObject.get();
    if (!mesh) return;
    Vector3 s = mesh->transform()->localScale();
    s.x = SimulationAnchorDistance();
    mesh->transform()->SetLocalScale(s);
}

void SpringJointBehaviourScript::SetMeshRendererEnabled(bool value) {
    if (GameObject* mesh = meshObject.get())
        if (auto* r = mesh->GetComponent<Renderer>()) r->SetEnabled(value);
}

void SpringJointBehaviourScript::Update() {
    if (isSimulating) Placement();
}

std::optional<BaseGamePiece::ObjectSaveParameters> SpringJointBehaviourScript::GetSaveParameters() {
    AnchorBehaviourScript* a = AnchorOf(anchorA);
    AnchorBehaviourScript* b = AnchorOf(anchorB);
    if (!a || !b) return std::nullopt;
    ObjectSaveParameters p(objectID, a->objectID, b->objectID, origin, static_cast<int32_t>(objectType));
    RecordParent(p);
    return p;
}

// The strut uses the rope's break point. The simulation anchors are asked for after the base
// start, and the rest length is their distance at that moment, so the spring begins unstretched.
void SpringJointBehaviourScript::StartSimulation() {
    ParameterManager* table = ParameterManager::Instance();
    breakingPoint = table->GetParameterFloat(ParameterManager::ParameterType::RopeBreakPoint);
    BaseConnectingPiece::StartSimulation();
    AnchorBehaviourScript* a = AnchorOf(anchorA);
    AnchorBehaviourScript* b = AnchorOf(anchorB);
    simulationAnchorA = a ? a->GetSimulationAnchor(gameObject()) : nullptr;
    simulationAnchorB = b ? b->GetSimulationAnchor(gameObject()) : nullptr;
    GameObject* simA = simulationAnchorA.get();
    GameObject* simB = simulationAnchorB.get();
    // An inactive anchor has no body; a spring to it would tie the strut to the world instead.
    if (!BodyOf(simA) || !BodyOf(simB)) {
        Log::Warning("Spring strut {} has an anchor without a body; it joins nothing in this run", objectID);
    } else {
        auto* spring = simA->AddComponent<SpringJoint2D>();
        spring->SetConnectedBody(BodyOf(simB));
        spring->SetAnchor(Vector2::zero());
        spring->SetConnectedAnchor(Vector2::zero());
        spring->SetDistance(Vector3::Distance(simA->transform()->position(), simB->transform()->position()));
        spring->SetDampingRatio(table->GetParameterFloat(ParameterManager::ParameterType::SpringDampingRatio));
        spring->SetFrequency(table->GetParameterFloat(ParameterManager::ParameterType::SpringFrequency));
        springJoint = spring;
    }
    // Set even when no spring was made, so Update still follows the anchors.
    isSimulating = true;
}

void SpringJointBehaviourScript::FixedUpdate() {
    SpringJoint2D* spring = springJoint.get();
    if (!spring) return;
    // Read once up front, because BreakJoint below destroys the spring and its force could no
    // longer be queried.
    const float force = spring->reactionForce().magnitude();
    if (force > maxStressPerceived) maxStressPerceived = force;
    if (force > breakingPoint) BreakJoint(force);
    if (showStress) {
        // With a breaking point of 200, a force of 50 gives 0.25, no force gives 0.01 and 300
        // gives 1. A breaking point of zero shows full stress instead of dividing by zero.
        const float stress = breakingPoint > 0.0f ? Mathf::Clamp(force / breakingPoint, 0.01f, 1.0f) : 1.0f;
        UpdateStressColor(stress);
        prevStressValue = stress;
    }
}

void SpringJointBehaviourScript::StopSimulation() {
    StopAllCoroutines();
    if (SpringJoint2D* spring = springJoint.get()) DestroyImmediate(spring);
    springJoint.reset();
    isSimulating = false;
    simulationAnchorA = anchorA;
    simulationAnchorB = anchorB;
}

// Shows the mesh again that BreakJoint hid.
void SpringJointBehaviourScript::ResetPosition() {
    BaseConnectingPiece::ResetPosition();
    Placement();
    ScaleMesh();
    SetMeshRendererEnabled(true);
}

void SpringJointBehaviourScript::BreakJoint(float force) {
    BaseConnectingPiece::BreakJoint(force);
    if (SpringJoint2D* spring = springJoint.get()) DestroyImmediate(spring);
    springJoint.reset();
    SetMeshRendererEnabled(false);
}

// The isBroken test keeps a strut that has already snapped from breaking twice; the base call
// follows in both cases.
void SpringJointBehaviourScript::ForceBreak() {
    if (unbreakable) return;
    if (!isBroken) BreakJoint(0.0f);
    BaseConnectingPiece::ForceBreak();
}

}  // namespace vz::game
