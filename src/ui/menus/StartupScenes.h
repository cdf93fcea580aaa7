#pragma once

namespace vz::game {

// The scenes of the game's start: "Logo" (the first one), "Splash", and the registration of every
// menu scene (the world map, the developer level grid and the main-menu level).
class StartupScenes {
public:
    StartupScenes() = delete;

    static constexpr const char* kLogoScene = "Logo";
    static constexpr const char* kSplashScene = "Splash";

    // Registers each scene unless a scene of its name is registered already.
    static void RegisterAll();
    static void BuildLogo();
    static void BuildSplash();
};

}  // namespace vz::game
