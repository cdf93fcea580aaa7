#pragma once

#include <span>
#include <vector>

#include "engine/math/Vector2.h"

namespace vz {

// Ear-clipping triangulation of a simple polygon given in either winding.
class Triangulator {
public:
    // Three indices into `outline` per triangle, each triangle counter-clockwise. Points lying
    // on a straight edge are kept as triangle corners. Fewer than three points or a zero-area
    // outline give no triangles.
    static std::vector<int> Triangulate(std::span<const Vector2> outline);
};

}  // namespace vz
