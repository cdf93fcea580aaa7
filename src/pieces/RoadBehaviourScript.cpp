/*
 * Runs a road whose deck hinges straight to its anchors' bodies, each end with its own breaking
 * limit. StartSimulation picks the simulation anchors, gives the deck a body and its hinges and
 * sets the limits; from then on FixedUpdate passes each end to CheckEnd, which measures the hinge
 * and destroys it on overload. StopSimulation removes body and hinges and points the simulation
 * anchors back at anchorA and anchorB, the pair ResetPosition places the deck between.
 */
#include "pieces/RoadBehaviourScript.h"

#include <algorithm>
#include <string>

#include "core/ParameterManager.h"
#include "core/StaticStrings.h"
#include "core/Utilities.h"
#include "engine/bus/Messenger.h"
#include "engine/math/Mathf.h"
#include "engine/physics/HingeJoint2D.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/scene/GameObject.h"
#include "levels/LevelManager.h"
#include "pieces/AnchorBehaviourScript.h"
#include "pieces/RoadNewBehaviourScript.h"
#include "pieces/detail/PieceLookups.h"

namespace vz::game {

using detail::AnchorOf;
using detail::BodyOf;
using detail::CurrentLevelName;
using detail::DestroyNow;

RoadBehaviourScript::RoadBehaviourScript() { objectType = ObjectType::Road; }

void RoadBehaviourScript::Start() {
    BaseConnectingPiece::Start();
    ResetPosition();
}

std::optional<BaseGamePiece::ObjectSaveParameters> RoadBehaviourScript::GetSaveParameters() {
    AnchorBehaviourScript* a = AnchorOf(anchorA.get());
    AnchorBehaviourScript* b = AnchorOf(anchorB.get());
    // A missing anchor is saved as id -1 and the record is still returned.
    ObjectSaveParameters p(objectID, a ? a->objectID : -1, b ? b->objectID : -1, origin, static_cast<int32_t>(objectType));
    RecordSplitHalves(p);
    return p;
}

void RoadBehaviourScript::ResetPosition() {
    BaseConnectingPiece::ResetPosition();
    GameObject* a = anchorA.get();
    GameObject* b = anchorB.get();
    if (a && b) {
        const Vector2 pa = PlanePosition(a);
        const Vector2 pb = PlanePosition(b);
        const Vector2 mid = pa + (pb - pa) / 2.0f;
        Transform* t = transform();
        t->SetPosition(Vector3{mid.x, mid.y, t->position().z});
        t->SetEulerAngles(Vector3{0.0f, 0.0f, RoadNewBehaviourScript::DeckAngle(pa, pb)});
    }
    // The deck is one unit long.
    const float length = SimulationAnchorDistance();
    Vector3 s = transform()->localScale();
    // A zero distance keeps the old x scale instead of squashing the deck to nothing.
    if (length > 0.0f) s.x = length;
    transform()->SetLocalScale(s);
}

float RoadBehaviourScript::EndBreakPoint(GameObject* simulationAnchor) const {
    const float base = static_cast<float>(Utilities::TruncateToInt(breakingPoint));
    AnchorBehaviourScript* anchor = AnchorOf(simulationAnchor);
    if (!anchor) return base;
    if (anchor->OnlyRoadsAttached()) return base - kRoadsOnlyPenalty;
    const auto normal = Mathf::Clamp(anchor->GetAttachedNormalStrenghtCount(), 0, kMaxCountedPieces);
    const auto extra = Mathf::Clamp(anchor->GetAttachedExtraStrengthCount(), 0, kMaxCountedPieces);
    return base + kPerNormalPiece * static_cast<float>(normal) + kPerExtraStrengthPiece * static_cast<float>(extra);
}

void RoadBehaviourScript::StartSimulation() {
    BaseConnectingPiece::StartSimulation();
    ParameterManager* table = ParameterManager::Instance();
    breakingPoint = table->GetParameterFloat(ParameterManager::ParameterType::RoadBreakPoint);
    unbreakable = table->IsGodMode();
    maxStressA = 0.0f;
    maxStressB = 0.0f;

    PickSimulationAnchors();
    GameObject* simA = simulationAnchorA.get();
    GameObject* simB = simulationAnchorB.get();

    gameObject()->SetActive(true);
    auto* body = gameObject()->AddComponent<Rigidbody2D>();
    body->SetMass(GetLength() + kExtraMass);
    body->SetAngularDrag(kAngularDrag);
    body->SetCollisionDetectionMode(CollisionDetectionMode2D::Continuous);
    body->Sleep();

    // A falling deck's local x axis runs from B to A (see RoadNewBehaviourScript::DeckAngle), so
    // the hinge offsets swap sides. For A at (0, 2) and B at (2, 0) the deck is turned 135 degrees
    // and its A end lies at local x +0.5.
    const bool descends = simA && simB && PlanePosition(simB).y - PlanePosition(simA).y < 0.0f;
    auto hingeTo = [&](GameObject* anchor, float deckX) -> HingeJoint2D* {
        Rigidbody2D* anchorBody = BodyOf(anchor);
        if (!anchorBody) return nullptr;
        auto* hinge = gameObject()->AddComponent<HingeJoint2D>();
        hinge->SetConnectedBody(anchorBody);
        hinge->SetAnchor(Vector2{deckX, 0.0f});
        return hinge;
    };
    revJointA = hingeTo(simA, descends ? 0.5f : -0.5f);
    revJointB = hingeTo(simB, descends ? -0.5f : 0.5f);

    breakPointA = EndBreakPoint(simA);
    breakPointB = EndBreakPoint(simB);
    const std::string level = CurrentLevelName();
    const float whole = static_cast<float>(Utilities::TruncateToInt(breakingPoint));
    // These replace both limits set above, so what the anchors hold does not count on these
    // levels: 1000.7 gives 2000 on the first and 1200 on the second.
    if (level == "Tutorial_01") breakPointA = breakPointB = whole * 2.0f;
    if (level == "Tutorial_02") breakPointA = breakPointB = whole * 1.2f;

    isSimulating = true;
    AnchorBehaviourScript* endA = AnchorOf(simA);
    AnchorBehaviourScript* endB = AnchorOf(simB);
    // With both anchors kinematic neither end is watched, so load does not break such a road,
    // though ForceBreak still can.
    checkA = endA && !endA->isKinematic;
    checkB = endB && !endB->isKinematic;
}

// Only a force strictly above breakPoint breaks the end. BreakJoint is told 0, while the world
// gets the real force together with the anchor. That force is also returned in the breaking step,
// so it still counts for the deck's colour; afterwards the hinge is gone and the end yields 0.
float RoadBehaviourScript::CheckEnd(Handle<HingeJoint2D>& hinge, bool check, float& maxStress, float breakPoint,
                                    GameObject* anchor) {
    HingeJoint2D* joint = hinge.get();
    if (!check || !joint) return 0.0f;
    const float force = joint->reactionForce().magnitude();
    maxStress = std::max(maxStress, force);
    if (force > breakPoint) {
        DestroyNow(hinge);
        BaseConnectingPiece::BreakJoint(0.0f);
        Messenger::Broadcast(StaticStrings::JointBroken);
        WorldBehaviourScript::Instance()->RoadJointBreakAtAnchor(anchor, force);
    }
    return force;
}

void RoadBehaviourScript::FixedUpdate() {
    if (!isSimulating || unbreakable) return;
    const float forceA = CheckEnd(revJointA, checkA, maxStressA, breakPointA, simulationAnchorA.get());
    const float forceB = CheckEnd(revJointB, checkB, maxStressB, breakPointB, simulationAnchorB.get());
    const float force = std::max(forceA, forceB);
    // Recoloured only when the force changes by about ten.
    if (showStress && Mathf::RoundToInt(previousForce * 0.1f) != Mathf::RoundToInt(force * 0.1f)) {
        const float stress = breakingPoint > 0.0f ? Mathf::Clamp(force / breakingPoint, 0.01f, 1.0f) : 1.0f;
        UpdateStressColor(stress);
        prevStressValue = stress;
    }
    // Kept in every step, recoloured or not, so the test above compares neighbouring steps in
    // tens: 996 to 1004 rounds to 100 both times and leaves the colour, 1004 to 1006 goes from 100
    // to 101 and changes it.
    previousForce = force;
}

// Reports the end with the larger peak force, as a share of that end's own limit; a tie goes to B.
// A limit of 0 gives 0 instead of a division by zero.
float RoadBehaviourScript::GetMaxStressPerceivedPercentage() {
    if (maxStressA > maxStressB) return breakPointA != 0.0f ? maxStressA / breakPointA : 0.0f;
    return breakPointB != 0.0f ? maxStressB / breakPointB : 0.0f;
}

void RoadBehaviourScript::StopSimulation() {
    StopAllCoroutines();
    simulationAnchorA = anchorA;
    simulationAnchorB = anchorB;
    // Found by type, so a hinge goes even if no handle names it, and before the body it acts on.
    for (HingeJoint2D* hinge : gameObject()->GetComponents<HingeJoint2D>()) DestroyImmediate(hinge);
    revJointA.reset();
    revJointB.reset();
    if (auto* body = gameObject()->GetComponent<Rigidbody2D>()) DestroyImmediate(body);
    previousForce = 0.0f;
    isSimulating = false;
}

void RoadBehaviourScript::BreakRoad() {
    BaseConnectingPiece::BreakJoint(0.0f);
    DestroyNow(revJointA);
    DestroyNow(revJointB);
    Messenger::Broadcast(StaticStrings::JointBroken);
}

void RoadBehaviourScript::ForceBreak() {
    if (unbreakable) return;
    // The test keeps a broken road from broadcasting JointBroken again; the base call runs either
    // way.
    if (!isBroken) BreakRoad();
    BaseConnectingPiece::ForceBreak();
}

}  // namespace vz::game
