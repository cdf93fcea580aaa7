#pragma once

#include <vector>

#include "engine/math/Vector3.h"

namespace vz {
class Mesh;
}

namespace vz::game::Rudaduv {

// Maps the vertices of meshes onto shared positions on a grid of whole units, each with one random
// offset, so that vertices meeting at one place can move alike (the water's wave phase).
class VertexNetwork {
public:
    // The distinct positions found so far, in order of discovery, and one offset (0, 0..0.099, 0) each.
    std::vector<Vector3> sharedPositions;
    std::vector<Vector3> vertOffsets;
    // For each vertex of the last mesh given, the index of its shared position.
    std::vector<int> indexMap;

    // Fills indexMap for the mesh, in vertex order. The positions are kept between calls, so a
    // second mesh shares positions with the first.
    const std::vector<int>& BuildNetworkForMesh(const Mesh& mesh);
    // The first shared position whose x, y and z round (half to even) to the same whole numbers as
    // p's; else p becomes a new shared position with a new random offset.
    int IndexForPosition(Vector3 p);
    // Of a vertex of the last mesh given; zero (with a log line) for a vertex it does not have.
    Vector3 PositionForIndex(int vertex) const;
    Vector3 OffsetForIndex(int vertex) const;

private:
    // The slot of a vertex, or -1.
    int SlotOf(int vertex) const;
};

}  // namespace vz::game::Rudaduv
