/*
 * Makes a named panel rect under the parent and returns the component added to its object.
 */
#include "progress/AchievementsPanelUI.h"

#include "engine/ui/RectTransform.h"

namespace vz::game {

AchievementsPanelUI* AchievementsPanelUI::Create(ui::RectTransform* parent) {
    return ui::RectTransform::Create("AchievementsPanelUI", parent)->gameObject()->AddComponent<AchievementsPanelUI>();
}

}  // namespace vz::game
