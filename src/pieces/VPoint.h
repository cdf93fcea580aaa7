#pragma once

#include "engine/math/Vector2.h"
#include "engine/scene/Component.h"

namespace vz::game {

// One point of a verlet rope's chain. Its velocity is implicit: the step from oldPos to the
// current position is repeated every frame. The solver works on the point's own copy of its
// position; the transform follows when the rope syncs it, once a frame.
class VPoint : public Component {
public:
    // Where the point was before the last step.
    Vector2 oldPos;

    // Places the point, transform included, at (v, 0) at rest.
    void SetPos(Vector2 v);
    // One verlet step, without damping.
    void UpdateManual();
    // Moves the point down by g x dt; the next step carries the change on as velocity.
    void ApplyGravity(float g, float dt);

    Vector2 position() const { return position_; }
    void SetPosition(Vector2 p) { position_ = p; }
    // Writes the solver's position to the transform.
    void SyncTransform();

private:
    Vector2 position_;
};

}  // namespace vz::game
