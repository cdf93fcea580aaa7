/*
 * Makes a named rect under the parent and returns the component added to its object.
 */
#include "progress/AchievementItemUI.h"

#include "engine/ui/RectTransform.h"

namespace vz::game {

AchievementItemUI* AchievementItemUI::Create(ui::RectTransform* parent) {
    return ui::RectTransform::Create("AchievementItemUI", parent)->gameObject()->AddComponent<AchievementItemUI>();
}

}  // namespace vz::game
