/*
 * Runs a deck that hangs on a chain of hinges and welds while a separate distance joint measures
 * its load. StartSimulation works out the breaking force, picks the simulation anchors, then
 * builds the deck body, end bodies, hinges and distance joint, and sets isSimulating last.
 * FixedUpdate compares the distance joint's force with breakingPoint and drops the joints on
 * overload; ForceBreak drops them through BreakRoad. The deck is placed between anchorA and
 * anchorB, but its length comes from the simulation anchors, which StopSimulation points back at
 * that pair.
 */
#include "pieces/RoadNewBehaviourScript.h"

#include <cmath>
#include <string>

#include "core/ParameterManager.h"
#include "core/StaticStrings.h"
#include "engine/Log.h"
#include "engine/bus/Messenger.h"
#include "engine/math/Mathf.h"
#include "engine/physics/DistanceJoint2D.h"
#include "engine/physics/FixedJoint2D.h"
#include "engine/physics/HingeJoint2D.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/render/MeshRenderer.h"
#include "engine/scene/GameObject.h"
#include "levels/LevelManager.h"
#include "pieces/AnchorBehaviourScript.h"
#include "pieces/detail/PieceLookups.h"

namespace vz::game {

using detail::AnchorOf;
using detail::BodyOf;
using detail::CurrentLevelName;
using detail::DestroyNow;

RoadNewBehaviourScript::RoadNewBehaviourScript() { objectType = ObjectType::Road; }

void RoadNewBehaviourScript::Start() {
    BaseConnectingPiece::Start();
    ScaleToSimulationAnchors();
    ResetPosition();
}

void RoadNewBehaviourScript::FixedUpdate() {
    DistanceJoint2D* joint = distanceJoint.get();
    // An empty handle, after a break or when an anchor had no body, ends the step here: no load is
    // measured, so none can break the road.
    if (!joint || !isSimulating || unbreakable) return;
    const float force = joint->reactionForce().magnitude();
    if (force > maxStressPerceived) maxStressPerceived = force;
    if (force > breakingPoint) {
        DestroyRunJoints();
        BreakJoint(force);
    }
    // With breakingPoint 1000, force 250 gives 0.25, no force gives 0.01, and the step that breaks
    // the road gives 1. A limit of 0 or less counts as full stress, which also avoids dividing by
    // zero.
    const float stress = breakingPoint > 0.0f ? Mathf::Clamp(force / breakingPoint, kMinStress, 1.0f) : 1.0f;
    WorldBehaviourScript::Instance()->SetHighestStress(stress);
    if (showStress) {
        UpdateStressColor(stress);
        prevStressValue = stress;
    }
}

std::optional<BaseGamePiece::ObjectSaveParameters> RoadNewBehaviourScript::GetSaveParameters() {
    AnchorBehaviourScript* a = AnchorOf(anchorA);
    AnchorBehaviourScript* b = AnchorOf(anchorB);
    // A record without both anchors could not be placed again.
    if (!a || !b) return std::nullopt;
    ObjectSaveParameters p(objectID, a->objectID, b->objectID, origin, static_cast<int32_t>(objectType));
    RecordSplitHalves(p);
    return p;
}

void RoadNewBehaviourScript::StartSimulation() {
    BaseConnectingPiece::StartSimulation();
    ParameterManager* table = ParameterManager::Instance();
    breakingPoint = table->GetParameterFloat(ParameterManager::ParameterType::RoadBreakPoint);
    unbreakable = table->IsGodMode();
    WorldBehaviourScript* world = WorldBehaviourScript::Instance();
    // Added to the value just read from the table, so reinforcement does not pile up from run to
    // run.
    breakingPoint += world->RoadReinforceAmount(anchorA.get(), anchorB.get());

    PickSimulationAnchors();
    GameObject* simA = simulationAnchorA.get();
    GameObject* simB = simulationAnchorB.get();

    gameObject()->SetActive(true);
    auto* deck = gameObject()->AddComponent<Rigidbody2D>();
    deck->SetMass(std::fmax(GetLength(), kMinMass));
    deck->SetAngularDrag(kAngularDrag);
    deck->SetCollisionDetectionMode(CollisionDetectionMode2D::Continuous);

    GameObject* endA = MakeEndBody("A", simA);
    GameObject* endB = MakeEndBody("B", simB);
    additionalJointA = endA;
    additionalJointB = endB;

    const float dy = simA && simB ? PlanePosition(simB).y - PlanePosition(simA).y : 0.0f;
    // A descending deck's local x axis points from B to A, so its A end is at +0.5.
    const float endAX = dy < 0.0f ? 0.5f : -0.5f;
    if (endA) {
        auto* hinge = gameObject()->AddComponent<HingeJoint2D>();
        hinge->SetConnectedBody(BodyOf(endA));
        hinge->SetAnchor(Vector2{endAX, 0.0f});
        revJointA = hinge;
    }
    if (endB) {
        auto* hinge = gameObject()->AddComponent<HingeJoint2D>();
        hinge->SetConnectedBody(BodyOf(endB));
        hinge->SetAnchor(Vector2{-endAX, 0.0f});
        revJointB = hinge;
    }

    // Comes after the reinforcement, so the level's factor multiplies that too: 1000 + 200 becomes
    // 2400 on "Tutorial_01".
    breakingPoint = TutorialBreakingPoint(CurrentLevelName(), breakingPoint);

    Rigidbody2D* bodyA = BodyOf(simA);
    Rigidbody2D* bodyB = BodyOf(simB);
    if (bodyA && bodyB) {
        auto* joint = simA->AddComponent<DistanceJoint2D>();
        joint->SetConnectedBody(bodyB);
        joint->SetAnchor(Vector2::zero());
        joint->SetConnectedAnchor(Vector2::zero());
        // Set to the present distance, so the joint starts out satisfied. With the
        // max-distance-only mode off it resists squeezing as well as stretching, and both count as
        // load.
        joint->SetDistance(Vector2::Distance(PlanePosition(simA), PlanePosition(simB)));
        joint->SetMaxDistanceOnly(false);
        distanceJoint = joint;
    } else {
        Log::Warning("Road {} has an anchor without a body; its load is not measured in this run", objectID);
    }
    isSimulating = true;
}

GameObject* RoadNewBehaviourScript::MakeEndBody(const char* name, GameObject* simulationAnchor) {
    Rigidbody2D* anchorBody = BodyOf(simulationAnchor);
    // A weld to a missing body would pin the deck to the world instead of the anchor.
    if (!anchorBody) {
        Log::Warning("Road {} has an anchor without a body; its end {} is left free", objectID, name);
        return nullptr;
    }
    // Made a sibling of the deck, not a child, so the deck's x scale does not stretch it. It is
    // moved onto the anchor before the weld, which then holds it there.
    GameObject* end = GameObject::Create(name, transform()->parent());
    end->transform()->SetPosition(simulationAnchor->transform()->position());
    end->AddComponent<Rigidbody2D>();
    end->AddComponent<FixedJoint2D>()->SetConnectedBody(anchorBody);
    return end;
}

void RoadNewBehaviourScript::StopSimulation() {
    StopAllCoroutines();
    simulationAnchorA = anchorA;
    simulationAnchorB = anchorB;
    for (HingeJoint2D* hinge : gameObject()->GetComponents<HingeJoint2D>()) DestroyImmediate(hinge);
    revJointA.reset();
    revJointB.reset();
    // The end bodies are objects of their own, so removing the deck's components would leave them
    // in the scene.
    DestroyNow(additionalJointA);
    DestroyNow(additionalJointB);
    if (auto* body = GetComponent<Rigidbody2D>()) DestroyImmediate(body);
    previousForce = 0.0f;
    isSimulating = false;
}

void RoadNewBehaviourScript::ResetPosition() {
    BaseConnectingPiece::ResetPosition();
    PlaceBetween(anchorA.get(), anchorB.get());
    ScaleToSimulationAnchors();
}

void RoadNewBehaviourScript::ForceBreak() {
    if (unbreakable) return;
    if (!isBroken) BreakRoad();
    BaseConnectingPiece::ForceBreak();
}

void RoadNewBehaviourScript::SetMeshVisibility(bool val) {
    for (const Handle<GameObject>* h : {&meshObject, &stressMeshObject})
        if (GameObject* go = h->get())
            for (MeshRenderer* r : go->GetComponentsInChildren<MeshRenderer>(false)) r->SetEnabled(val);
}

// Vector2::Angle is unsigned, 0 to 180 degrees, so a falling road needs the second case. From (0,
// 0) to (3, 3) the result is 45; from (0, 0) to (3, -3) the raw angle is 45 too and becomes 135,
// which turns the local x axis up and left, from b towards a. The axis therefore never points
// downwards.
float RoadNewBehaviourScript::DeckAngle(Vector2 a, Vector2 b) {
    const Vector2 d = b - a;
    const float angle = Vector2::Angle(Vector2::right(), d);
    return d.y < 0.0f ? 180.0f - angle : angle;
}

// The fraction is dropped before the factor is applied: 1000.9 gives 2000 or 1500, while other
// levels keep 1000.9.
float RoadNewBehaviourScript::TutorialBreakingPoint(std::string_view levelName, float breakingPoint) {
    if (levelName == "Tutorial_01") return std::trunc(breakingPoint) * 2.0f;
    if (levelName == "Tutorial_02") return std::trunc(breakingPoint) * 1.5f;
    return breakingPoint;
}

void RoadNewBehaviourScript::PlaceBetween(GameObject* a, GameObject* b) {
    // With an anchor missing, the deck stays where it was.
    if (!a || !b) return;
    const Vector2 pa = PlanePosition(a);
    const Vector2 pb = PlanePosition(b);
    const Vector2 mid = pa + (pb - pa) / 2.0f;
    Transform* t = transform();
    t->SetPosition(Vector3{mid.x, mid.y, t->position().z});
    t->SetEulerAngles(Vector3{0.0f, 0.0f, DeckAngle(pa, pb)});
}

void RoadNewBehaviourScript::ScaleToSimulationAnchors() {
    Vector3 s = transform()->localScale();
    s.x = SimulationAnchorDistance();
    transform()->SetLocalScale(s);
}

void RoadNewBehaviourScript::BreakRoad() {
    BreakJoint(0.0f);
    DestroyRunJoints();
    Messenger::Broadcast(StaticStrings::JointBroken);
}

// Takes only the joints; the deck's body and the end bodies are left for StopSimulation to
// destroy.
void RoadNewBehaviourScript::DestroyRunJoints() {
    DestroyNow(distanceJoint);
    DestroyNow(revJointB);
    DestroyNow(revJointA);
}

}  // namespace vz::game
