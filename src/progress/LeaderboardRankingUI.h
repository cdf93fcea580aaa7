#pragma once

#include "engine/scene/Component.h"

namespace vz::ui {
class RectTransform;
}  // namespace vz::ui

namespace vz::game {

// The ranking overview of every world; no leaderboard exists here, so it holds nothing.
class LeaderboardRankingUI : public Component {
public:
    // A plain, empty object of the widget under parent.
    static LeaderboardRankingUI* Create(ui::RectTransform* parent);
};

}  // namespace vz::game
