/*
 * Builds a small scene in code: camera, light, two banks, a deck on two piers, water and a boat.
 * Build only lays the objects out; the last one carries StartCrossing, whose Start broadcasts the
 * start message and then sends the boat off. The public function hands Build to the SceneManager
 * under a fixed name.
 */
#include "levels/ShipCrossingTestScene.h"

#include <memory>
#include <vector>

#include "core/FlatShapes.h"
#include "core/PrefabAssets.h"
#include "core/PrefabManager.h"
#include "core/StaticStrings.h"
#include "engine/bus/Messenger.h"
#include "engine/render/Camera.h"
#include "engine/render/Light.h"
#include "engine/render/RenderSettings.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/SceneManager.h"
#include "levels/KelvaWaterShaderController.h"
#include "levels/ShipBehaviour.h"
#include "levels/ShipPuff.h"

namespace vz::game {
namespace {

constexpr const char* kSceneName = "ShipCrossingTest";

// Makes a coloured block from the corner (x0, y0) to (x1, y1). Its front lies half the depth
// before z = 0, which centres the block there: a depth of 16 puts the front at -8.
void Solid(const char* name, float x0, float y0, float x1, float y1, Color32 color, float depth) {
    std::vector<Mesh> parts;
    const std::vector<Vector2> outline = FlatShapes::Rectangle(x0, y0, x1, y1);
    parts.push_back(FlatShapes::Solid(outline, color, depth, -depth * 0.5f));
    FlatShapes::MeshChild(nullptr, name, FlatShapes::Combine(parts, name), PrefabAssets::Shared().defaultColorMaterial);
}

// Starts the crossing once every object has started, as a ship event would.
class StartCrossing : public Component {
public:
    void Start() override {
        Messenger::Broadcast(StaticStrings::Start);
        if (auto* ship = FindObjectOfType<ShipBehaviour>()) {
            // From its place at z = 12 the boat travels 26 units in 6 seconds and ends at z = -14,
            // so it passes the bridge at z = 0 after about 2.8 seconds.
            ship->PlayCrossAnim(6.0f, -26.0f);
            if (auto* puff = ship->GetComponentInChildren<ShipPuff>()) puff->StartPuffing();
        }
    }
};

void Build(Scene&) {
    RenderSettings::Reset();
    RenderSettings::SetAmbientLight(Color(0.5f, 0.5f, 0.55f));
    auto* cam = Camera::CreateMain(7.0f);
    cam->SetBackgroundColor(Color(0.62f, 0.78f, 0.93f));
    cam->Aim({22, -18, 0}, Vector3{0, 1.0f, 0}, 30.0f);

    auto* sun = Light::Create("Sun", {40, 30, 0});
    sun->SetColor(Color(1.0f, 0.97f, 0.9f));
    sun->SetIntensity(0.75f);

    // The banks leave a gap from x = -6 to 6 that the deck spans. The piers fill the height
    // between the banks' top at 1.5 and the deck's underside at 3.4, so these numbers must change
    // together.
    Solid("Bank Left", -16.0f, -4.0f, -6.0f, 1.5f, FlatShapes::Hex(0x6f9a4a), 16.0f);
    Solid("Bank Right", 6.0f, -4.0f, 16.0f, 1.5f, FlatShapes::Hex(0x6f9a4a), 16.0f);
    Solid("Deck", -6.0f, 3.4f, 6.0f, 3.7f, FlatShapes::Hex(0x4a4a50), 1.0f);
    Solid("Pier Left", -6.0f, 1.5f, -5.6f, 3.4f, FlatShapes::Hex(0x8c9099), 0.6f);
    Solid("Pier Right", 5.6f, 1.5f, 6.0f, 3.4f, FlatShapes::Hex(0x8c9099), 0.6f);

    GameObject* water = PrefabManager::Instance()->waterMesh2Units.Instantiate();
    water->transform()->SetPosition({-12.0f, -4.0f, 0.0f});
    water->GetComponent<KelvaWaterShaderController>()->waterWidth = 24;

    // Without a boat the scene still builds; StartCrossing then finds no ship and only broadcasts.
    if (GameObject* boat = PrefabManager::Instance()->shipPaddleboatLarge.Instantiate())
        boat->transform()->SetPosition({0.0f, 0.0f, 12.0f});
    // The crossing waits for this component's Start, by which time Build has placed the water and
    // the boat.
    GameObject::Create("Crossing")->AddComponent<StartCrossing>();
}

}  // namespace

void RegisterShipCrossingTestScene() {
    // The name is looked up first, so a repeated call does not register the scene again.
    if (!SceneManager::HasScene(kSceneName)) SceneManager::RegisterScene(kSceneName, Build);
}

}  // namespace vz::game
