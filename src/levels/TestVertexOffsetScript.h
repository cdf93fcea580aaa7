#pragma once

#include <vector>

#include "engine/scene/Component.h"
#include "levels/AnimatedVertex.h"

namespace vz::game {

// A wobble test: every vertex of its object's mesh moves back and forth along z on a sine wave of
// random phase and size.
class TestVertexOffsetScript : public Component {
public:
    std::vector<AnimatedVertex> vertexList;

    // One animated vertex per vertex of the mesh, phase and scale each 0 to 9.9 in steps of 0.1.
    void Start() override;
    // Each vertex's z becomes its initial z plus 0.1 x its wave.
    void Update() override;
};

}  // namespace vz::game
