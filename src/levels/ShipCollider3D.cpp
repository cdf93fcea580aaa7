/*
 * Turns a contact in 3D into a one-frame overlap test in 2D. OnTriggerEnter activates the outline
 * and starts a routine that deactivates it at the end of the frame; ShipBehaviour uses the same
 * DisableCollider2D when a crossing stops. The routines look the outline up again after their
 * wait, because it may be gone by then.
 */
#include "levels/ShipCollider3D.h"

#include "engine/physics/PolygonCollider2D.h"
#include "engine/scene/GameObject.h"
#include "levels/ShipBehaviour.h"

namespace vz::game {

void ShipCollider3D::OnTriggerEnter(Collider*) {
    ShipBehaviour* ship = GetComponentInParent<ShipBehaviour>();
    // Contacts count only during a crossing, so those of a resting boat leave the outline off.
    if (!ship || !ship->simulating) return;
    GameObject* outline = Collider2DObject.get();
    if (!outline) return;
    if (auto* polygon = outline->GetComponent<PolygonCollider2D>()) polygon->SetIsTrigger(true);
    // Becoming active makes the outline report what it overlaps at once, whatever the frame rate.
    outline->SetActive(true);
    // A second contact in the same frame starts another routine, which simply finds the outline
    // already inactive.
    StartCoroutine(SwitchOffAtEndOfFrame());
}

Routine ShipCollider3D::SwitchOffAtEndOfFrame() {
    co_await Wait::EndOfFrame();
    DisableCollider2D();
}

void ShipCollider3D::DisableCollider2D() {
    if (GameObject* outline = Collider2DObject.get()) outline->SetActive(false);
}

void ShipCollider3D::SetToTrigger(bool value) { StartCoroutine(SetTriggerAtEndOfFrame(value)); }

Routine ShipCollider3D::SetTriggerAtEndOfFrame(bool value) {
    co_await Wait::EndOfFrame();
    GameObject* outline = Collider2DObject.get();
    if (auto* polygon = outline ? outline->GetComponent<PolygonCollider2D>() : nullptr) polygon->SetIsTrigger(value);
}

}  // namespace vz::game
