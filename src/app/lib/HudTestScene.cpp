#include "app/lib/HudTestScene.h"

#include <memory>

#include "app/lib/LevelTestScene.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/SceneManager.h"
#include "ui/hud/DesktopUIManager.h"
#include "ui/hud/DesktopUIManagerBuilder.h"
#include "ui/hud/WorldControllerLink.h"
#include "world/WorldBehaviourScript.h"

namespace vz {
namespace {

// The scene's world answers as the first campaign level, which the level test layout stands in for.
class CampaignLevelLink : public game::WorldControllerLink {
public:
    std::string LevelName() const override { return "Easy_001"; }
    game::LevelManager::LevelCategory LevelCategory() const override { return game::LevelManager::LevelCategory::Alpine; }
    game::LevelManager::FileType LevelFileType() const override { return game::LevelManager::FileType::Scene; }
    bool IsResourceAvailable(BrushType) const override { return true; }
};

// Hands the HUD the world's stress gauge value at the end of every frame, as the world controller's
// frame end will.
class HudTestRun : public Component {
public:
    Handle<game::WorldBehaviourScript> world;
    Handle<game::DesktopUIManager> hud;
    void LateUpdate() override {
        if (world && hud) hud->SetHighestStress(world->LiveStressGaugeValue());
    }
};

void Build(Scene&) {
    // Kept for the program's life: the HUD of the last built scene asks it.
    static std::unique_ptr<CampaignLevelLink> link;
    link = std::make_unique<CampaignLevelLink>();
    auto* world = GameObject::Create("WorldController")->AddComponent<game::WorldBehaviourScript>();
    BuildLevelTestScene(0);
    auto* run = GameObject::Create("HudTestRun")->AddComponent<HudTestRun>();
    run->world = world;
    run->hud = game::DesktopUIManagerBuilder::Build(link.get());
}

}  // namespace

void RegisterHudTestScene() {
    if (!SceneManager::HasScene("HudTest")) SceneManager::RegisterScene("HudTest", Build);
}

}  // namespace vz
