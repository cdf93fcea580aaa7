/*
 * Walks the terrain once, widening the height range and tracking the right edge, then adds the
 * margin. Without a layout the defaults are returned.
 */
#include "world/WorldBounds.h"

#include "core/Utilities.h"
#include "engine/Log.h"
#include "engine/scene/GameObject.h"
#include "levels/TerrainComponent.h"

namespace vz::game {

WorldBounds WorldBounds::Compute(GameObject* levelObject, bool useLocalPosition) {
    WorldBounds bounds;
    Transform* layout = levelObject ? levelObject->transform()->Find("Layout") : nullptr;
    if (!layout) {
        Log::Error("Can't find Layout");
        return bounds;
    }
    float right = 0.0f;
    for (TerrainComponent* terrain : layout->gameObject()->GetComponentsInChildren<TerrainComponent>(true)) {
        Transform* t = terrain->transform();
        Vector3 p = useLocalPosition ? t->localPosition() : t->position();
        // Heights are taken before the scale test, so a piece of x scale 0 still counts here. The
        // maximum starts at 0 and never drops below it.
        if (p.y > bounds.maxTerrainHeight) bounds.maxTerrainHeight = p.y;
        if (p.y < bounds.minTerrainHeight) bounds.minTerrainHeight = p.y;
        float scaleX = t->localScale().x;
        // A piece set to flip is mirrored even before its start turns its scale.
        if (terrain->flip && scaleX > 0.0f) scaleX = -scaleX;
        if (scaleX == 0.0f) continue;
        float candidate = scaleX > 0.0f ? p.x : p.x + static_cast<float>(kMargin);
        // The fraction is cut off: a lone unmirrored piece at x = 30.7 stores 30, giving a right
        // bound of 42.
        if (candidate > right) right = static_cast<float>(Utilities::TruncateToInt(p.x));
    }
    bounds.right = Utilities::TruncateToInt(right) + kMargin;
    return bounds;
}

}  // namespace vz::game
