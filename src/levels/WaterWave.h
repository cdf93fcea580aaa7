#pragma once

#include <vector>

#include "engine/math/Vector2.h"

namespace vz::game {

class WaterNode;

// A ring spreading from a splash point over the wave grid; it pushes each node once as it passes.
class WaterWave {
public:
    // Ring radius in node units.
    float size = 0.01f;
    // Age in seconds.
    float accumulator = 0.0f;
    // Nodes this ring has pushed (owned by the grid).
    std::vector<WaterNode*> affectedNodes;
    // Where it started, in node units.
    Vector2 origin;
    bool firstTime = true;
    float forceMultiplier = 1.0f;
    float waveLifeTime = 1.0f;

    // forceMultiplier × (1 − age / lifetime): fades to nothing over the ring's life.
    float GetForce() const { return forceMultiplier * (1.0f - accumulator / waveLifeTime); }
    float GetSize() const { return size; }
    void ClearForce() { affectedNodes.clear(); }
    bool HasPushed(const WaterNode* node) const;
};

}  // namespace vz::game
