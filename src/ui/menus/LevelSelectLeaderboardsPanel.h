#pragma once

#include "engine/scene/Component.h"
#include "engine/scene/GameObject.h"

namespace vz::game {

class OutlineButton;

// A two-tab panel of the world map: leaderboards and rankings, one page shown at a time.
class LevelSelectLeaderboardsPanel : public Component {
public:
    Handle<OutlineButton> buttonLeaderboards, buttonRankings;
    Handle<GameObject> leaderboards, rankings;

    // Opens on the leaderboards tab.
    void Start() override { SelectLeaderboards(); }
    void SelectLeaderboards() { Select(true); }
    void SelectRankings() { Select(false); }

private:
    void Select(bool leaderboardsTab);
};

}  // namespace vz::game
