#pragma once

namespace vz::game {

class LevelSelectManager;

// The scene "LevelSelect", the campaign's world map: eight worlds of level cubes on their islands
// along x, under a perspective camera that looks at one world at a time, the marker, the light, and
// the map's interface wired to its LevelSelectManager.
class LevelSelectScene {
public:
    LevelSelectScene() = delete;

    static constexpr int kCubesPerWorld = 15;
    static constexpr int kCubesInSecretWorld = 10;
    static constexpr float kCubeScale = 2.2f;
    static constexpr float kCubeSpacing = 5.0f;
    static constexpr float kRowSpacing = 6.0f;
    static constexpr float kCameraPitch = 24.0f;
    static constexpr float kFieldOfView = 40.0f;

    static void EnsureRegistered();
    static LevelSelectManager* Build();
};

}  // namespace vz::game
