/*
 * Creates an empty rect object under the parent, adds the widget component and returns that
 * component.
 */
#include "progress/LeaderboardRankingUI.h"

#include "engine/ui/RectTransform.h"

namespace vz::game {

LeaderboardRankingUI* LeaderboardRankingUI::Create(ui::RectTransform* parent) {
    return ui::RectTransform::Create("LeaderboardRankingUI", parent)->gameObject()->AddComponent<LeaderboardRankingUI>();
}

}  // namespace vz::game
