#pragma once

#include "engine/scene/Component.h"

namespace vz::ui {
class RectTransform;
}  // namespace vz::ui

namespace vz::game {

// The achievements panel; nothing opens it here, so it holds nothing.
class AchievementsPanelUI : public Component {
public:
    // A plain, empty object of the widget under parent.
    static AchievementsPanelUI* Create(ui::RectTransform* parent);
};

}  // namespace vz::game
