#include "pieces/PickupColliderScript.h"

#include "engine/scene/GameObject.h"
#include "world/WorldBehaviourScript.h"

namespace vz::game {

void PickupColliderScript::OnTriggerEnter2D(Collider2D* /*other*/) {
    // Several colliders may enter in the same physics step; only the first collects.
    if (!gameObject()->activeInHierarchy()) return;
    gameObject()->SetActive(false);
    WorldBehaviourScript::Instance()->PickupCollected();
}

}  // namespace vz::game
