#pragma once

#include "engine/scene/Component.h"

namespace vz::ui {
class RectTransform;
}  // namespace vz::ui

namespace vz::game {

// A level's leaderboard panel; no leaderboard exists here, so it holds nothing.
class LeaderboardUI : public Component {
public:
    // A plain, empty object of the widget under parent.
    static LeaderboardUI* Create(ui::RectTransform* parent);
};

}  // namespace vz::game
