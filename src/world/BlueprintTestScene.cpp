/*
 * Builds a still scene that shows a hand-picked set of chalk drawings side by side. Registration
 * only hands Build to the scene manager. Build resets the render settings, sets up the camera,
 * then walks one table of placements, instantiating each template and applying its position,
 * mirroring and selection.
 */
#include "world/BlueprintTestScene.h"

#include "engine/render/Camera.h"
#include "engine/render/RenderSettings.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/SceneManager.h"
#include "engine/scene/Transform.h"
#include "world/BlueprintLineMaker.h"
#include "world/BlueprintPrefabManager.h"

namespace vz::game {
namespace {

constexpr const char* kSceneName = "BlueprintTest";

// Selects the drawing once it has its lines, as the creator does when the player picks it.
class SelectOnStart : public Component {
public:
    // An object without a BlueprintLineMaker is left as it is.
    void Start() override {
        if (auto* maker = GetComponent<BlueprintLineMaker>()) maker->SetSelected(true);
    }
};

void Build(Scene&) {
    RenderSettings::Reset();
    auto* cam = Camera::CreateMain(5.0f);
    cam->SetBackgroundColor(Color(0.13f, 0.29f, 0.52f));
    cam->transform()->SetPosition({1.5f, 1.0f, -30.0f});

    const BlueprintPrefabManager& b = *BlueprintPrefabManager::Instance();
    struct Placed {
        Prefab prefab;
        Vector3 at;
        bool flipped = false;
        bool selected = false;
    };
    // Rows that leave out the last two values get false for both, so a plain row is neither
    // mirrored nor selected.
    const Placed placed[] = {
        {b.layout, {-5.5f, 0.0f, 0.0f}},
        {b.layout4m, {7.5f, 0.0f, 0.0f}},
        {b.water, {-1.0f, -1.0f, 0.0f}},
        {b.water, {1.0f, -1.0f, 0.0f}},
        {b.water, {3.0f, -1.0f, 0.0f}},
        {b.water, {5.0f, -1.0f, 0.0f}},
        {b.anchor, {-3.5f, 0.0f, 0.0f}},
        {b.anchor, {5.5f, 0.0f, 0.0f}},
        {b.vehicleCar, {-5.5f, 0.01f, 0.0f}},
        {b.vehicleSchoolBus, {-3.2f, 2.6f, 0.0f}, false, true},
        {b.vehicleDumpTruck, {8.0f, 0.01f, 0.0f}, true},
        {b.shipYacht, {1.0f, -1.3f, 0.0f}},
        {b.airshipBiplane, {2.0f, 3.5f, 0.0f}},
        {b.sceneryHotAirBalloon, {-0.5f, 2.0f, 0.0f}},
        {b.flagNormal, {6.5f, 0.0f, 0.0f}},
        {b.checkpoint, {-4.6f, 0.0f, 0.0f}},
        {b.sceneryRamp, {4.6f, 2.4f, 0.0f}},
    };
    for (const Placed& p : placed) {
        GameObject* go = p.prefab.Instantiate();
        // A template that yields no object is skipped, and the rows after it are still placed.
        if (!go) continue;
        go->transform()->SetPosition(p.at);
        // Scaling x by -1 mirrors the drawing left to right about its own origin, so its position
        // stays as listed.
        if (p.flipped) go->transform()->SetLocalScale({-1.0f, 1.0f, 1.0f});
        if (p.selected) go->AddComponent<SelectOnStart>();
    }
}

}  // namespace

void RegisterBlueprintTestScene() {
    // The check lets this be called repeatedly while registering the scene once.
    if (!SceneManager::HasScene(kSceneName)) SceneManager::RegisterScene(kSceneName, Build);
}

}  // namespace vz::game
