/*
 * Builds a self-contained scene from code: camera and light, a ground strip with its collider,
 * four vehicles, three flags, and a helper object that sets the vehicles going. Placement happens
 * while the scene is built and driving begins only in the helper's start call, so every vehicle is
 * in position and facing its way by then.
 */
#include "levels/VehicleDriveTestScene.h"

#include <vector>

#include "core/FlatShapes.h"
#include "core/PrefabAssets.h"
#include "core/PrefabManager.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/render/Camera.h"
#include "engine/render/Light.h"
#include "engine/render/RenderSettings.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/SceneManager.h"
#include "levels/ColoredFlagTarget.h"
#include "levels/VehicleBaseBehaviourScript.h"

namespace vz::game {
namespace {

constexpr const char* kSceneName = "VehicleDriveTest";

// Unfreezes and starts every vehicle once everything has started, as their events would.
class StartVehicles : public Component {
public:
    void Start() override {
        for (auto* v : FindObjectsOfType<VehicleBaseBehaviourScript>()) {
            // Needed because the vehicles' Awake makes their bodies kinematic and StartSimulation
            // does not change that.
            v->SetKinematic(false);
            v->StartSimulation();
        }
    }
};

void Build(Scene&) {
    RenderSettings::Reset();
    RenderSettings::SetAmbientLight(Color(0.5f, 0.5f, 0.55f));
    auto* cam = Camera::CreateMain(3.2f);
    cam->SetBackgroundColor(Color(0.62f, 0.78f, 0.93f));
    cam->Aim({12, -14, 0}, Vector3{1.5f, 1.2f, 0}, 30.0f);
    auto* sun = Light::Create("Sun", {40, 30, 0});
    sun->SetIntensity(0.75f);

    std::vector<Mesh> parts;
    parts.push_back(FlatShapes::Solid(FlatShapes::Rectangle(-20.0f, -1.0f, 20.0f, 0.0f), FlatShapes::Hex(0x6f9a4a), 3.0f, -1.5f));
    GameObject* ground = FlatShapes::MeshChild(nullptr, "Ground", FlatShapes::Combine(parts, "Ground"),
                                               PrefabAssets::Shared().defaultColorMaterial);
    auto* box = ground->AddComponent<BoxCollider2D>();
    // Size 40 by 1 with its centre at y = -0.5 covers x from -20 to 20 and y from -1 to 0, the
    // same rectangle as the drawn ground.
    box->SetSize({40.0f, 1.0f});
    box->SetOffset({0.0f, -0.5f});

    PrefabManager* prefabs = PrefabManager::Instance();
    struct Placed {
        Prefab prefab;
        float x;
        bool left;
    };
    for (const Placed& p : {Placed{prefabs->vehiclePennyFarthing, -3.0f, false}, Placed{prefabs->vehicleSchoolbus, -1.2f, false},
                            Placed{prefabs->vehicleWreckingBall, 0.8f, false}, Placed{prefabs->vehicleDumpTruck, 7.0f, true}}) {
        GameObject* go = p.prefab.Instantiate();
        if (!go) continue;
        // Places the vehicle just above the ground's top edge at y = 0.
        go->transform()->SetPosition({p.x, 0.01f, 0.0f});
        // Comes after the placement because turning the vehicle copies world positions into its
        // physics bodies.
        if (p.left) go->GetComponent<VehicleBaseBehaviourScript>()->SetDirectionLeft();
    }
    int id = 0;
    for (float x : {3.5f, 4.5f, 5.5f}) {
        // The prefab is chosen before id goes up, so x = 3.5 and 5.5 get goal flags with ids 0 and
        // 2, and x = 4.5 gets the checkpoint with id 1. This scene gives the vehicles no event
        // object, and without one VehicleColliderScript reports no hits.
        GameObject* flag = (id == 1 ? prefabs->checkpoint : prefabs->targetFlag).Instantiate();
        flag->transform()->SetPosition({x, 0.0f, 0.4f});
        auto* target = flag->GetComponent<ColoredFlagTarget>();
        target->targetId = id++;
    }
    GameObject::Create("Start")->AddComponent<StartVehicles>();
}

}  // namespace

void RegisterVehicleDriveTestScene() {
    // The check makes a second call harmless.
    if (!SceneManager::HasScene(kSceneName)) SceneManager::RegisterScene(kSceneName, Build);
}

}  // namespace vz::game
