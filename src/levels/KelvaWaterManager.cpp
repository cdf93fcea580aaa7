/*
 * Sets up the waves of a body of water and turns splashes into rings and particles. Start takes
 * the width from the surface controller beside it, then makes the level-area box, the grid and the
 * ripple texture, the last two with the same columns and rows. The Start and Stop messages switch
 * the run state, and CreateWaveAtX is the way in for a splash at a world position.
 */
#include "levels/KelvaWaterManager.h"

#include "core/PrefabManager.h"
#include "core/SettingsManager.h"
#include "core/StaticStrings.h"
#include "engine/bus/Messenger.h"
#include "engine/math/Color.h"
#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/Texture2D.h"
#include "engine/scene/GameObject.h"
#include "levels/KelvaWaterShaderController.h"

namespace vz::game {
namespace {

// Splash particles stay this long before their object goes.
constexpr float kSplashLifetime = 3.0f;

Color Grey(float towardBlack) { return Color::Lerp(Color::white(), Color::black(), towardBlack); }

}  // namespace

KelvaWaterManager::~KelvaWaterManager() = default;

void KelvaWaterManager::Start() {
    enableRipples = SettingsManager::Instance()->waterPhysics > 0;
    auto* surface = GetComponent<KelvaWaterShaderController>();
    // Read from the controller's field and not from its mesh, so the surface need not have been
    // built yet. Without a controller the component's own width counts.
    const int waterWidth = surface ? surface->waterWidth : width;
    if (GameObject* area = PrefabManager::Instance()->shipCollider.Instantiate({}, Quaternion::identity())) {
        Vector3 scale = area->transform()->localScale();
        // The margin counts twice, once for each side: water 10 wide gives a scale of 34, placed
        // from x -12.
        scale.x = static_cast<float>(waterWidth) + 2.0f * kLevelAreaMargin;
        area->transform()->SetLocalScale(scale);
        area->transform()->SetPosition({-kLevelAreaMargin, 0.0f, 0.0f});
        shipCollider = Handle<GameObject>(area);
    }
    height = kRows;
    width = waterWidth;
    Messenger::AddListener(StaticStrings::Start, this, &KelvaWaterManager::StartSimulation);
    Messenger::AddListener(StaticStrings::Stop, this, &KelvaWaterManager::StopSimulation);
    // A water body of width 0 or less still gets a grid and a texture one unit wide.
    const int columns = width > 0 ? width : 1;
    waterGrid = WaterGrid::CreateGridOfSize(columns, height);
    rippleTexture = std::make_shared<Texture2D>(columns, height, TextureFormat::RGB24);
    rippleTexture->Fill(Texture2D::ToColor32(Color::grey()));
    rippleTexture->Apply();
    if (auto* renderer = GetComponent<MeshRenderer>()) renderer->material()->SetMainTexture(rippleTexture);
    SetTextureToMidGray();
}

void KelvaWaterManager::OnDestroy() {
    Messenger::RemoveListener(StaticStrings::Start, this, &KelvaWaterManager::StartSimulation);
    Messenger::RemoveListener(StaticStrings::Stop, this, &KelvaWaterManager::StopSimulation);
    if (GameObject* area = shipCollider.get()) Destroy(area);
}

void KelvaWaterManager::StartSimulation() {
    enableRipples = SettingsManager::Instance()->waterPhysics > 0;
    if (waterGrid) waterGrid->ClearForce();
    SetTextureToMidGray();
    simulating = true;
}

void KelvaWaterManager::CreateWaveAtX(float x, float force) {
    if (!enableRipples || !waterGrid || !waterGrid->CanCreateWaves()) return;
    // The grid counts x from this object's position, so world x 15 with the water at x 10 becomes
    // 5. The ring starts at half the rows, which is 4 once Start has set height to 8.
    CreateWaveAtPosition({x - transform()->position().x, static_cast<float>(height) * 0.5f}, force);
    if (!splashParticleEffectPrefab) return;
    GameObject* splash = splashParticleEffectPrefab.Instantiate({x, -2.5f, 0.0f}, Quaternion::identity());
    if (!splash) return;
    // The cast drops fractions: force 0.5 emits 15 particles, and a force under 1/30 emits none.
    if (auto* particles = splash->GetComponentInChildren<ParticleSystem>())
        particles->Emit(static_cast<int>(force * kParticlesPerForce));
    Destroy(splash, kSplashLifetime);
}

void KelvaWaterManager::CreateWaveAtPosition(Vector2 pos, float force) {
    // Tested here as well as in CreateWaveAtX, because this method can be called directly.
    if (waterGrid && waterGrid->CanCreateWaves()) waterGrid->CreateWaveAtPosition(pos, force);
}

void KelvaWaterManager::SetTextureToMidGray() {
    if (!rippleTexture) return;
    rippleTexture->Fill(Texture2D::ToColor32(Grey(0.5f)));
    rippleTexture->Apply();
}

void KelvaWaterManager::UpdateTexture() {
    if (!rippleTexture || !waterGrid) return;
    // Heights from -1 to 1 map to white through black: 0 gives mid-grey and 0.5 gives 0.75 of the
    // way to black. Apply follows once, after all the pixels are set.
    for (int row = 0; row < rippleTexture->height(); ++row)
        for (int col = 0; col < rippleTexture->width(); ++col)
            rippleTexture->SetPixel(col, row, Grey((waterGrid->GetHeightAtPos(col, row) + 1.0f) * 0.5f));
    rippleTexture->Apply();
}

}  // namespace vz::game
