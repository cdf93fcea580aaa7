#pragma once

#include "tutorial/TutorialEvent.h"

namespace vz::game {

// Moves the editing camera to a point of the level when its step shows.
class TutorialEventAnimateCamera : public TutorialEvent {
public:
    Vector2 pos;
    float ortSize = 0.0f;
    float duration = 0.5f;

    void ShowEvent() override;
};

}  // namespace vz::game
