#pragma once

#include <string_view>

#include "levels/LevelManager.h"

namespace vz {
class GameObject;
}  // namespace vz

namespace vz::game {

// The tutorial levels are scene levels: their builder makes the level from its level file (terrain,
// anchors, vehicles, budget and counts), marks it a tutorial and lays out its lesson's steps under
// the level's tutorial manager.
class TutorialLevelScenes {
public:
    TutorialLevelScenes() = delete;

    // A tutorial entry of file type Scene that has a lesson.
    static bool BuildsScene(const LevelManager::Level& level);
    // Registers the builder of every such entry that has no scene yet.
    static void EnsureRegistered();
    // Builds the named level into the current scene; nothing (logged) without its level file.
    static GameObject* Build(std::string_view levelName);
};

}  // namespace vz::game
