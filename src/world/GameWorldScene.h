#pragma once

namespace vz::game {

// The world scene that hosts every level, registered as "AdditiveGameWorld". Building it creates
// the world controller and brings in the current level with the hand-over data of its load.
class GameWorldScene {
public:
    GameWorldScene() = delete;

    // Registers the scene unless a scene of that name is registered already.
    static void EnsureRegistered();
    // What the scene's builder does: the world controller, then the current level (an error when
    // there is none), then god mode when it was handed over.
    static void Build();
};

}  // namespace vz::game
