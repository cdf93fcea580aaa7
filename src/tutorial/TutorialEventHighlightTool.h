#pragma once

#include "tutorial/TutorialEvent.h"

namespace vz::game {

// The HUD's pointer arrow on a tool's button, pointing down, while its step shows.
class TutorialEventHighlightTool : public TutorialEvent {
public:
    WorldBehaviourScript::ToolType toolType = WorldBehaviourScript::ToolType::TracerFill;

    void ShowEvent() override;
    void HideEvent() override;
};

}  // namespace vz::game
