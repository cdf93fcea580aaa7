#pragma once

#include "tutorial/TutorialEvent.h"

namespace vz::game {

// Every piece at a split anchor gets its split-joint chooser at index 0 when its step shows.
class TutorialEventForceSplitIndex : public TutorialEvent {
public:
    Handle<GameObject> anchor;

    void ShowEvent() override;
};

}  // namespace vz::game
