/*
 * Builds the water surface from copies of one tile and feeds its shader. Awake keeps the tile,
 * Start builds the combined mesh and its trigger box through SetUp, and the first Update outside
 * sandbox mode fills in uv and uv2. The Start and Stop messages then move two material floats up
 * and down without touching the mesh. Rebuild runs the same path again from the kept tile, so the
 * width must be set before Start or Rebuild.
 */
#include "levels/KelvaWaterShaderController.h"

#include <algorithm>
#include <iterator>
#include <string>
#include <vector>

#include "core/StaticStrings.h"
#include "engine/bus/Messenger.h"
#include "engine/math/Random.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/render/Material.h"
#include "engine/render/MeshFilter.h"
#include "engine/render/MeshRenderer.h"
#include "engine/scene/GameObject.h"
#include "engine/time/Tween.h"
#include "levels/KelvaWaterManager.h"
#include "levels/VertexNetwork.h"

namespace vz::game {

void KelvaWaterShaderController::Awake() {
    if (auto* filter = GetComponent<MeshFilter>()) {
        // Called ahead of sharedMesh so that the mesh kept is the object's own. With a width below
        // 2 the shader values are written straight into it.
        filter->mesh();
        mesh = filter->sharedMesh();
        originalMesh = mesh;
    }
    if (!levelSelectScreen) SetHeightValue(0.0f);
}

void KelvaWaterShaderController::Start() {
    Messenger::AddListener(StaticStrings::Start, this, &KelvaWaterShaderController::OnStartSimulation);
    Messenger::AddListener(StaticStrings::Stop, this, &KelvaWaterShaderController::OnStopSimulation);
    Messenger::AddListener(StaticStrings::LevelDescriptionDismissed, this,
                           &KelvaWaterShaderController::OnStopSimulation);
    SetUp();
}

void KelvaWaterShaderController::OnDestroy() {
    Messenger::RemoveListener(StaticStrings::Start, this, &KelvaWaterShaderController::OnStartSimulation);
    Messenger::RemoveListener(StaticStrings::Stop, this, &KelvaWaterShaderController::OnStopSimulation);
    Messenger::RemoveListener(StaticStrings::LevelDescriptionDismissed, this,
                              &KelvaWaterShaderController::OnStopSimulation);
}

void KelvaWaterShaderController::Update() {
    // Returns before done is set, so the values are still written on the first frame after sandbox
    // mode ends.
    if (sandboxMode) return;
    if (!done) WriteShaderValues();
    done = true;
}

Material* KelvaWaterShaderController::SurfaceMaterial() const {
    auto* renderer = GetComponent<MeshRenderer>();
    return renderer ? renderer->sharedMaterial().get() : nullptr;
}

void KelvaWaterShaderController::SetFloat(const char* name, float value) const {
    if (Material* m = SurfaceMaterial()) m->SetFloat(name, value);
}

float KelvaWaterShaderController::GetFloat(const char* name) const {
    Material* m = SurfaceMaterial();
    return m ? m->GetFloat(name) : 0.0f;
}

void KelvaWaterShaderController::SetHeightValue(float newValue) { SetFloat(kHeight, newValue); }

void KelvaWaterShaderController::OnStartSimulation() { AnimateHeightValue(1.0f, kAnimationDuration); }

void KelvaWaterShaderController::OnStopSimulation() { AnimateHeightValue(0.0f, kAnimationDuration); }

void KelvaWaterShaderController::AnimateHeightValue(float newValue, float duration) {
    // A stop during the rise turns back from wherever the values have got to.
    Tween::Kill(this);
    for (const char* name : {kHeight, kContrast}) {
        // The start value is read through the getter, so a stop that finds the height at 0.6 falls
        // from 0.6 to 0 over the full duration. The target set below is what lets the next call's
        // Kill find both tweens.
        Tween::To([this, name] { return GetFloat(name); }, [this, name](float v) { SetFloat(name, v); }, newValue,
                  duration)
            ->SetUpdate(true)
            ->SetTarget(this);
    }
}

void KelvaWaterShaderController::EnableSandboxMode(bool value) {
    sandboxMode = value;
    SetHeightValue(value ? 0.0f : 1.0f);
}

void KelvaWaterShaderController::Rebuild() {
    // SetUp may install a new mesh, which has no shader values yet, so the next Update has to
    // write them again.
    done = false;
    // Removed immediately, because SetUp adds a box each time it runs and the old one must be gone
    // by then.
    if (auto* box = GetComponent<BoxCollider2D>()) DestroyImmediate(box);
    if (auto* manager = GetComponent<KelvaWaterManager>()) DestroyImmediate(manager);
    SetUp();
}

void KelvaWaterShaderController::SetUp() {
    // Comes before the box, whose size is taken from the bounds of the mesh made here.
    CloneForWidth(waterWidth);
    auto* box = gameObject()->AddComponent<BoxCollider2D>();
    // Sized to the surface, as a level author would expect of a box added to a drawn object.
    if (mesh && mesh->vertexCount() > 0) {
        const Bounds b = mesh->bounds();
        box->SetSize({std::max(b.size().x, 0.01f), std::max(b.size().y, 0.01f)});
        box->SetOffset(b.center.xy());
    }
    box->SetIsTrigger(true);
}

void KelvaWaterShaderController::CloneForWidth(int width) {
    if (width < 2 || !originalMesh) return;
    // Rounds up, so an odd width gets a surface one unit longer than asked: width 5 gives 3
    // copies, 6 units in all.
    const int copies = (width + 1) / 2;
    // Sized once and never grown, because the combine instances below hold pointers to its
    // elements.
    std::vector<Mesh> parts(static_cast<size_t>(copies));
    for (int i = 0; i < copies; ++i) {
        Mesh& part = parts[static_cast<size_t>(i)];
        part.SetName("mesh");
        // A copy of the tile's vertices: the shift must not reach originalMesh, or a later rebuild
        // would start from a moved tile.
        std::vector<Vector3> vertices = originalMesh->vertices();
        for (Vector3& v : vertices) v.x += 2.0f * static_cast<float>(i);
        part.SetVertices(std::move(vertices));
        part.SetUV(originalMesh->uv());
        part.SetNormals(originalMesh->normals());
        part.SetColors32(originalMesh->colors32());
        part.SetTriangles(originalMesh->triangles());
    }
    std::vector<CombineInstance> instances;
    for (const Mesh& part : parts) instances.push_back({&part, Matrix4x4::identity()});
    auto combined = std::make_shared<Mesh>();
    combined->CombineMeshes(instances, false);
    combined->SetName("combinedMesh" + std::to_string(copies));
    // The filter and the mesh field share this one mesh, so values written later through the field
    // show in what is drawn.
    if (auto* filter = GetComponent<MeshFilter>()) filter->SetMesh(combined);
    mesh = std::move(combined);
}

void KelvaWaterShaderController::WriteShaderValues() {
    if (!mesh) return;
    Rudaduv::VertexNetwork network;
    network.BuildNetworkForMesh(*mesh);
    const std::vector<Vector3>& vertices = mesh->vertices();
    // A surface of width 0 or less still gets finite values.
    const float across = static_cast<float>(std::max(waterWidth, 1));
    std::vector<Vector2> uv(vertices.size()), uv2(vertices.size());
    for (size_t i = 0; i < vertices.size(); ++i) {
        const Vector3 p = vertices[i];
        // In water 5 wide, x 2.5 gives 0.5. Depth gives 0 at kFrontZ and 1 at kBackZ.
        uv[i] = {p.x / across, (p.z - kFrontZ) / (kBackZ - kFrontZ)};
        float phase = 0.0f;
        if (!(excludeLowestRow && p.y == 0.0f)) {
            phase = network.OffsetForIndex(static_cast<int>(i)).y;
            // A zero offset is replaced, which leaves phase 0 to the bottom row when that is
            // excluded. Its test for y exactly 0 still holds in the combined mesh, since the
            // copies are shifted in x alone.
            if (phase == 0.0f) phase = 0.3f;
        }
        // The 1 is a starting shade; it stays on vertices that no valid triangle uses.
        uv2[i] = {phase, 1.0f};
    }
    const std::vector<int>& triangles = mesh->triangles();
    for (size_t t = 0; t + 2 < triangles.size(); t += 3) {
        const int corners[3] = {triangles[t], triangles[t + 1], triangles[t + 2]};
        // A broken index list is left for the mesh's own check to report; it is not read past.
        if (std::any_of(std::begin(corners), std::end(corners),
                        [&](int c) { return c < 0 || static_cast<size_t>(c) >= vertices.size(); }))
            continue;
        bool low = false;
        // One corner below y 4 is enough to make the whole triangle low, and its shade is then 0
        // when the lowest row is excluded.
        for (int c : corners) low = low || vertices[static_cast<size_t>(c)].y < 4.0f;
        const float value = excludeLowestRow && low ? 0.0f : static_cast<float>(Random::Range(1, 100)) * 0.01f;
        // A vertex used by several triangles keeps the shade of the last one, so an even shade per
        // triangle needs corners that are not shared by index.
        for (int c : corners) uv2[static_cast<size_t>(c)].y = value;
    }
    mesh->SetUV2(std::move(uv2));
    mesh->SetUV(std::move(uv));
}

}  // namespace vz::game
