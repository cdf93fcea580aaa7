/*
 * Takes the collider outline of one object at start and feeds it to the ghost terrain component of
 * another; a missing piece ends it quietly.
 */
#include "levels/TestTwitchCollider.h"

#include "engine/scene/GameObject.h"
#include "levels/CollidersLayout.h"
#include "levels/GhostTerrainComponent.h"

namespace vz::game {

void TestTwitchCollider::Start() {
    if (!ghostTerrainPrefab || !collliderLayout) return;
    auto* ghost = ghostTerrainPrefab->GetComponent<GhostTerrainComponent>();
    auto points = collliderLayout->GetColliderPoints();
    if (ghost && points) ghost->Make(*points);
}

}  // namespace vz::game
