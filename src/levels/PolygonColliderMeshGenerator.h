#pragma once

#include "engine/scene/Component.h"

namespace vz::game {

// Gives an object with a 2D polygon collider a flat mesh of the collider's outline (ear-clipped, at
// z = 0), drawn by a mesh renderer it adds. Does nothing on an object without such a collider.
class PolygonColliderMeshGenerator : public Component {
public:
    void Start() override;
};

}  // namespace vz::game
