#pragma once

#include "engine/math/Color.h"
#include "engine/math/Vector3.h"
#include "engine/scene/Component.h"

namespace vz::game {

// An editor-view marker: a solid sphere at the object's position, as wide as the x of its local
// scale, in `color`. It draws nothing in the running game.
class DrawSphereGizmoComponent : public Component {
public:
    Color color{1.0f, 0.92f, 0.016f, 1.0f};  // yellow

    Vector3 GizmoCentre() const;
    float GizmoRadius() const;
};

}  // namespace vz::game
