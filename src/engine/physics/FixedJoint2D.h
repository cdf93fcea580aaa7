#pragma once

#include "engine/physics/Joint2D.h"

namespace vz {

// Welds the connected body to the own body in the pose they had when the joint was built.
// A frequency above 0 makes the angular hold springy.
class FixedJoint2D : public Joint2D {
public:
    FixedJoint2D() : Joint2D(true) {}

    float dampingRatio() const { return dampingRatio_; }
    void SetDampingRatio(float value);
    float frequency() const { return frequency_; }
    void SetFrequency(float value);
    float referenceAngle() const { return referenceAngle_; }

protected:
    bool Create(detail::JointContext& ctx) override;

private:
    float dampingRatio_ = 0.0f;
    float frequency_ = 0.0f;
    float referenceAngle_ = 0.0f;
};

}  // namespace vz
