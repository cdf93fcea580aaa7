#pragma once

#include "engine/scene/Component.h"
#include "engine/scene/Object.h"
#include "progress/LeaderboardEntry.h"

namespace vz::ui {
class RectTransform;
class Text;
}  // namespace vz::ui

namespace vz::game {

// One leaderboard row: name, rank and score, the player's own row in yellow. No leaderboard exists
// here, so nothing fills one.
class LeaderboardEntryUI : public Component {
public:
    Handle<ui::Text> name;
    Handle<ui::Text> rank;
    Handle<ui::Text> score;
    LeaderboardEntry entry;

    // Shows a copy of e: "..." for a negative rank or score, the score as "$" with thousands
    // separators.
    void SetLeaderboardEntry(const LeaderboardEntry& e);
    // Switches on the row's background image.
    void EnableRowBackground();
    void AttemptLoad() {}

    // A plain row under parent with its background switched off.
    static LeaderboardEntryUI* Create(ui::RectTransform* parent);
};

}  // namespace vz::game
