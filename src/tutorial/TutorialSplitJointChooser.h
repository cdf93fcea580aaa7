#pragma once

#include "engine/scene/Component.h"
#include "pieces/SplitChooserCycleReceiver.h"

namespace vz::game {

// The marker the split-joint lesson puts under a chooser: the chooser's click, after it moved on,
// takes the chooser out of play, removes the marker and announces "TutorialCycleSplit".
class TutorialSplitJointChooser : public Component, public SplitChooserCycleReceiver {
public:
    void Cycle() override;
};

}  // namespace vz::game
