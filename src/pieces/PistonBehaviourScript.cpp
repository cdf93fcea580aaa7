/*
 * Keeps a hydraulic piece fitted between its two anchors and, during a run, drives it with a
 * motorised slider joint. The Refit methods derive position, angle, mesh and trigger box from the
 * simulation anchors. StartSimulation turns the handle's rate into two length limits and builds
 * the end bodies, hinges, slider and holding joint. ActivateDrawBridgePhase swaps the holding
 * joint for the motor, FixedUpdate compares the anchor distance with the limits, and DrawBridgeOff
 * swaps back and can tell the world controller. moveState and invertCompression together say which
 * limit a move heads for.
 */
#include "pieces/PistonBehaviourScript.h"

#include <cmath>
#include <string>
#include <vector>

#include "core/ParameterManager.h"
#include "core/PrefabAssets.h"
#include "core/SFXManager.h"
#include "core/StaticStrings.h"
#include "engine/Log.h"
#include "engine/audio/SoundSystem.h"
#include "engine/math/Mathf.h"
#include "engine/math/Matrix4x4.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/physics/DistanceJoint2D.h"
#include "engine/physics/HingeJoint2D.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/physics/SliderJoint2D.h"
#include "engine/render/Camera.h"
#include "engine/render/LineRenderer.h"
#include "engine/render/Renderer.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/Texture2D.h"
#include "engine/scene/GameObject.h"
#include "pieces/AnchorBehaviourScript.h"
#include "pieces/PistonSliderComponent.h"
#include "pieces/detail/PieceLookups.h"

namespace vz::game {

using detail::AnchorOf;
using detail::BodyOf;
using detail::DestroyNow;
using detail::SetShown;

namespace {

constexpr std::string_view kFilterLineName = "PistonFilter";
constexpr float kFilterLineZ = -11.0f;
// Measured in the highlight's frame, so the distance between the rails scales with the highlight.
constexpr float kFilterLineHalfHeight = 0.2f;
constexpr float kFilterLineWidth = 4.0f;
constexpr float kFilterLineTextureScale = 8.0f;
// Divided by the camera's orthographic size: a size of 10 gives a width of 4, a size of 5 gives 8,
// so the marking thickens as the view closes in.
constexpr float kSelectedWidthFactor = 40.0f;

// The angle from (1, 0) to d, negative below the x axis.
float PlaneAngle(Vector2 d) {
    // Vector2::Angle has no sign and covers 0 to 180 degrees, so the side comes from d.y: (0, 1)
    // gives 90 and (0, -1) gives -90.
    float angle = Vector2::Angle(Vector2::right(), d);
    return d.y < 0.0f ? -angle : angle;
}

// Moves an object in the plane and keeps its own z, so its drawing depth survives the refits.
void SetPlanePosition(const Handle<GameObject>& go, Vector2 p) {
    if (GameObject* g = go.get()) {
        Transform* t = g->transform();
        t->SetPosition(Vector3{p.x, p.y, t->position().z});
    }
}

}  // namespace

PistonBehaviourScript::PistonBehaviourScript() { objectType = ObjectType::Piston; }

// --- Building ------------------------------------------------------------------------------------

void PistonBehaviourScript::Start() {
    BaseConnectingPiece::Start();
    // The order matters here: the mesh is fitted before RefitCollider, which reads its length from
    // the mesh, and the position is set before origin is taken from it.
    RefitPosition();
    RefitAngle();
    RefitMesh();
    moveState = MoveState::Off;
    motorSpeed = kStartMotorSpeed;
    // The middle between the anchors at start-up; GetSaveParameters writes this value, not the
    // current position.
    origin = PlanePosition(gameObject());
    ShowEditorUI(true);
    if (!boxShape) {
        // A trigger: it answers the editor's and the ships' queries without pushing the anchors
        // its ends overlap.
        auto* box = gameObject()->AddComponent<BoxCollider2D>();
        box->SetIsTrigger(true);
        boxShape = box;
    }
    RefitCollider();
    CreateFilterLine();
    // The template's handle carries rate 1 for a range of 1; this puts it where that rate belongs
    // on this piece, and keeps a rate set before start-up.
    if (PistonSliderComponent* handle = pistonSlider.get()) handle->UpdatePositionKeepingRate();
}

void PistonBehaviourScript::Update() {
    if (!isSimulating) return;
    // Moved every frame, the trigger would keep waking what it touches and a resting bridge would
    // hardly ever sleep: a piece at rest follows its ends only once they have really moved.
    if (moveState == MoveState::Off && !EndsMovedSinceRefit()) return;
    RefitPosition();
    RefitAngle();
    // At rest the holding joint keeps the length, so the mesh is refitted during moves. The
    // trigger box keeps its size until DrawBridgeOff fits it again.
    if (moveState != MoveState::Off && sliderJoint) RefitMesh();
}

void PistonBehaviourScript::OnDestroy() {
    BaseConnectingPiece::OnDestroy();
    // The end bodies are children of this piece's parent, not of the piece, so they would outlive
    // it if they were not destroyed here.
    DestroyRunBodies();
    if (GameObject* line = filterLine.get()) Destroy(line);
    filterLine.reset();
}

// Compares each end with its place at the last refit, not at the last frame, so slow drift adds
// up: five steps of 0.0005 make 0.0025, which passes the tolerance of 0.002. With an anchor gone
// it answers false and a resting piece stays where it is.
bool PistonBehaviourScript::EndsMovedSinceRefit() const {
    GameObject* simA = simulationAnchorA.get();
    GameObject* simB = simulationAnchorB.get();
    if (!simA || !simB) return false;
    return Vector2::Distance(PlanePosition(simA), refitA_) > kFollowTolerance ||
           Vector2::Distance(PlanePosition(simB), refitB_) > kFollowTolerance;
}

void PistonBehaviourScript::RefitPosition() {
    GameObject* simA = simulationAnchorA.get();
    GameObject* simB = simulationAnchorB.get();
    if (!simA || !simB) return;
    const Vector2 a = PlanePosition(simA);
    const Vector2 b = PlanePosition(simB);
    // Recorded ahead of the early return below, because EndsMovedSinceRefit needs them during a
    // run.
    refitA_ = a;
    refitB_ = b;
    const Vector2 mid = a + (b - a) / 2.0f;
    Transform* t = transform();
    t->SetPosition(Vector3{mid.x, mid.y, t->position().z});
    SetPlanePosition(pinionA, a);
    SetPlanePosition(pinionB, b);
    // What follows places building aids, which a run does not use.
    if (isSimulating) return;
    const float length = Vector2::Distance(a, b);
    // The piece sits midway between its ends with its x axis pointing from A to B, so half the
    // length along local x is the B end.
    if (GameObject* e = extender.get()) e->transform()->SetLocalPosition(Vector3{length / 2.0f, 0.0f, 0.0f});
    if (GameObject* preview = extenderPreview.get()) {
        Vector3 s = preview->transform()->localScale();
        // The handle can be dragged from -length to +length, which makes the guide twice the
        // length.
        s.x = 2.0f * length;
        preview->transform()->SetLocalScale(s);
    }
}

void PistonBehaviourScript::RefitAngle() {
    GameObject* simA = simulationAnchorA.get();
    GameObject* simB = simulationAnchorB.get();
    if (!simA || !simB) return;
    transform()->SetEulerAngles(Vector3{0.0f, 0.0f, PlaneAngle(PlanePosition(simB) - PlanePosition(simA))});
}

void PistonBehaviourScript::RefitMesh() {
    GameObject* mesh = meshObject.get();
    if (!mesh) return;
    // The x scale is the length itself. RefitCollider reads it back, so other code that rescales
    // the mesh also changes the trigger box.
    mesh->transform()->SetLocalScale(Vector3{SimulationAnchorDistance(), 1.0f, 1.0f});
}

void PistonBehaviourScript::RefitCollider() {
    BoxCollider2D* box = boxShape.get();
    GameObject* mesh = meshObject.get();
    // A zero-sized box is refused by the physics engine; a piece of no length has nothing to hit.
    const float length = mesh ? mesh->transform()->localScale().x : SimulationAnchorDistance();
    if (box && length > 0.0f) box->SetSize(Vector2{length, kColliderHeight});
}

// Leaves the rate handle where it stands, still measured against its old range. Use
// ResetPositionAndMaintainRate after a change of length to move the handle as well.
void PistonBehaviourScript::ResetPosition() {
    BaseConnectingPiece::ResetPosition();
    RefitPosition();
    RefitAngle();
    RefitMesh();
    RefitCollider();
    SetMeshVisibility(true);
}

void PistonBehaviourScript::ResetPositionAndMaintainRate() {
    ResetPosition();
    if (PistonSliderComponent* handle = pistonSlider.get()) handle->UpdatePositionKeepingRate();
}

float PistonBehaviourScript::GetRate() const {
    PistonSliderComponent* handle = pistonSlider.get();
    return handle ? handle->GetRate() : 1.0f;
}

void PistonBehaviourScript::SetRate(float newRate) {
    if (PistonSliderComponent* handle = pistonSlider.get()) handle->SetRate(newRate);
}

void PistonBehaviourScript::SetExtenderLength(float length) {
    if (GameObject* e = extender.get()) {
        Vector3 s = e->transform()->localScale();
        s.x = length;
        e->transform()->SetLocalScale(s);
    }
}

void PistonBehaviourScript::SetExtenderPreviewVisibility(bool value) { SetShown(extenderPreview, value); }

void PistonBehaviourScript::ShowEditorUI(bool value) {
    if (PistonSliderComponent* handle = pistonSlider.get()) handle->SetSpriteVisibility(value);
    // Switches the renderers and not the object, so the active state that SetToSandboxMode gives
    // the extender is left alone.
    if (GameObject* e = extender.get())
        for (SpriteRenderer* sprite : e->GetComponentsInChildren<SpriteRenderer>(true)) sprite->SetEnabled(value);
}

void PistonBehaviourScript::DisableSlider() {
    if (PistonSliderComponent* handle = pistonSlider.get()) handle->gameObject()->SetActive(false);
}

void PistonBehaviourScript::SetToSandboxMode(bool value) {
    BaseConnectingPiece::SetToSandboxMode(value);
    if (PistonSliderComponent* handle = pistonSlider.get()) handle->gameObject()->SetActive(!value);
    SetShown(extender, !value);
}

// Changes the direction of the next activation and the limit FixedUpdate looks for, but neither
// the limits nor a running motor. StartSimulation sets the flag afresh from the rate.
void PistonBehaviourScript::SetInverseDirection(bool value) {
    if (canInvertDirection) invertCompression = value;
}

void PistonBehaviourScript::DisableInverseDirection() {
    canInvertDirection = false;
    ShowEditorUI(false);
}

// Takes the maximum first. The values replace those worked out from the rate and last until the
// next StartSimulation; the slider's stops keep their margin beyond them, so limits of 2 and 4
// give stops at 1.99 and 4.01.
void PistonBehaviourScript::SetLimits(float max, float min) {
    minLength = min;
    maxLength = max;
    if (SliderJoint2D* slider = sliderJoint.get()) slider->SetLimits({min - kStopBeyondTarget, max + kStopBeyondTarget});
}

// A piece is saved through the ids of its two anchors, so without both there is nothing to write
// and the result is empty.
std::optional<BaseGamePiece::ObjectSaveParameters> PistonBehaviourScript::GetSaveParameters() {
    AnchorBehaviourScript* a = AnchorOf(anchorA);
    AnchorBehaviourScript* b = AnchorOf(anchorB);
    if (!a || !b) return std::nullopt;
    ObjectSaveParameters p(objectID, a->objectID, b->objectID, origin, static_cast<int32_t>(ObjectType::Piston));
    p.rate = GetRate();
    RecordParent(p);
    RecordSplitHalves(p);
    return p;
}

Color PistonBehaviourScript::GetBrokenColor() { return Color{100.0f / 255.0f, 120.0f / 255.0f, 110.0f / 255.0f, 1.0f}; }

// --- Filter line ---------------------------------------------------------------------------------

void PistonBehaviourScript::CreateFilterLine() {
    // Removes an earlier line first, so that running this again leaves one line.
    if (GameObject* old = filterLine.get()) Destroy(old);
    GameObject* go = detail::CreateDashedFilterLine(kFilterLineName, transform(), kFilterLineWidth, kFilterLineTextureScale);
    filterLine = go;
    // Needs filterLine to be set already, since it finds the line through that handle.
    DrawFilterLine();
    go->SetActive(false);
}

void PistonBehaviourScript::DrawFilterLine() {
    GameObject* go = filterLine.get();
    auto* line = go ? go->GetComponent<LineRenderer>() : nullptr;
    if (!line) return;
    // Two rails along the piece in the highlight's frame (sized to the piece), kept in the piece's
    // frame, which the line lives in.
    GameObject* frame = highlightObject ? highlightObject.get() : gameObject();
    // Takes a point from the highlight's frame to the world and on into the piece's frame, so x
    // from -0.5 to 0.5 spans the highlight whatever its scale.
    const Matrix4x4 toPiece = transform()->worldToLocalMatrix() * frame->transform()->localToWorldMatrix();
    std::vector<Vector3> points;
    for (float y : {kFilterLineHalfHeight, -kFilterLineHalfHeight})
        for (float x : {-0.5f, 0.5f}) points.push_back(toPiece.MultiplyPoint3x4(Vector3{x, y, kFilterLineZ}));
    line->SetPoints(std::move(points));
}

void PistonBehaviourScript::SetFilterLineVisible(bool value) {
    GameObject* go = filterLine.get();
    if (!go) return;
    if (value) {
        // The line's points are computed from the highlight's transform, so the highlight has to
        // be fitted first.
        ResizeHighlight();
        DrawFilterLine();
    }
    go->SetActive(value);
}

void PistonBehaviourScript::SetFilterLineSelected(bool value) {
    GameObject* go = filterLine.get();
    auto* line = go ? go->GetComponent<LineRenderer>() : nullptr;
    if (!line) return;
    // The size check keeps a zero out of the division; without a usable camera the line keeps its
    // present width.
    if (Camera* camera = Camera::main(); camera && camera->orthographicSize() > 0.0f)
        line->SetWidth(kSelectedWidthFactor / camera->orthographicSize());
    line->SetColor(value ? Color::yellow() : Color::white());
    // A selected line has no texture and so loses its dashes.
    line->SetTexture(value ? nullptr : PrefabAssets::Shared().lineTextureDashed);
    DrawFilterLine();
}

// --- Run -----------------------------------------------------------------------------------------

void PistonBehaviourScript::PrepareForSimulation() {
    BaseGamePiece::PrepareForSimulation();
    GameObject* a = anchorA.get();
    GameObject* b = anchorB.get();
    if (!a || !b) return;
    const Vector3 pa = a->transform()->position();
    const Vector3 pb = b->transform()->position();
    transform()->SetPosition(pa + (pb - pa) / 2.0f);
    SetPlanePosition(pinionA, pa.xy());
    SetPlanePosition(pinionB, pb.xy());
}

// Returns 0 when an anchor is missing. StartSimulation then gets equal limits of 0, and the piece
// has no travel.
float PistonBehaviourScript::CurrentAnchorDistance() const {
    GameObject* a = simulationAnchorA.get();
    GameObject* b = simulationAnchorB.get();
    if (!a || !b) return 0.0f;
    return Vector3::Distance(a->transform()->position(), b->transform()->position());
}

void PistonBehaviourScript::StartSimulation() {
    BaseConnectingPiece::StartSimulation();
    RefitCollider();
    phase = false;
    // Has to come before the length is measured: everything below uses the simulation anchors,
    // which may be halves of split anchors.
    PickSimulationAnchors();

    const float length = CurrentAnchorDistance();
    motorSpeed = kSpeedPerLength * length;
    targetMotorSpeed = motorSpeed;

    const float rate = GetRate();
    // One limit is the build length and the other is rate times it. A length of 4 with rate 0.5
    // gives limits 2 and 4, and with rate 1.5 it gives 4 and 6. A rate of exactly 1 makes both
    // equal, which ActivateDrawBridgePhase takes as no travel.
    invertCompression = rate > 1.0f;
    minLength = invertCompression ? length : rate * length;
    maxLength = invertCompression ? rate * length : length;

    GameObject* simA = simulationAnchorA.get();
    GameObject* simB = simulationAnchorB.get();
    Rigidbody2D* anchorBodyA = BodyOf(simA);
    Rigidbody2D* anchorBodyB = BodyOf(simB);
    if (!anchorBodyA || !anchorBodyB) {
        // An inactive anchor has no body; hinges to it would tie the piece to the world instead.
        Log::Warning("Hydraulic piece {} has an anchor without a body; it moves nothing in this run", objectID);
    } else {
        Transform* parent = transform()->parent();
        auto makeEnd = [&](GameObject* anchor, Rigidbody2D* anchorBody, const char* name, Handle<GameObject>& object,
                           Handle<Rigidbody2D>& body, Handle<HingeJoint2D>& hinge) {
            GameObject* end = GameObject::Create(name, nullptr);
            // The end is put on its anchor before the hinge is added, so the hinge joins two
            // points that already coincide and does not pull at the start.
            end->transform()->SetPosition(anchor->transform()->position());
            end->transform()->SetParent(parent, true);
            auto* rb = end->AddComponent<Rigidbody2D>();
            rb->SetMass(kEndBodyMass);
            auto* h = end->AddComponent<HingeJoint2D>();
            h->SetConnectedBody(anchorBody);
            object = end;
            body = rb;
            hinge = h;
        };
        makeEnd(simA, anchorBodyA, "PistonEndA", dummyObjectA, dummyBodyA, hingeJointA);
        makeEnd(simB, anchorBodyB, "PistonEndB", dummyObjectB, dummyBodyB, hingeJointB);
        auto* slider = dummyObjectA->AddComponent<SliderJoint2D>();
        slider->SetConnectedBody(dummyBodyB.get());
        // The slider's axis runs from end A to end B, so a positive motor speed lengthens the
        // piece and a negative one shortens it.
        slider->SetAngle(PlaneAngle(PlanePosition(simB) - PlanePosition(simA)));
        slider->SetUseLimits(true);
        slider->SetLimits({minLength - kStopBeyondTarget, maxLength + kStopBeyondTarget});
        sliderJoint = slider;
    }

    ParameterManager* table = ParameterManager::Instance();
    breakingPoint = table->GetParameterFloat(ParameterManager::ParameterType::SegmentStrongBreakPoint);
    unbreakable = table->IsGodMode();

    // A piece whose anchors lack bodies has no end bodies either, and gets no holding joint.
    if (dummyBodyA && dummyBodyB) CreateHoldingJoint();
    ShowEditorUI(false);
    isSimulating = true;
    SetPinionsVisible(true);
}

// Ties the two anchors' bodies together directly, past the end bodies, at the distance they have
// now. The previous joint goes first, so there is at most one to hold the length and measure
// stress.
void PistonBehaviourScript::CreateHoldingJoint() {
    GameObject* simA = simulationAnchorA.get();
    Rigidbody2D* bodyB = BodyOf(simulationAnchorB.get());
    if (!simA || !bodyB) return;
    DestroyNow(tempDistanceJoint);
    auto* joint = simA->AddComponent<DistanceJoint2D>();
    joint->SetConnectedBody(bodyB);
    joint->SetAnchor(Vector2::zero());
    joint->SetConnectedAnchor(Vector2::zero());
    joint->SetDistance(CurrentAnchorDistance());
    tempDistanceJoint = joint;
}

void PistonBehaviourScript::StopSimulation() {
    BaseGamePiece::StopSimulation();
    DestroyRunBodies();
    // The run may have worked with the halves of split anchors; building goes on with the whole
    // ones.
    simulationAnchorA = anchorA;
    simulationAnchorB = anchorB;
    moveState = MoveState::Off;
    isSimulating = false;
    SetPinionsVisible(false);
    phase = false;
    SFXManager::Instance()->CancelHydraulicSoundFor(gameObject());
    ShowEditorUI(true);
}

// Shared by stopping, breaking and destroying the piece. The joints go before the objects that
// carry them, and handles that are already empty are accepted, so it can run after a break and
// again at the stop.
void PistonBehaviourScript::DestroyRunBodies() {
    DestroyNow(tempDistanceJoint);
    DestroyNow(sliderJoint);
    DestroyNow(hingeJointA);
    DestroyNow(hingeJointB);
    dummyBodyA.reset();
    dummyBodyB.reset();
    for (auto* end : {&dummyObjectA, &dummyObjectB}) DestroyNow(*end);
}

void PistonBehaviourScript::SetPinionsVisible(bool value) {
    SetShown(pinionA, value);
    SetShown(pinionB, value);
}

// Starts a move and returns 1, or returns 0 with nothing moving. It relies on StartSimulation for
// the slider, limits and motorSpeed.
int32_t PistonBehaviourScript::ActivateDrawBridgePhase() {
    SliderJoint2D* slider = sliderJoint.get();
    if (!slider) {
        Log::Error("There is no slider joint.");
        return 0;
    }
    attemptSnapSent = false;
    if (minLength == maxLength) return 0;
    SFXManager::Instance()->PlayHydraulicStartFor(gameObject());
    // The holding joint fixes the length, so it must be gone before the motor starts or the two
    // would work against each other.
    DestroyNow(tempDistanceJoint);
    // With length 4 and rate 0.5, motorSpeed is 0.6: the first move gets -0.6 and shortens the
    // piece, the next gets +0.6 and brings it back. With rate 1.5 the signs are the other way
    // round.
    const float speed = motorSpeed * (phase ? -1.0f : 1.0f) * (invertCompression ? 1.0f : -1.0f);
    targetMotorSpeed = speed;
    slider->SetMotor(JointMotor2D{speed, maxMotorTorque});
    slider->SetUseMotor(true);
    moveState = phase ? MoveState::Expanding : MoveState::Compressing;
    // Flipped at the start of the move, after speed and moveState were taken from the old value.
    // While the piece moves, phase already describes the next move.
    phase = !phase;
    return 1;
}

// Compressing means the first move of a pair, not a shrinking piece. With a rate above 1 the first
// move heads for maxLength and the second for minLength; below 1 it is the reverse. The answer has
// no meaning while moveState is Off.
bool PistonBehaviourScript::MovingTowardUpperLimit() const {
    return (moveState == MoveState::Compressing) == invertCompression;
}

float PistonBehaviourScript::GetCompletionRate() const {
    // Equal limits would divide by zero below.
    if (minLength == maxLength) return 1.0f;
    const float done = (CurrentAnchorDistance() - minLength) / (maxLength - minLength);
    // With limits 2 and 4 and a distance of 2.5, done is 0.25: a move toward 4 is a quarter
    // complete, a move toward 2 three quarters. While Off the share is counted toward minLength.
    return moveState != MoveState::Off && MovingTowardUpperLimit() ? done : 1.0f - done;
}

void PistonBehaviourScript::FixedUpdate() {
    if (!isSimulating) return;
    // Stress is measured on the holding joint, so none is reported during a move, nor for an
    // unbreakable piece.
    if (DistanceJoint2D* joint = tempDistanceJoint.get(); joint && !unbreakable) {
        const float force = joint->reactionForce().magnitude();
        if (force > maxStressPerceived) maxStressPerceived = force;
        if (force > breakingPoint) BreakJoint(force);
        // Kept between 0.01 and 1; a breaking point of zero counts as full stress instead of being
        // divided by. BreakJoint may have destroyed the joint by now, so this uses the stored
        // force.
        const float stress = breakingPoint > 0.0f ? Mathf::Clamp(force / breakingPoint, 0.01f, 1.0f) : 1.0f;
        WorldBehaviourScript::Instance()->SetHighestStress(stress);
        if (showStress) {
            UpdateStressColor(stress);
            prevStressValue = stress;
        }
    }

    // Fetched after the stress check, so a piece that broke in this step has no slider left and
    // stops here.
    SliderJoint2D* slider = sliderJoint.get();
    if (moveState == MoveState::Off || !slider) return;
    const float d = CurrentAnchorDistance();
    const bool upward = MovingTowardUpperLimit();
    // With limits 2 and 4 the travel is 2, so a shortening move slows below 2.6 and asks for the
    // snap below 2.05.
    const float travel = maxLength - minLength;
    const bool slowing = upward ? d > maxLength - kSlowingShare * travel : d < minLength + kSlowingShare * travel;
    const bool nearTarget = upward ? d > maxLength - kSnapReach : d < minLength + kSnapReach;
    const bool passed = upward ? d > maxLength : d < minLength;
    if (slowing) {
        JointMotor2D motor = slider->motor();
        if (std::fabs(motor.motorSpeed) > kSlowestSpeed) {
            // kSlowingStep is negative, so this takes speed off in either direction. From -0.6
            // each step adds 0.01, and the motor nears -0.1 after about 50 steps; that remaining
            // speed carries the piece past its target.
            motor.motorSpeed += kSlowingStep * targetMotorSpeed;
            slider->SetMotor(motor);
        }
    }
    if (nearTarget && !attemptSnapSent) {
        // Set before the call and cleared at the next activation, so a move asks once although the
        // condition holds for many steps.
        attemptSnapSent = true;
        WorldBehaviourScript::Instance()->DrawRudaduVhouldSnap(gameObject());
    }
    if (passed) DrawBridgeOff(true);
}

void PistonBehaviourScript::DrawBridgeOff(bool report) {
    SoundSystem::Instance().StopAllOfSound(std::string(StaticStrings::HydroStart));
    SFXManager::Instance()->PlayHydraulicCloseFor(gameObject());
    moveState = MoveState::Off;
    // A broken piece has lost its slider and end bodies: there is nothing to switch off or hold.
    if (SliderJoint2D* slider = sliderJoint.get()) {
        slider->SetUseMotor(false);
        RefitCollider();
        if (!isBroken) CreateHoldingJoint();
    }
    // Comes last, so that the world controller hears of the move when the piece is already Off and
    // held, and may start another phase from there.
    if (report) WorldBehaviourScript::Instance()->PistonCompletedPhase(gameObject());
}

void PistonBehaviourScript::ForceDrawBridgeOff() { DrawBridgeOff(false); }

// Runs from FixedUpdate on overload and from ForceBreak. The sound is cancelled here because a
// broken piece no longer reaches the end of its move, where DrawBridgeOff would stop it.
void PistonBehaviourScript::BreakJoint(float force) {
    BaseConnectingPiece::BreakJoint(force);
    SFXManager::Instance()->CancelHydraulicSoundFor(gameObject());
    DestroyRunBodies();
    if (GameObject* mesh = meshObject.get())
        for (Renderer* r : mesh->GetComponentsInChildren<Renderer>(true)) r->SetEnabled(false);
}

void PistonBehaviourScript::ForceBreak() {
    if (unbreakable) return;
    // The force of 0 stands for a break without measured overload. A piece already broken skips
    // this, but the base class is still told.
    if (!isBroken) BreakJoint(0.0f);
    BaseConnectingPiece::ForceBreak();
}

}  // namespace vz::game
