#pragma once

#include "tutorial/TutorialEvent.h"

namespace vz::game {

// Shows an object of the level for its step: inactive from the preparation, active while shown.
class TutorialEventActivateObject : public TutorialEvent {
public:
    Handle<GameObject> target;
    // The object goes inactive again when the step ends.
    bool hideAfter = false;

    void PrepareEvent() override;
    void ShowEvent() override;
    void HideEvent() override;
};

}  // namespace vz::game
