#pragma once

#include "engine/scene/Component.h"

namespace vz::game {

// On a vehicle part: splashes once per run when the part falls into water. It arms itself on its
// fifth frame, so a part that starts inside the water does not splash; "Stop" re-arms the splash.
class WaterSplashVehicle : public Component {
public:
    // Frames until armed.
    static constexpr int kArmingFrames = 5;

    // Has splashed in this run.
    bool triggered = false;
    float hitStrength = 1.0f;
    bool makeSplash = false;
    int count = kArmingFrames;

    // Listens to "Stop".
    void Start() override;
    // Counts down to arming.
    void Update() override;
    void OnDestroy() override;
    // A collision with a water body's solid parts spawns the registry's splash effect.
    void OnCollisionEnter2D(const Collision2D& collision) override;
    // Entering a water body's trigger makes a wave there (when the water allows waves).
    void OnTriggerEnter2D(Collider2D* other) override;

    void Reset() { triggered = false; }
};

}  // namespace vz::game
