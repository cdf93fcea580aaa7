#pragma once

#include "engine/physics/Joint2D.h"

namespace vz {

// A spring between the anchors that pulls them toward distance, both ways. Frequency 0 is rigid.
class SpringJoint2D : public Joint2D {
public:
    SpringJoint2D() : Joint2D(false) {}

    float distance() const { return distance_; }
    void SetDistance(float value);
    bool autoConfigureDistance() const { return autoDistance_; }
    void SetAutoConfigureDistance(bool value);
    float dampingRatio() const { return dampingRatio_; }
    void SetDampingRatio(float value);
    // Oscillations per second.
    float frequency() const { return frequency_; }
    void SetFrequency(float value);

protected:
    bool Create(detail::JointContext& ctx) override;

private:
    float distance_ = 1.0f;
    bool autoDistance_ = true;
    float dampingRatio_ = 0.0f;
    float frequency_ = 1.0f;
};

}  // namespace vz
