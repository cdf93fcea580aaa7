#pragma once

#include "engine/scene/Component.h"

namespace vz::game {

// Shows a fixed Japanese grid hint in an object with a text.
class TooltipShow : public Component {
public:
    Handle<GameObject> textObject;
    static constexpr const char* kText = "グリッドの非表示";

    void ShowTooltip();
    void HideTooltip();
};

}  // namespace vz::game
