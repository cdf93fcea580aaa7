#pragma once

#include "engine/scene/Component.h"
#include "engine/time/Routine.h"

namespace vz::game {

// Hides its object once delay seconds of game time have passed since it was enabled (or Reset):
// the wait follows the time scale, so it stands still while the game is paused.
class AutoHideOnEnable : public Component {
public:
    float delay = 2.0f;

    void OnEnable() override;
    // A switched-off auto-hide must not hide what it no longer owns.
    void OnDisable() override;
    // Starts the wait again from zero.
    void Reset();
    Routine WaitAndHide();

private:
    RoutineId wait_ = 0;
};

}  // namespace vz::game
