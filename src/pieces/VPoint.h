#pragma once

#include "engine/math/Vector2.h"
#include "engine/scene/Component.h"

namespace vz::game {

// One point of a verlet rope's chain. Its velocity is implicit: the step from oldPos to the
// current position is repeated every frame.
class VPoint : public Component {
public:
    // Where the point was before the last step.
    Vector2 oldPos;

    // Places the point at (v, 0) at rest.
    void SetPos(Vector2 v);
    // One verlet step, without damping.
    void UpdateManual();
    // Moves the point down by g x dt; the next step carries the change on as velocity.
    void ApplyGravity(float g, float dt);

    Vector2 position() const;
    void SetPosition(Vector2 p);
};

}  // namespace vz::game
