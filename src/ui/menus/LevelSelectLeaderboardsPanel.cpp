/*
 * One flag drives both highlights and both pages in opposite senses, so a button and its page stay
 * in step; unset handles are skipped.
 */
#include "ui/menus/LevelSelectLeaderboardsPanel.h"

#include "ui/widgets/OutlineButton.h"

namespace vz::game {

void LevelSelectLeaderboardsPanel::Select(bool leaderboardsTab) {
    if (buttonLeaderboards) buttonLeaderboards->SetHighlighted(leaderboardsTab);
    if (buttonRankings) buttonRankings->SetHighlighted(!leaderboardsTab);
    if (leaderboards) leaderboards->SetActive(leaderboardsTab);
    if (rankings) rankings->SetActive(!leaderboardsTab);
}

}  // namespace vz::game
