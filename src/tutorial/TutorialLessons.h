#pragma once

#include <string_view>

namespace vz {
class GameObject;
}  // namespace vz

namespace vz::game {

class TutorialManager;

// The lessons of the tutorial levels: each lays its step tree under the level's manager and adds the
// unlock components of what it introduces. The level's terrain and anchors come from its level file.
class TutorialLessons {
public:
    TutorialLessons() = delete;

    // Whether a lesson exists for the level.
    static bool Has(std::string_view levelName);
    // Lays the level's lesson out; false (nothing laid) for a level without one.
    static bool Build(std::string_view levelName, GameObject& level, TutorialManager& manager);

    // The lessons, by catalogue title.
    static void Basics(GameObject& level, TutorialManager& manager);
    static void Wood(GameObject& level, TutorialManager& manager);
    static void TrussBridge(GameObject& level, TutorialManager& manager);
    static void SuspensionBridge(GameObject& level, TutorialManager& manager);
    static void Drawbridge(GameObject& level, TutorialManager& manager);
    static void Jump(GameObject& level, TutorialManager& manager);
};

}  // namespace vz::game
