#include "world/GameWorldScene.h"

#include <memory>
#include <string>
#include <vector>

#include "core/FlatShapes.h"
#include "core/ParameterManager.h"
#include "core/PrefabAssets.h"
#include "engine/Log.h"
#include "engine/render/Camera.h"
#include "engine/render/Light.h"
#include "engine/render/LineRenderer.h"
#include "engine/render/Material.h"
#include "engine/render/Mesh.h"
#include "engine/render/RenderSettings.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/SceneManager.h"
#include "levels/BackgroundManager.h"
#include "levels/CloudManager.h"
#include "levels/CloudTemplates.h"
#include "levels/LevelLoader.h"
#include "levels/LevelManager.h"
#include "levels/LightingManager.h"
#include "ui/hud/DesktopUIManagerBuilder.h"
#include "world/PlacementGrid.h"
#include "world/WorldBehaviourScript.h"

namespace vz::game {
namespace {

constexpr float kCameraFarClip = 200.0f;
// The sky sits far behind the level and follows the camera; big enough for the widest level view.
constexpr float kSkyDistance = 150.0f;
constexpr float kSkyHalfWidth = 400.0f;
constexpr float kSkyHalfHeight = 200.0f;
constexpr float kGridHalfExtent = 100.0f;

Camera* MakeCamera() {
    GameObject* go = GameObject::Create("Main Camera");
    go->SetTag("MainCamera");
    auto* camera = go->AddComponent<Camera>();
    camera->SetFarClipPlane(kCameraFarClip);
    go->transform()->SetPosition({0.0f, 0.0f, -30.0f});
    return camera;
}

GameObject* MakeSky(Camera* camera, const std::shared_ptr<Material>& material) {
    std::vector<Vector2> rect = FlatShapes::Rectangle(-kSkyHalfWidth, -kSkyHalfHeight, kSkyHalfWidth, kSkyHalfHeight);
    auto mesh = std::make_shared<Mesh>(FlatShapes::Solid(rect, {255, 255, 255, 255}, 0.0f));
    std::vector<Vector2> uv;
    for (Vector2 p : rect) uv.push_back({p.x / (2.0f * kSkyHalfWidth) + 0.5f, p.y / (2.0f * kSkyHalfHeight) + 0.5f});
    mesh->SetUV(uv);
    return FlatShapes::MeshChild(camera->transform(), "Sky", mesh, material, {0.0f, 0.0f, kSkyDistance});
}

// One grid layer: lines every spacing world units over the grid tile and its neighbours.
void MakeGridLayer(Transform* grid, const char* name, float spacing, float width, const std::shared_ptr<Material>& material) {
    std::vector<Vector3> points;
    const int lines = static_cast<int>(2.0f * kGridHalfExtent / spacing);
    for (int i = 0; i <= lines; ++i) {
        float v = -kGridHalfExtent + static_cast<float>(i) * spacing;
        points.insert(points.end(), {{v, -kGridHalfExtent, 0.0f}, {v, kGridHalfExtent, 0.0f}});
        points.insert(points.end(), {{-kGridHalfExtent, v, 0.0f}, {kGridHalfExtent, v, 0.0f}});
    }
    auto* line = GameObject::Create(name, grid)->AddComponent<LineRenderer>();
    line->SetLineType(LineType::Discrete);
    line->SetPoints(std::move(points));
    line->SetWidth(width);
    line->SetSharedMaterial(material);
}

GameObject* MakeGrid(WorldBehaviourScript& world) {
    GameObject* grid = GameObject::Create("Grid");
    grid->transform()->SetPosition({0.0f, 0.0f, PlacementGrid::kGridDepth});
    world.gridMaterial_1 = std::make_shared<Material>("Lines/Default");
    world.gridMaterial_2 = std::make_shared<Material>("Lines/Default");
    world.gridMaterial_3 = std::make_shared<Material>("Lines/Default");
    MakeGridLayer(grid->transform(), "Grid Quarter", 0.25f, 1.0f, world.gridMaterial_1);
    MakeGridLayer(grid->transform(), "Grid Metre", 1.0f, 1.5f, world.gridMaterial_2);
    MakeGridLayer(grid->transform(), "Grid Five", 5.0f, 2.0f, world.gridMaterial_3);
    return grid;
}

// The rectangle of area selection: a flat translucent box, hidden until a selection drags it.
GameObject* MakeDeleteBox() {
    auto mesh = std::make_shared<Mesh>(FlatShapes::Solid(FlatShapes::Rectangle(0.0f, 0.0f, 1.0f, 1.0f), {255, 255, 255, 60}, 0.0f));
    GameObject* box = FlatShapes::MeshChild(nullptr, "Selection Box", mesh, PrefabAssets::Shared().defaultTransparentMaterial,
                                            {0.0f, 0.0f, -12.0f});
    box->SetActive(false);
    return box;
}

}  // namespace

void GameWorldScene::EnsureRegistered() {
    const std::string name(LevelManager::kWorldScene);
    if (!SceneManager::HasScene(name)) SceneManager::RegisterScene(name, [](Scene&) { Build(); });
}

void GameWorldScene::Build() {
    RenderSettings::Reset();
    Camera* camera = MakeCamera();
    const auto [mainLight, fillLight] = LightingManager::MakeSceneLights();

    auto skyMaterial = std::make_shared<Material>("Game/SkyGradient");
    GameObject* ambience = GameObject::Create("Ambience");
    auto* background = ambience->AddComponent<BackgroundManager>();
    background->quad = MakeSky(camera, skyMaterial);
    background->cam = camera;
    auto* lighting = ambience->AddComponent<LightingManager>();
    lighting->mainLight = mainLight;
    lighting->fillLight = fillLight;
    // Clouds drift behind the level; they take the layout's size when they start.
    CloudTemplates::EnsureRegistered();
    GameObject::Create("Clouds")->AddComponent<CloudManager>()->cloudPrefabs = CloudTemplates::All();

    // The scene's references are in place before the controller wakes and takes the level.
    GameObject* controller = GameObject::Create("WorldController");
    controller->SetActive(false);
    auto* world = controller->AddComponent<WorldBehaviourScript>();
    world->lightingManager = lighting;
    world->backgroundManager = background;
    const PrefabAssets& assets = PrefabAssets::Shared();
    // Terrain and scenery share the plain lit material, so one contrast value fades them all.
    world->terrainMaterial = assets.defaultColorMaterial;
    world->propsMaterial = assets.defaultColorMaterial;
    world->waterMaterial = std::make_shared<Material>("Game/Water");
    // The sky keeps its category colours in both views: its shader has no contrast to fade.
    world->gridObject = MakeGrid(*world);
    world->deleteBoxGameObject = MakeDeleteBox();
    controller->SetActive(true);
    // After the controller, which the HUD asks for when it starts; before the level, so the HUD
    // facade the level's set-up reaches finds it.
    DesktopUIManagerBuilder::Build();

    LevelManager* levels = LevelManager::Instance();
    const LevelManager::Level* level = levels->CurrentActiveLevel();
    if (!level) {
        Log::Error("No current level to load into the world");
        return;
    }
    LevelLoader::Instance()->LoadLevel(*level);
    // Set either way, so a god-mode level never leaves it on for the next one.
    ParameterManager::Instance()->SetGodMode(levels->IsGodModeEnabled());
}

}  // namespace vz::game
