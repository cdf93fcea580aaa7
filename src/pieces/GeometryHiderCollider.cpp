/*
 * Turns trigger events into geometry calls on the owner of the collider: entering hides, leaving
 * shows. Both go through ShowGeometryOf, and no count of colliders inside is kept. A solid contact
 * changes nothing and only logs the other object's name.
 */
#include "pieces/GeometryHiderCollider.h"

#include "engine/Log.h"
#include "engine/physics/Collider2D.h"
#include "engine/physics/Collision2D.h"
#include "engine/scene/GameObject.h"
#include "pieces/BaseGamePiece.h"
#include "pieces/BrokenPieceScript.h"
#include "pieces/VehicleGeometryToggle.h"

namespace vz::game {

void GeometryHiderCollider::OnTriggerEnter2D(Collider2D* other) { ShowGeometryOf(other, false); }

void GeometryHiderCollider::OnTriggerExit2D(Collider2D* other) { ShowGeometryOf(other, true); }

void GeometryHiderCollider::OnCollisionEnter2D(const Collision2D& collision) {
    if (collision.gameObject) Log::Info("{}", collision.gameObject->name());
}

void GeometryHiderCollider::ShowGeometryOf(Collider2D* other, bool value) {
    GameObject* go = other ? other->gameObject() : nullptr;
    if (!go) return;
    // The first match wins, so a collider under both a piece and a vehicle toggles the piece only.
    if (auto* piece = go->GetComponentInParent<BaseGamePiece>(true)) {
        piece->ShowGeometry(value);
    } else if (auto* vehicle = go->GetComponentInParent<VehicleGeometryToggle>(true)) {
        vehicle->ShowGeometry(value);
    } else if (auto* debris = go->GetComponentInParent<BrokenPieceScript>(true)) {
        debris->ShowGeometry(value);
    }
}

}  // namespace vz::game
