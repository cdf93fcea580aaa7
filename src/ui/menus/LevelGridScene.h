#pragma once

namespace vz::game {

// The developer scene "LevelGrid": every campaign level as a text button, for entering any level
// directly.
class LevelGridScene {
public:
    LevelGridScene() = delete;
    static constexpr const char* kSceneName = "LevelGrid";
    static constexpr const char* kEntryTemplate = "LevelSelectButton";

    static void EnsureRegistered();
    static void Build();
};

}  // namespace vz::game
