/*
 * Creates an empty rect object under the parent and returns the widget added to it.
 */
#include "progress/LeaderboardUI.h"

#include "engine/ui/RectTransform.h"

namespace vz::game {

LeaderboardUI* LeaderboardUI::Create(ui::RectTransform* parent) {
    return ui::RectTransform::Create("LeaderboardUI", parent)->gameObject()->AddComponent<LeaderboardUI>();
}

}  // namespace vz::game
