/*
 * Adds an optional sagging rope to the distance piece. The distance joint still carries the load;
 * in verlet mode a VRope object made from a template is shown in place of the straight mesh during
 * a run and is started, stopped, reset and broken along with the piece. SetVerletMode also
 * redirects stressMeshObject, so stress colours go to the object in use. Most overrides run the
 * base version first and then adjust the rope, but a break in verlet mode bypasses it.
 */
#include "pieces/BaseRopePiece.h"

#include <string>

#include "core/SettingsManager.h"
#include "engine/Log.h"
#include "engine/physics/DistanceJoint2D.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/TemplateRegistry.h"
#include "pieces/VRope.h"
#include "world/WorldBehaviourScript.h"

namespace vz::game {
namespace {

int CountInVerletMode(const std::vector<Handle<GameObject>>& list) {
    int count = 0;
    for (const auto& handle : list)
        if (GameObject* go = handle.get())
            if (auto* piece = go->GetComponent<BaseRopePiece>(); piece && piece->verletMode) ++count;
    return count;
}

}  // namespace

// The template name is kept as a view, so the text passed in must outlive the piece, as a string
// literal does.
BaseRopePiece::BaseRopePiece(ObjectType type, ParameterManager::ParameterType breakPoint, std::string_view verletTemplate)
    : breakPointParameter_(breakPoint), verletTemplate_(verletTemplate) {
    objectType = type;
}

BaseRopePiece::~BaseRopePiece() = default;

bool BaseRopePiece::VerletBudgetAllows() {
    int ropeDynamics = SettingsManager::Instance()->ropeDynamics;
    if (ropeDynamics == 0) return false;
    const WorldBehaviourScript* world = WorldBehaviourScript::Instance();
    int inUse = CountInVerletMode(world->_ropes) + CountInVerletMode(world->_cablesStrong);
    // With the setting at 2 the limit is 10: nine in use allows one more, ten does not. A piece
    // asking from Start is not counted yet, as its own verletMode is still false.
    return inUse < ropeDynamics * kVerletPiecesPerSetting;
}

void BaseRopePiece::Start() {
    BaseDistancePiece::Start();
    if (WorldBehaviourScript::Instance()->CanUseVerlet()) SetVerletMode(true);
}

void BaseRopePiece::StartSimulation() {
    ParameterManager* table = ParameterManager::Instance();
    // Both values are read afresh for each run and set before the base call turns isSimulating on,
    // because FixedUpdate tests them.
    breakingPoint = table->GetParameterFloat(breakPointParameter_);
    unbreakable = table->IsGodMode();
    BaseDistancePiece::StartSimulation();
    if (!verletMode) return;
    VRope* rope = GetVerletRope();
    // Without its verlet rope the piece keeps showing the straight mesh rather than nothing.
    if (!rope) return;
    if (ShowsVerletMeshBeforeStart()) rope->SetMeshVisibility(true);
    rope->StartSimulation();
    rope->transform()->SetLocalScale(fakeScale);
    // Must follow the base call, which makes the straight mesh visible.
    SetMeshVisibility(false);
}

void BaseRopePiece::StopSimulation() {
    BaseDistancePiece::StopSimulation();
    if (!verletMode) return;
    if (VRope* rope = GetVerletRope()) rope->StopSimulation();
    SetMeshVisibility(true);
}

void BaseRopePiece::ResetPosition() {
    BaseDistancePiece::ResetPosition();
    if (!verletMode) return;
    if (VRope* rope = GetVerletRope()) rope->ResetPosition();
}

// In verlet mode the base version is not reached, so joint removal and the report are done here. A
// second call finds isBroken set and reports nothing more.
void BaseRopePiece::BreakJoint(float force) {
    if (!verletMode) {
        BaseDistancePiece::BreakJoint(force);
        return;
    }
    // At once, as every break does: the joint must not act in a step before the frame ends.
    if (DistanceJoint2D* joint = distanceJoint.get()) DestroyImmediate(joint);
    distanceJoint.reset();
    if (VRope* rope = GetVerletRope()) rope->BreakRope();
    // Counted like every other break, so a run with a snapped rope is never rated unbroken.
    if (!isBroken) {
        WorldBehaviourScript::Instance()->JointWasBroken(gameObject(), force);
        isBroken = true;
    }
}

void BaseRopePiece::OnDestroy() {
    BaseDistancePiece::OnDestroy();
    DestroyVerletRope();
}

void BaseRopePiece::SetVerletMode(bool value) {
    if (value) {
        // Turning the mode on twice replaces the rope instead of leaving the first one behind.
        DestroyVerletRope();
        GameObject* go = TemplateRegistry::Instantiate(verletTemplate_);
        VRope* rope = go ? go->GetComponent<VRope>() : nullptr;
        if (!rope) {
            Log::Warning("Piece {}: the verlet template {} gives no verlet rope; it keeps its straight mesh", objectID,
                         verletTemplate_);
            if (go) Destroy(go);
            return;
        }
        verletRope = go;
        rope->connectingPiece = this;
        rope->CreateVerlet();
        // Stored only the first time: on a later call stressMeshObject may already name a verlet
        // rope, and the original mesh would be lost.
        if (!_editorMesh) _editorMesh = stressMeshObject;
        stressMeshObject = go;
    } else {
        DestroyVerletRope();
        if (_editorMesh) stressMeshObject = _editorMesh;
        // StartSimulation hid the straight mesh, so leaving verlet mode during a run has to show
        // it again.
        if (isSimulating) SetMeshVisibility(true);
    }
    // A failed template returns earlier and leaves the flag as it was.
    verletMode = value;
}

VRope* BaseRopePiece::GetVerletRope() const {
    GameObject* go = verletRope.get();
    return go ? go->GetComponent<VRope>() : nullptr;
}

void BaseRopePiece::DestroyVerletRope() {
    if (GameObject* go = verletRope.get()) Destroy(go);
    // Emptied at once, so GetVerletRope gives null even if the object lasts until the frame ends.
    verletRope.reset();
}

}  // namespace vz::game
