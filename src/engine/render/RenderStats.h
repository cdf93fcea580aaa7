#pragma once

namespace vz {

// What the last frame cost: camera passes, GPU draw calls and the geometry they drew.
struct RenderStats {
    int cameras = 0;
    int drawCalls = 0;
    int batches = 0;
    int items = 0;  // renderer draws before batching
    long long vertices = 0;
    long long triangles = 0;
};

}  // namespace vz
