#pragma once

#include "engine/scene/Component.h"
#include "levels/LevelManager.h"

namespace vz::game {

// One entry of the developer's level grid.
class LevelSelectButton : public Component {
public:
    LevelManager::Level level;
    bool sendEvents = true;  // hover and click act until a load has started

    // Asks the grid to enter the level and stops this entry's hover events.
    void Click();
    void OnEnterMouse();
    void OnExitMouse();
};

}  // namespace vz::game
