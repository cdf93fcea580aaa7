#pragma once

#include <memory>

#include "core/Prefab.h"
#include "engine/math/Vector2.h"
#include "engine/scene/Component.h"
#include "engine/scene/Object.h"
#include "levels/WaterGrid.h"

namespace vz {
class GameObject;
class Texture2D;
}  // namespace vz

namespace vz::game {

// The waves of one body of water, next to its surface: the level-area box that boat hulls meet,
// a wave grid of width × 8 nodes with rings spreading from splash points, a ripple texture on the
// water's own material, and splash particles where a vehicle part falls in. The grid is not
// stepped during a run, so the rings are only recorded and the texture stays mid-grey.
class KelvaWaterManager : public Component {
public:
    // Shared by every body of water.
    static constexpr float waveSpeed = 4.0f;       // ring growth per second
    static constexpr float waveLifetime = 1.0f;    // seconds
    static constexpr float waveDamping = 0.9f;
    static constexpr float rippleSpeed = 9.5f;     // node phase, radians per second
    static constexpr float rippleDamping = 0.25f;  // node force lost per second
    static constexpr float waveForce = 1.0f;
    // Rows of the grid and the texture.
    static constexpr int kRows = 8;
    // The level-area box reaches this far past the water on each side.
    static constexpr float kLevelAreaMargin = 12.0f;
    // Particles a splash of force 1 makes.
    static constexpr float kParticlesPerForce = 30.0f;

    bool simulating = false;
    bool enableRipples = true;
    std::unique_ptr<WaterGrid> waterGrid;
    std::shared_ptr<Texture2D> rippleTexture;
    int height = 50;
    int width = 25;
    // The water template's splash particles; may be empty.
    Prefab splashParticleEffectPrefab;
    // The level-area box made at start.
    Handle<GameObject> shipCollider;

    ~KelvaWaterManager() override;

    // Places the level-area box, makes the grid and the texture and listens to "Start" and "Stop".
    void Start() override;
    // Withdraws the listeners and removes the level-area box.
    void OnDestroy() override;

    // Re-reads the water-physics setting, calms the grid and greys the texture.
    void StartSimulation();
    void StopSimulation() { simulating = false; }
    // A ring at world x and splash particles there; nothing with water physics off or 5 rings present.
    void CreateWaveAtX(float x, float force);
    // A ring at grid position pos, when there is a grid with room for it.
    void CreateWaveAtPosition(Vector2 pos, float force);
    void SetTextureToMidGray();
    // The texture from the grid's heights (nothing drives it during a run).
    void UpdateTexture();
};

}  // namespace vz::game
