#pragma once

#include <optional>
#include <vector>

#include "engine/math/Vector2.h"
#include "engine/scene/Component.h"
#include "engine/scene/Object.h"

namespace vz {
class GameObject;
}

namespace vz::game {

// The collision side of a terrain piece: two zones whose height follows the piece's extender, and
// the polygon collider whose bottom edge is moved with it. Also gives the piece's outline for level
// files and previews.
class CollidersLayout : public Component {
public:
    // The fixed depth below the surface that the absolute height form adds.
    static constexpr float kAbsoluteBase = 4.9f;

    Handle<GameObject> noClickZone;
    Handle<GameObject> colliderZone;
    // Holds the piece's polygon colliders.
    Handle<GameObject> terrainCollider;
    float baseHeight = 4.98f;

    // Relative form: both zones (both must be set) get the vertical scale |height| + baseHeight.
    void SetHeight(float height);
    // Absolute form: each set zone gets the vertical scale |height| + 4.9, and the lowest points of
    // the lowest polygon collider's first path move to -4.9 - |height|. No collider, or no point
    // below 100, leaves the path as it is.
    void SetHeightAbsolute(float height);
    // The first path of the first polygon collider among the children (inactive ones included), in
    // world coordinates; none without a polygon collider.
    std::optional<std::vector<Vector2>> GetColliderPoints() const;
};

}  // namespace vz::game
