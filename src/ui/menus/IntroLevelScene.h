#pragma once

#include <string_view>

namespace vz::game {

// The main-menu level "Intro_001" as a level scene: the level object built from its level file,
// marked as the main-menu level with its camera, and the main menu's canvas over it. The world
// controller runs the level's stored bridge behind the menu.
class IntroLevelScene {
public:
    IntroLevelScene() = delete;

    // The view the menu's demonstration is watched from.
    static constexpr float kCameraX = 6.0f;
    static constexpr float kCameraY = 1.5f;
    static constexpr float kCameraSize = 7.0f;

    static void EnsureRegistered();
    static void Build();
};

}  // namespace vz::game
