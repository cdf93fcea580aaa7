/*
 * Registers six numbered scenes, each of which resets the render settings, sets up a camera and a
 * light, and hands a level configuration built in code to the level loader. The number travels
 * from the scene's callback into the layout, where it picks the theme and the variant of the start
 * and end terrain.
 */
#include "app/lib/LevelTestScene.h"

#include <string>

#include "core/PrefabManager.h"
#include "engine/render/Camera.h"
#include "engine/render/Light.h"
#include "engine/render/RenderSettings.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/SceneManager.h"
#include "levels/LevelConfig.h"
#include "levels/LevelLoader.h"

namespace vz {
namespace {

using game::LevelConfig;
using Type = game::Static::TerrainType;

LevelConfig Layout(int index) {
    LevelConfig c;
    c.theme = static_cast<game::Static::Theme>(index % 7);
    c.AddTerrainLayout("", {0.0f, 0.0f}, Type::Start, index, 4, {});
    c.AddTerrainLayout("", {8.0f, 0.5f}, Type::Middle, 0, 4, {});
    c.AddTerrainLayout("", {16.0f, 0.0f}, Type::End, index, 4, {});
    // The inner anchors, at x 6 and 10, are raised to 0.5 to match the middle terrain; the outer
    // ones stay at 0 like the two end pieces.
    for (float x : {0.0f, 6.0f, 10.0f, 16.0f}) c.AddAnchorAtPosition({x, x == 6.0f || x == 10.0f ? 0.5f : 0.0f}, 0);
    c.AddTargetFlag({19.0f, 0.0f}, 1);
    c.AddCheckpoint({8.0f, 0.5f}, 0, 1, -1, false, false, false, 0.0f);
    c.AddScenery(game::Static::SceneryType::Ramp, {-4.0f, 0.0f}, {1.0f, 1.0f});
    c.AddScenery(game::Static::SceneryType::Rock_1, {12.0f, -3.0f}, {1.0f, 1.0f});
    c.AddVehicleEvent(game::Static::VehicleType::Car, {-7.0f, 0.5f}, 0, 1, 1.0f, false, 0.0f, 1.0f, 0.0f, false);
    return c;
}

}  // namespace

void BuildLevelTestScene(int index) {
    RenderSettings::Reset();
    game::PrefabManager::Instance();
    auto* cam = Camera::CreateMain(8.0f);
    cam->SetFarClipPlane(200.0f);
    cam->transform()->SetPosition({8.0f, 1.0f, -30.0f});
    Light::Create("Main Light", {35, -30, 0});
    game::LevelLoader::Instance()->LoadFromLevelConfig(Layout(index), false, false);
}

void RegisterLevelTestScenes() {
    for (int index = 0; index < 6; ++index) {
        const std::string scene = "LevelTest." + std::to_string(index);
        // The name check makes a second call harmless. The index is captured by value, since the
        // loop variable is gone once the scene is built.
        if (!SceneManager::HasScene(scene)) SceneManager::RegisterScene(scene, [index](Scene&) { BuildLevelTestScene(index); });
    }
}

}  // namespace vz
