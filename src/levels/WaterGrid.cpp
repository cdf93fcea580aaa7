/*
 * Simulates ripples as rings that widen over a grid of nodes and push each node as they pass.
 * CreateWaveAtPosition adds a ring, Advance grows the rings and passes their force to the nodes,
 * and GetHeightAtPos reads the resulting height.
 */
#include "levels/WaterGrid.h"

#include <cmath>

#include "engine/time/Time.h"
#include "levels/KelvaWaterManager.h"

namespace vz::game {

std::unique_ptr<WaterGrid> WaterGrid::CreateGridOfSize(int width, int height) {
    auto grid = std::make_unique<WaterGrid>();
    grid->width = width > 0 ? width : 0;
    grid->height = height > 0 ? height : 0;
    grid->nodes.reserve(static_cast<size_t>(grid->width) * static_cast<size_t>(grid->height));
    // Rows form the outer loop because GetHeightAtPos finds a node at x + y * width: in a grid 4
    // wide, (1, 2) is node 9.
    for (int row = 0; row < grid->height; ++row)
        for (int col = 0; col < grid->width; ++col)
            grid->nodes.emplace_back(Vector2{static_cast<float>(col), static_cast<float>(row)});
    return grid;
}

void WaterGrid::CreateWaveAtPosition(Vector2 pos, float force) {
    WaterWave wave;
    wave.origin = pos;
    wave.forceMultiplier = force;
    // The nodes live in a vector that never grows after creation, so pointers to them stay valid.
    waves.push_back(std::move(wave));
    sleeping = false;
}

float WaterGrid::GetHeightAtPos(int x, int y) const {
    if (x < 0 || y < 0 || x >= width || y >= height) return 0.0f;
    return nodes[static_cast<size_t>(x + y * width)].Height();
}

void WaterGrid::ClearForce() {
    for (WaterNode& node : nodes) node.ClearForce();
    waves.clear();
}

void WaterGrid::Advance(float dt) {
    const float frame = Time::deltaTime();
    for (WaterWave& wave : waves) {
        wave.size += KelvaWaterManager::waveSpeed * frame;
        wave.accumulator += frame;
    }
    int faded = -1;
    for (WaterNode& node : nodes) {
        for (size_t i = 0; i < waves.size(); ++i) {
            WaterWave& wave = waves[i];
            // A ring pushes nodes within 0.1 of its edge: a node 3 units from the origin is hit
            // while the size is between 2.9 and 3.1. HasPushed stops a second push in following
            // steps.
            if (!wave.HasPushed(&node) &&
                std::fabs(Vector2::Distance(node.origin, wave.origin) - wave.size) < 0.1f) {
                node.ApplyForce(wave.GetForce());
                wave.affectedNodes.push_back(&node);
                wave.waveLifeTime = KelvaWaterManager::waveLifetime;
            }
            if (wave.GetForce() < 0.01f) faded = static_cast<int>(i);
        }
        node.Advance(dt);
    }
    // Erased after the loops, since removing a ring earlier would shift the indices still in use.
    if (faded >= 0) waves.erase(waves.begin() + faded);
}

}  // namespace vz::game
