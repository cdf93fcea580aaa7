#pragma once

#include "tutorial/TutorialEvent.h"

namespace vz::game {

// Points at a brush's button and ends its step when that brush is chosen.
class TutorialEventWaitForBrushSelection : public TutorialEvent {
public:
    BrushType brushType = BrushType::BrushRoad;

    void ShowEvent() override;
    void HideEvent() override;
};

}  // namespace vz::game
