#pragma once

#include "engine/scene/Component.h"

namespace vz::game {

// Merges the meshes of its object and its active children into its own mesh when the scene starts,
// and hides the parts. The result is in world coordinates, so it lines up only on an object at the
// origin without rotation or scale.
class CombineMeshesScript : public Component {
public:
    // Without a MeshFilter of its own it logs and leaves everything as it is.
    void Start() override;
};

}  // namespace vz::game
