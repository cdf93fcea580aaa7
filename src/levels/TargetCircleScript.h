#pragma once

#include "engine/scene/Component.h"

namespace vz::game {

// A highlight circle that grows to a size and stays until shrunk.
class TargetCircleScript : public Component {
public:
    enum class State : int32_t { Default = 0, Growing = 1 };

    State _state = State::Default;
    // The size to grow to, and scale units per second.
    float scale = 1.0f;
    float growSpeed = 20.0f;

    // Hidden at zero size, drawn in front of everything.
    void Start() override;
    // Grows every axis by growSpeed x frame time while x is below scale; the last step may overshoot.
    void Update() override;
    void GrowToScale(float newScale);
    void Shrink();
};

}  // namespace vz::game
