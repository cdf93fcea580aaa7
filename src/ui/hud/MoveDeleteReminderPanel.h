#pragma once

#include "engine/scene/Component.h"

namespace vz::game {

// The move/delete reminder, which holds the game still while it is open. During a run it pauses
// the run through the world and resumes it on closing only while that run still goes and is still
// paused; without a run it stops the clock itself and gives it back only while it still stands. So
// a stop, a speed change or the pause key used under it wins, and closing gives back the speed the
// game had.
class MoveDeleteReminderPanel : public Component {
public:
    float timeScale = 1.0f;

    void OnEnable() override;
    void OnDisable() override;
    void Close();

private:
    bool pausedRun_ = false;
};

}  // namespace vz::game
