#pragma once

#include "engine/scene/Component.h"
#include "world/WorldBehaviourScript.h"

namespace vz::game {

// A button that reports its brush to the HUD, as the tool bar's material buttons do.
class KVXUI_CustomButtonCallback : public Component {
public:
    WorldBehaviourScript::BrushType brushType = WorldBehaviourScript::BrushType::BrushRoad;
    void OnClick();
};

}  // namespace vz::game
