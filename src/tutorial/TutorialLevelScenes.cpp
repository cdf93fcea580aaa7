/*
 * Ties the tutorial levels to the scene system: EnsureRegistered hands SceneManager one callback
 * per qualifying level, and that callback runs Build, which makes the level and adds its lesson.
 * Levels that join the list later are picked up only by another call of EnsureRegistered.
 */
#include "tutorial/TutorialLevelScenes.h"

#include <string>

#include "engine/Log.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/SceneManager.h"
#include "levels/CampaignLevelScenes.h"
#include "levels/LevelParametersScript.h"
#include "tutorial/TutorialLessons.h"
#include "tutorial/TutorialManager.h"

namespace vz::game {

bool TutorialLevelScenes::BuildsScene(const LevelManager::Level& level) {
    return level.fileType == LevelManager::FileType::Scene && level.levelCategory == LevelManager::LevelCategory::Tutorial &&
           TutorialLessons::Has(level.levelName);
}

void TutorialLevelScenes::EnsureRegistered() {
    for (const LevelManager::Level& level : LevelManager::Instance()->GetLevels()) {
        // Skipping names that already have a scene lets this run again without registering a level
        // twice.
        if (!BuildsScene(level) || SceneManager::HasScene(level.levelName)) continue;
        // The callback can run long after this loop, so it captures its own copy of the name, not
        // a reference to the list entry.
        const std::string name = level.levelName;
        SceneManager::RegisterScene(name, [name](Scene&) { Build(name); });
    }
}

GameObject* TutorialLevelScenes::Build(std::string_view levelName) {
    GameObject* level = CampaignLevelScenes::Build(levelName);
    if (!level) return nullptr;
    if (auto* parameters = level->GetComponentInChildren<LevelParametersScript>(true)) parameters->isTutorial = true;
    auto* manager = level->GetComponentInChildren<TutorialManager>(true);
    if (!manager) {
        Log::Error("Tutorial level {} has no tutorial manager", levelName);
        // The level is still returned, only without lesson steps.
        return level;
    }
    TutorialLessons::Build(levelName, *level, *manager);
    return level;
}

}  // namespace vz::game
