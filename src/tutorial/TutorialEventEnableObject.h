#pragma once

#include "tutorial/TutorialEvent.h"

namespace vz::game {

// Shows a sprite object of the level for its step.
class TutorialEventEnableObject : public TutorialEvent {
public:
    Handle<GameObject> spriteObject;
    bool deactiveOnHide = true;

    void PrepareEvent() override;
    void ShowEvent() override;
    void HideEvent() override;
};

}  // namespace vz::game
