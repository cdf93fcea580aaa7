#pragma once

#include <memory>

#include "engine/math/Color.h"
#include "engine/render/Mesh.h"
#include "engine/scene/Component.h"
#include "levels/TerrainTemplates.h"

namespace vz {
class Material;
}

namespace vz::game {

// The surface of a body of water: turns the template's 2-unit tile into a surface waterWidth units
// wide, gives it a trigger box, writes the per-vertex values the water shader reads (uv: x across
// the width and depth kFrontZ..kBackZ as 0..1; uv2: a wave phase per shared corner and a shade per
// triangle) and raises the shader's "_Height" and "_Contrast" while a run goes on.
class KelvaWaterShaderController : public Component {
public:
    // The water's depth: just inside the ground's front and back faces. The water reaches under the
    // banks, and the banks' faces must hide that part: a front face nearer the camera than theirs
    // would be drawn over them.
    static constexpr float kInset = 0.1f;
    static constexpr float kFrontZ = -TerrainTemplates::kDepth * 0.5f + kInset;
    static constexpr float kBackZ = TerrainTemplates::kDepth * 0.5f - kInset;
    static constexpr const char* kHeight = "_Height";
    static constexpr const char* kContrast = "_Contrast";
    // Seconds the surface takes to rise at a start and fall at a stop.
    static constexpr float kAnimationDuration = 0.2f;

    // The surface's current mesh (the combined one once built) and the template's tile.
    std::shared_ptr<Mesh> mesh;
    std::shared_ptr<Mesh> originalMesh;
    Color assignColor = Color::white();
    // Units; set by whoever places the water, before it starts.
    int waterWidth = 2;
    // The shader values have been written.
    bool done = false;
    // Keeps the bottom row of the tile still.
    bool excludeLowestRow = false;
    // The creator edits the level: the shader values wait until this ends.
    bool sandboxMode = false;
    // On the world map the height is left alone at creation.
    bool levelSelectScreen = false;

    // Takes the object's own mesh; the surface lies flat until a run starts.
    void Awake() override;
    // Listens to "Start", "Stop" and "LevelDescriptionDismissed", then builds the surface.
    void Start() override;
    // Writes the shader values once, on the first frame outside the creator's editing mode.
    void Update() override;
    void OnDestroy() override;

    // "_Height" at once; "_Contrast" stays.
    void SetHeightValue(float newValue);
    void OnStartSimulation();
    void OnStopSimulation();
    // Both floats from where they are to newValue over duration seconds of real time, so a pause or
    // any simulation speed leaves the animation alone. A new call replaces a running one.
    void AnimateHeightValue(float newValue, float duration);
    void EnableSandboxMode(bool value);
    void UpdateWidth(int value) { waterWidth = value; }
    // Builds the surface again: the trigger box and the wave manager are dropped first.
    void Rebuild();
    // The surface for waterWidth and a trigger box around it.
    void SetUp();
    // A width below 2 keeps the tile; otherwise ceil(width / 2) copies side by side, 2 units apart,
    // in one mesh named "combinedMesh<copies>".
    void CloneForWidth(int width);
    // The uv and uv2 values of the current mesh (done by Update; public for the creator and tests).
    void WriteShaderValues();

private:
    // The renderer's material as the renderer draws it, or null without a renderer.
    Material* SurfaceMaterial() const;
    void SetFloat(const char* name, float value) const;
    float GetFloat(const char* name) const;
};

}  // namespace vz::game
