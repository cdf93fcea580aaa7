#pragma once

#include <cstdint>
#include <vector>

#include "engine/math/Vector3.h"
#include "engine/scene/Object.h"

namespace vz {

class Collider;

namespace detail {

// Enter and exit events between simple 3D boxes, at least one of them a trigger, checked once per
// fixed step by overlap of their world bounds on all three axes.
class TriggerTracker3D {
public:
    void Step(const std::vector<Collider*>& colliders);
    void Clear() { pairs_.clear(); }
    size_t pairCount() const { return pairs_.size(); }

private:
    struct Pair {
        uint64_t lo, hi;
        Handle<Collider> a, b;
        bool seen;
    };
    struct Box {
        Collider* collider;
        Vector3 min, max;
    };
    std::vector<Pair> pairs_;  // sorted by (lo, hi)
    std::vector<Box> boxes_;
    std::vector<Pair> found_;
};

}  // namespace detail
}  // namespace vz
