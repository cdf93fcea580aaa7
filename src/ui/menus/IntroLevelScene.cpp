/*
 * Registers the main-menu level as a scene whose builder reads the level file, builds the level
 * with its title letters and then lays the menu over it. EnsureRegistered() has to run before that
 * scene is loaded.
 */
#include "ui/menus/IntroLevelScene.h"

#include <optional>
#include <string>

#include "engine/Log.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/SceneManager.h"
#include "levels/LevelConfig.h"
#include "levels/LevelLoader.h"
#include "levels/LevelManager.h"
#include "levels/LevelParametersScript.h"
#include "ui/menus/IntroTitleLetters.h"
#include "ui/menus/MainMenuBuilder.h"

namespace vz::game {

// Can be called repeatedly: the HasScene() test keeps the builder from being registered twice.
void IntroLevelScene::EnsureRegistered() {
    const std::string name(LevelManager::kMainMenuLevel);
    if (!SceneManager::HasScene(name)) SceneManager::RegisterScene(name, [](Scene&) { Build(); });
}

void IntroLevelScene::Build() {
    const std::string name(LevelManager::kMainMenuLevel);
    std::optional<std::string> text = LevelLoader::ReadLevelText(name);
    // A missing file and text that does not parse both end as nullopt, so one test covers both.
    std::optional<LevelConfig> config = text ? LevelConfig::LoadLevelConfigFromJSON(*text) : std::nullopt;
    if (!config) {
        Log::Error("Level Asset not found! {}", name);
    } else {
        LevelLoader* loader = LevelLoader::Instance();
        GameObject* level = loader->LoadFromLevelConfig(*config, false, false);
        LevelLoader::SetLevelParametersFromLevelConfig(*config, level);
        if (auto* parameters = level ? level->GetComponentInChildren<LevelParametersScript>(true) : nullptr) {
            parameters->isIntro = true;
        }
        // The title stands over the stored bridge's top chord (1.5 m over the 8 m gap), a letter a
        // metre.
        if (level) IntroTitleLetters::Build(level, {1.0f, 2.4f}, 1.0f);
    }
    // Stands outside the branch on purpose: when the level fails to load, the player still gets a
    // menu.
    MainMenuBuilder::Build();
}

}  // namespace vz::game
