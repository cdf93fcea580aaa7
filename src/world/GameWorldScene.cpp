#include "world/GameWorldScene.h"

#include <string>

#include "core/ParameterManager.h"
#include "engine/Log.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/SceneManager.h"
#include "levels/LevelLoader.h"
#include "levels/LevelManager.h"
#include "world/WorldBehaviourScript.h"

namespace vz::game {

void GameWorldScene::EnsureRegistered() {
    const std::string name(LevelManager::kWorldScene);
    if (!SceneManager::HasScene(name)) SceneManager::RegisterScene(name, [](Scene&) { Build(); });
}

void GameWorldScene::Build() {
    GameObject::Create("WorldController")->AddComponent<WorldBehaviourScript>();
    LevelManager* levels = LevelManager::Instance();
    const LevelManager::Level* level = levels->CurrentActiveLevel();
    if (!level) {
        Log::Error("No current level to load into the world");
        return;
    }
    LevelLoader::Instance()->LoadLevel(*level);
    if (levels->IsGodModeEnabled()) ParameterManager::Instance()->SetGodMode(true);
}

}  // namespace vz::game
