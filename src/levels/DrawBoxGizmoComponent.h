#pragma once

#include "engine/math/Color.h"
#include "engine/math/Matrix4x4.h"
#include "engine/scene/Component.h"

namespace vz::game {

// An editor-view marker: a solid unit cube at the object's origin, in `color`. It draws nothing in
// the running game; GizmoMatrix is the cube's placement for a view that draws gizmos.
class DrawBoxGizmoComponent : public Component {
public:
    Color color{1.0f, 0.92f, 0.016f, 1.0f};  // yellow

    // The object's position, rotation and overall scale.
    Matrix4x4 GizmoMatrix() const;
};

}  // namespace vz::game
