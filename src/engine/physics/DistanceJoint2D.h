#pragma once

#include "engine/physics/Joint2D.h"

namespace vz {

// Keeps the two anchors at a distance: both ways (rigid), or only against stretching
// (maxDistanceOnly: slack while shorter, like a rope).
class DistanceJoint2D : public Joint2D {
public:
    DistanceJoint2D() : Joint2D(false) {}

    float distance() const { return distance_; }
    // Turns autoConfigureDistance off. Distances shorter than the simulation's tolerance are refused.
    void SetDistance(float value);
    // When on, the distance is the anchors' distance when the joint is built.
    bool autoConfigureDistance() const { return autoDistance_; }
    void SetAutoConfigureDistance(bool value);
    bool maxDistanceOnly() const { return maxOnly_; }
    void SetMaxDistanceOnly(bool value);

protected:
    bool Create(detail::JointContext& ctx) override;

private:
    void ApplyLengths();
    float distance_ = 1.0f;
    bool autoDistance_ = true;
    bool maxOnly_ = false;
};

}  // namespace vz
