#pragma once

#include "tutorial/TutorialEvent.h"

namespace vz::game {

// Records the unlock a lesson introduces when its step shows.
class TutorialEventPerformUnlock : public TutorialEvent {
public:
    // The object carrying the Unlock component; none unlocks nothing.
    Handle<GameObject> unlockableGameObject;

    void ShowEvent() override;
};

}  // namespace vz::game
