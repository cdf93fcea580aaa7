#pragma once

#include <memory>
#include <vector>

#include "engine/math/Vector2.h"
#include "levels/WaterNode.h"
#include "levels/WaterWave.h"

namespace vz::game {

// The small wave grid of one water body: nodes row by row (row 0 columns 0..width−1, then row 1,
// …) and at most kMaxWaves rings spreading over them.
class WaterGrid {
public:
    static constexpr size_t kMaxWaves = 5;

    std::vector<WaterNode> nodes;
    std::vector<WaterWave> waves;
    int width = 0;
    int height = 0;
    // False once a wave has been added.
    bool sleeping = true;

    // A grid of width × height resting nodes at origins (column, row); negative sizes give none.
    static std::unique_ptr<WaterGrid> CreateGridOfSize(int width, int height);

    // Appends a ring at pos (node units) with that force; the caller checks CanCreateWaves.
    void CreateWaveAtPosition(Vector2 pos, float force);
    bool CanCreateWaves() const { return waves.size() < kMaxWaves; }
    // sin(phase) × force of node (x, y); 0 outside the grid.
    float GetHeightAtPos(int x, int y) const;
    // Every node at rest, every ring gone.
    void ClearForce();
    // One step: rings grow with the frame's time, push the nodes they reach and the nodes decay by
    // dt; at most one faded ring (the last one found) is removed per step.
    void Advance(float dt);
};

}  // namespace vz::game
