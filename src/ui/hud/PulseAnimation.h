#pragma once

#include "engine/scene/Component.h"

namespace vz::game {

// A small looping animation of its object: the scale breathes between 1 and 1 + `amount` once per
// `period` seconds of real time while the component is enabled, and rests at 1 when it is not.
class PulseAnimation : public Component {
public:
    float amount = 0.08f;
    float period = 1.0f;

    void Update() override;
    void OnDisable() override;

private:
    float phase_ = 0.0f;
};

}  // namespace vz::game
