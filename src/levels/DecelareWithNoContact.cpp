/*
 * Collision callbacks record whether the wheel touches something, and the physics step turns a
 * long enough gap into a cleared contact flag on the vehicle.
 */
#include "levels/DecelareWithNoContact.h"

#include "engine/physics/Collision2D.h"
#include "engine/scene/GameObject.h"
#include "levels/VehicleBaseBehaviourScript.h"

namespace vz::game {

void DecelareWithNoContact::Start() { vehicleBase = GetComponentInParent<VehicleBaseBehaviourScript>(); }

void DecelareWithNoContact::FixedUpdate() {
    if (!contacting) ++counter;
    // The count runs on past the limit, so the flag is cleared again each step until a new contact
    // resets the counter.
    if (counter >= kStepsWithoutContact) SetWheelFlag(false);
}

void DecelareWithNoContact::OnCollisionEnter2D(const Collision2D&) {
    // Contact with any object counts here, whatever its tag.
    contacting = true;
    counter = 0;
    SetWheelFlag(true);
}

void DecelareWithNoContact::OnCollisionExit2D(const Collision2D& collision) {
    if (collision.gameObject && collision.gameObject->CompareTag("UserRoad")) contacting = false;
}

void DecelareWithNoContact::SetWheelFlag(bool value) {
    VehicleBaseBehaviourScript* v = vehicleBase.get();
    if (!v) return;
    if (wheelId == 0) v->wheelContactingA = value;
    else if (wheelId == 1) v->wheelContactingB = value;
}

}  // namespace vz::game
