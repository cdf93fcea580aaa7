#pragma once

#include "engine/scene/Component.h"

namespace vz::game {

// The tutorial sequencer of a level, as far as the world reads it: no tutorial runs yet, so it is
// never active and restricts nothing.
class TutorialManager : public Component {
public:
    bool tutorialActive = false;

    // Starts the level's tutorial steps; with none to run the tutorial stays inactive.
    void StartTutorial() {}
    bool IsTutorialActive() const { return tutorialActive; }
};

}  // namespace vz::game
