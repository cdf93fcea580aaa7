#pragma once

#include "engine/scene/Component.h"
#include "engine/scene/Object.h"

namespace vz {
class GameObject;
}

namespace vz::game {

// Keeps a scenery platform's top undistorted when the platform is scaled vertically: the top is
// scaled back and its collider kept 0.2 high in the world.
class PlatformScaler : public Component {
public:
    Handle<GameObject> topGeometry;
    bool done = false;

    // Adapts the top to the platform's vertical scale. A scale that is not a positive number is
    // ignored (and does not count as done).
    void UpdateWithParentScale(float yScale);

    // Adapts once, in the first frame, to the object's own vertical scale.
    void Update() override;
};

}  // namespace vz::game
