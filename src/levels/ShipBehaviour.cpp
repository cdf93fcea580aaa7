/*
 * Runs a boat's crossing as one position tween and keeps the engine sound and hull outlines in
 * step with it. PlayCrossAnim goes through StopAnimations first, so two tweens do not drive the
 * boat together. The simulating flag it raises is what ShipCollider3D checks before it switches an
 * outline on.
 */
#include "levels/ShipBehaviour.h"

#include "engine/physics/BoxCollider.h"
#include "engine/scene/GameObject.h"
#include "engine/time/Ease.h"
#include "engine/time/Tween.h"
#include "levels/EngineSound.h"
#include "levels/ShipCollider3D.h"

namespace vz::game {
namespace {

// Null both when the holder is gone and when it has no box, so the length getters need a single
// test.
const BoxCollider* SizeBox(const Handle<GameObject>& holder) {
    GameObject* go = holder.get();
    return go ? go->GetComponentInChildren<BoxCollider>(true) : nullptr;
}

}  // namespace

void ShipBehaviour::PlayCrossAnim(float duration, float distance) {
    // Must come before the position is read: completing a running tween moves the boat to its old
    // end, and the new distance counts from there.
    StopAnimations();
    simulating = true;
    Vector3 end = transform()->position();
    end.z += distance;
    animTween = Tween::Move(transform(), end, duration)->SetEase(Ease::Linear);
    if (auto* engine = GetComponent<EngineSound>()) engine->StartEngine();
}

void ShipBehaviour::StopAnimations() {
    simulating = false;
    if (animTween.IsActive()) {
        animTween.Complete();
        // A tween still active after Complete is killed, so it cannot go on moving the boat once
        // the handle is cleared.
        if (animTween.IsActive()) animTween.Kill();
    }
    animTween = {};
    if (auto* engine = GetComponent<EngineSound>()) engine->StopEngine();
    for (ShipCollider3D* hull : gameObject()->GetComponentsInChildren<ShipCollider3D>(true)) hull->DisableCollider2D();
}

float ShipBehaviour::GetShipLengthZ() const {
    const BoxCollider* box = SizeBox(shipSizeCollider3D);
    // A box of size 10 on a boat scaled 0.5 along z gives 5; only the boat's own local scale
    // enters, not that of a parent.
    return box ? box->size().z * transform()->localScale().z : 0.0f;
}

float ShipBehaviour::GetShipLengthZOffset() const {
    const BoxCollider* box = SizeBox(shipSizeCollider3D);
    return box ? box->center().z * transform()->localScale().z : 0.0f;
}

void ShipBehaviour::SetActivatedCollider(ShipCollider3D* go) {
    // Also runs when go is the piece already marked, whose outline is then switched off too.
    if (ShipCollider3D* previous = activatedCollider.get()) previous->DisableCollider2D();
    activatedCollider = Handle<ShipCollider3D>(go);
}

}  // namespace vz::game
