#pragma once

#include "engine/scene/Component.h"

namespace vz::game {

class PulseAnimation;

// Plays its object's animation only while a run goes: the animation is switched off when the
// component is created, on at "Start" and off at "Stop", until the component is destroyed.
class AnimationStartStopScript : public Component {
public:
    Handle<PulseAnimation> animator;

    void Awake() override;
    void Start() override;
    void OnDestroy() override;
    void OnStart();
    void OnStop();

private:
    bool listening_ = false;
};

}  // namespace vz::game
