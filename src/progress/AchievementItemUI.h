#pragma once

#include "engine/scene/Component.h"

namespace vz::ui {
class RectTransform;
}  // namespace vz::ui

namespace vz::game {

// One achievement of the achievements panel; no store reports achievements here, so it holds nothing.
class AchievementItemUI : public Component {
public:
    // A plain, empty object of the widget under parent.
    static AchievementItemUI* Create(ui::RectTransform* parent);
};

}  // namespace vz::game
