#pragma once

#include <string_view>

namespace vz::game {

// The main-menu level "Intro_001" as a level scene: the level object built from its level file,
// marked as the main-menu level, and the main menu's canvas over it. The world controller runs the
// level's stored bridge behind the menu, watched from the level's own simulation view.
class IntroLevelScene {
public:
    IntroLevelScene() = delete;

    static void EnsureRegistered();
    static void Build();
};

}  // namespace vz::game
