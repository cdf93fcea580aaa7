#pragma once

#include <string_view>
#include <vector>

#include "levels/LevelConfig.h"
#include "levels/LevelManager.h"
#include "progress/UnlockablesManager.h"

namespace vz {
class GameObject;
}

namespace vz::game {

// The campaign's scene levels are built from level files too: one scene per campaign entry of file
// type Scene, whose builder reads the level text of the same name, builds it into a new level object
// with its budget and counts, and adds the unlock components of what the level uses.
class CampaignLevelScenes {
public:
    CampaignLevelScenes() = delete;

    // Whether the entry is a campaign scene level, which this builder makes.
    static bool BuildsScene(const LevelManager::Level& level);
    // Registers the builder of every campaign scene entry that has no scene yet.
    static void EnsureRegistered();
    // Builds the named level into the current scene; nothing (logged) without a readable level text.
    static GameObject* Build(std::string_view levelName);
    // The titles a level introduces when it is the first to use them: its vehicles that have a title,
    // then the materials it offers that have one, each once, in that order.
    static std::vector<UnlockablesManager::UnlockableTitle> UnlockTitlesFor(const LevelConfig& config);
};

}  // namespace vz::game
