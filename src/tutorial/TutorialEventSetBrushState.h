#pragma once

#include "tutorial/TutorialEvent.h"

namespace vz::game {

// Makes a brush's button usable or not when its step shows.
class TutorialEventSetBrushState : public TutorialEvent {
public:
    BrushType brushType = BrushType::BrushRoad;
    bool enabled = true;

    void ShowEvent() override;
};

}  // namespace vz::game
