/*
 * Passes the velocity of a run's first impact faster than 5 (25 squared) to the sibling anchor's
 * ExplodeAnchor, then sets done until Reset clears it.
 */
#include "pieces/ExplodeAnchorOnCollision.h"

#include "engine/physics/Collision2D.h"
#include "engine/scene/GameObject.h"
#include "pieces/AnchorBehaviourScript.h"

namespace vz::game {

void ExplodeAnchorOnCollision::OnCollisionEnter2D(const Collision2D& collision) {
    if (done || collision.relativeVelocity.sqrMagnitude() <= kMinSqrImpactSpeed) return;
    auto* anchor = GetComponent<AnchorBehaviourScript>();
    if (!anchor) return;
    anchor->ExplodeAnchor(collision.relativeVelocity);
    done = true;
}

}  // namespace vz::game
