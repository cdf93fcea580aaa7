/*
 * Adds a box collider 0.4 high: points 6 apart give one 3 wide. Coinciding points, or a NaN
 * distance, give a warning and no collider.
 */
#include "pieces/StaticRoadBehaviourScript.h"

#include "engine/Log.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/scene/GameObject.h"

namespace vz::game {

void StaticRoadBehaviourScript::Start() {
    const float width = Vector2::Distance(from, to) * 0.5f;
    if (!(width > 0.0f)) {
        Log::Warning("Static road '{}' has no length; it gets no collider", gameObject()->name());
        return;
    }
    gameObject()->AddComponent<BoxCollider2D>()->SetSize(Vector2{width, kHeight});
}

}  // namespace vz::game
