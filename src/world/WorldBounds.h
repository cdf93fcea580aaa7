#pragma once

#include <cstdint>

namespace vz {
class GameObject;
}

namespace vz::game {

// The extent of a level's terrain: the building area runs from 12 left of the origin to 12 right
// of the rightmost terrain piece, and the camera and clouds read the terrain heights.
struct WorldBounds {
    static constexpr int32_t kMargin = 12;

    int32_t left = -kMargin;
    int32_t right = kMargin;
    float maxTerrainHeight = 0.0f;
    float minTerrainHeight = 100.0f;

    // Over every terrain piece under the level's direct child "Layout", inactive ones included. A
    // mirrored piece (negative x scale) competes with x + 12 but, when it wins, gives its own x; a
    // piece of x scale 0 is skipped. Logs "Can't find Layout" without a layout.
    static WorldBounds Compute(GameObject* levelObject, bool useLocalPosition);
};

}  // namespace vz::game
