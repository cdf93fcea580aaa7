#pragma once

#include "tutorial/TutorialEvent.h"

namespace vz::game {

// Makes a tool's button usable or not when its step shows.
class TutorialEventSeToolState : public TutorialEvent {
public:
    WorldBehaviourScript::ToolType toolType = WorldBehaviourScript::ToolType::TracerFill;
    bool enabled = true;

    void ShowEvent() override;
};

}  // namespace vz::game
