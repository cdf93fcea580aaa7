/*
 * Registers a fixed scene that exercises many parts of the renderer in one picture: lit and
 * shader-driven meshes, world and screen lines, particles, text and a camera drawing into a
 * texture. Build lays out a bridge between two banks with hard-coded coordinates that depend on
 * one another. The preview camera and RenderTestOverlay share one RenderTexture; since cameras
 * with a target texture are drawn first and overlays last, the overlay shows the current frame's
 * picture. The particles are simulated once and paused, so the image holds still.
 */
#include "engine/render/RenderTestScene.h"

#include <memory>

#include "engine/render/Camera.h"
#include "engine/render/Light.h"
#include "engine/render/LineRenderer.h"
#include "engine/render/Material.h"
#include "engine/render/MaterialPropertyBlock.h"
#include "engine/render/MeshFilter.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/RenderSettings.h"
#include "engine/render/RenderSystem.h"
#include "engine/render/ScreenPass.h"
#include "engine/render/Texture2D.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/SceneManager.h"

namespace vz {
namespace {

// An extruded rectangle: width x height on the xy plane, centred, reaching `depth` along +z.
std::shared_ptr<Mesh> BoxMesh(float w, float h, float depth, Color32 color) {
    auto m = std::make_shared<Mesh>();
    m->SetName("Box");
    // Half extents, so the origin is the centre of the front face and not of the box: Ground Left
    // at z -1 with depth 5 reaches from z -1 to 4.
    float x = w * 0.5f, y = h * 0.5f;
    m->SetVertices({{-x, -y, 0}, {x, -y, 0}, {x, y, 0}, {-x, y, 0}});
    m->SetColors32({color, color, color, color});
    m->SetUV({{0, 0}, {1, 0}, {1, 1}, {0, 1}});
    m->SetTriangles({0, 1, 2, 0, 2, 3});
    m->Extrude(depth);
    return m;
}

GameObject* MeshObject(const char* name, std::shared_ptr<Mesh> mesh, std::shared_ptr<Material> material, Vector3 pos,
                       Vector3 euler = {}) {
    GameObject* go = GameObject::Create(name);
    go->transform()->SetPosition(pos);
    go->transform()->SetLocalEulerAngles(euler);
    go->AddComponent<MeshFilter>()->SetSharedMesh(std::move(mesh));
    go->AddComponent<MeshRenderer>()->SetSharedMaterial(std::move(material));
    return go;
}

std::shared_ptr<Texture2D> DashTexture() {
    auto t = std::make_shared<Texture2D>(16, 4, TextureFormat::RGBA32);
    for (int y = 0; y < 4; ++y)
        for (int x = 0; x < 16; ++x) t->SetPixel32(x, y, x < 10 ? Color32{255, 255, 255, 255} : Color32{255, 255, 255, 0});
    t->SetFilterMode(FilterMode::Point);
    t->Apply();
    return t;
}

// Draws the caption, a panel and the preview camera's picture in the interface pass.
class RenderTestOverlay : public Component {
public:
    std::shared_ptr<RenderTexture> preview;

    // The callback captures this, so OnDisable has to remove it before the component goes away;
    // otherwise the static overlay list would call into a dead object.
    void OnEnable() override {
        pass_ = RenderSystem::AddOverlayPass([this](ScreenPass& p) { Draw(p); });
    }
    void OnDisable() override { RenderSystem::RemoveOverlayPass(pass_); }

private:
    void Draw(ScreenPass& p) {
        const float top = static_cast<float>(p.height());
        p.DrawRect(Rect(16, top - 96, 430, 80), Color(0.05f, 0.08f, 0.12f, 0.65f));
        p.DrawText("Vuzazev render test", {32, top - 54}, TextStyle{nullptr, 30, Color::white(), FontStyle::Bold});
        p.DrawText("meshes, stress colours, lines, particles, text", {32, top - 82},
                   TextStyle{nullptr, 16, Color(0.85f, 0.9f, 1.0f), FontStyle::Italic});
        if (preview) {
            // A 16:9 box a fifth of the screen wide: at 1280 x 720 it is 256 x 144, the size of
            // the preview texture, with its lower left corner at (1008, 560).
            const float w = static_cast<float>(p.width()) * 0.2f, h = w * 9.0f / 16.0f;
            Rect r(static_cast<float>(p.width()) - 16 - w, top - 16 - h, w, h);
            p.DrawRect(Rect(r.x - 3, r.y - 3, r.width + 6, r.height + 6), Color(1, 1, 1, 0.9f));
            p.DrawTexture(r, preview.get());
        }
    }
    int pass_ = 0;
};

// A frozen burst: simulated once when the scene starts, then paused.
class FrozenParticles : public Component {
public:
    void Start() override {
        auto* ps = GetComponent<ParticleSystem>();
        ps->Play();
        ps->Simulate(1.2f);
        // The 12 extra particles come after the 1.2 simulated seconds, so they are still fresh
        // when Pause stops the system. 1.2 is also below the startLifetime of 1.5 set in Build, so
        // the burst is caught before its first sparks run out.
        ps->Emit(12, Color(1.0f, 0.9f, 0.3f, 1.0f));
        ps->Pause();
    }
};

void Build(Scene&) {
    // Settings are static and outlive a scene, so they are reset before this scene's values go in;
    // called after them, Reset would turn shadows and occlusion off again.
    RenderSettings::Reset();
    RenderSettings::shadows().enabled = true;
    RenderSettings::shadows().maxDistance = 3.0f;
    RenderSettings::ambientOcclusion().enabled = true;
    RenderSettings::SetAmbientLight(Color(0.45f, 0.45f, 0.5f));

    auto* cam = Camera::CreateMain(5.0f);
    cam->SetBackgroundColor(Color(0.55f, 0.72f, 0.9f));
    cam->Aim({20, -20, 0}, Vector3{0, 0.5f, 1.5f}, 20.0f);

    auto* sun = Light::Create("Sun", {35, 25, 0});
    sun->SetColor(Color(1.0f, 0.96f, 0.88f));
    sun->SetIntensity(0.8f);
    sun->SetShadows(true);

    auto sky = std::make_shared<Material>("Game/SkyGradient");
    sky->SetColor("_TopColor", Color(0.30f, 0.52f, 0.86f));
    sky->SetColor("_BottomColor", Color(0.93f, 0.86f, 0.74f));
    MeshObject("Sky", BoxMesh(120, 26, 0.1f, {255, 255, 255, 255}), sky, {0, -3, 15});

    auto lit = std::make_shared<Material>("Lit/VertexColor");
    MeshObject("Ground Left", BoxMesh(6, 3, 5, {120, 150, 80, 255}), lit, {-6.5f, -2.5f, -1});
    MeshObject("Ground Right", BoxMesh(6, 3, 5, {120, 150, 80, 255}), lit, {6.5f, -2.5f, -1});
    MeshObject("Valley", BoxMesh(8, 1, 5, {95, 110, 140, 255}), lit, {0, -3.5f, -1});

    // Road pieces share one material; each carries its stress in its own property block.
    auto bridge = std::make_shared<Material>("Game/Bridge");
    bridge->SetColor(Color(0.75f, 0.55f, 0.35f));
    auto road = BoxMesh(1.3f, 0.25f, 1.0f, {255, 255, 255, 255});
    for (int i = 0; i < 6; ++i) {
        // Pieces are 1.3 wide and 1.3 apart, so they touch and span x -3.9 to 3.9, overlapping the
        // banks, whose edges are at -3.5 and 3.5. Their tops are at y -0.875 + 0.125 = -0.75,
        // where the cables end.
        GameObject* piece = MeshObject("Road", road, bridge, {-3.25f + i * 1.3f, -0.875f, -0.5f});
        // The first piece has no block and so shows the material's own stress; the others get 0.2,
        // 0.4 and so on up to 1.0.
        if (i == 0) continue;
        MaterialPropertyBlock block;
        block.SetFloat("_Stress", i / 5.0f);
        piece->GetComponent<MeshRenderer>()->SetPropertyBlock(block);
    }
    auto beam = BoxMesh(1.6f, 0.14f, 0.3f, {200, 200, 210, 255});
    for (int i = 0; i < 4; ++i) {
        float x = -2.6f + i * 1.75f;
        GameObject* b = MeshObject("Beam", beam, bridge, {x, 0.1f, -0.7f}, {0, 0, i % 2 ? -35.0f : 35.0f});
        MaterialPropertyBlock block;
        block.SetFloat("_Stress", 0.05f + 0.3f * i);
        block.SetFloat("_ColorBlind", 1.0f);
        b->GetComponent<MeshRenderer>()->SetPropertyBlock(block);
    }
    // A separate material, because tinting lit would colour the ground as well.
    auto crate = std::make_shared<Material>("Lit/VertexColor");
    crate->SetColor(Color(0.9f, 0.45f, 0.2f));
    MeshObject("Tumbling Crate", BoxMesh(1.2f, 1.2f, 1.2f, {255, 255, 255, 255}), crate, {4.5f, 1.6f, -1.2f},
               {25, 40, 20});
    // Copied from bridge so that _Flash is set for the hinge and not for the road and beams.
    auto flash = std::make_shared<Material>(*bridge);
    flash->SetFloat("_Flash", 0.6f);
    MeshObject("Flashing Hinge", BoxMesh(0.5f, 0.5f, 0.5f, {255, 255, 255, 255}), flash, {-3.9f, -0.65f, -0.8f},
               {0, 0, 45});

    GameObject* arcGo = GameObject::Create("Dashed Arc");
    auto* arc = arcGo->AddComponent<LineRenderer>();
    std::vector<Vector3> arcPts;
    for (int i = 0; i <= 24; ++i) {
        float t = i / 24.0f;
        // A parabola: 4t(1 - t) peaks at 1, so y rises from -0.7 at both ends to -0.7 + 1.6 = 0.9
        // at t = 0.5.
        arcPts.push_back({-4.0f + 8.0f * t, -0.7f + 3.2f * 4.0f * t * (1 - t) * 0.5f, -1.0f});
    }
    arc->SetPoints(arcPts);
    arc->SetWidth(5);
    arc->SetColor(Color(1.0f, 1.0f, 1.0f, 0.95f));
    arc->SetTexture(DashTexture());
    arc->SetTextureScale(1.0f);

    GameObject* cablesGo = GameObject::Create("Cables");
    auto* cables = cablesGo->AddComponent<LineRenderer>();
    cables->SetLineType(LineType::Discrete);
    std::vector<Vector3> cablePts;
    for (int i = 1; i < 6; ++i) {
        // x is the joint between pieces i - 1 and i, from -2.6 to 2.6, and t inverts the arc's x
        // formula so that the cable starts on the arc's curve. For i = 3, x is 0, t is 0.5 and y
        // is 0.9.
        float x = -3.25f + i * 1.3f - 0.65f, t = (x + 4.0f) / 8.0f;
        cablePts.push_back({x, -0.7f + 3.2f * 4.0f * t * (1 - t) * 0.5f, -1.0f});
        cablePts.push_back({x, -0.75f, -1.0f});
    }
    cables->SetPoints(cablePts);
    cables->SetWidth(2);
    cables->SetColor(Color(0.15f, 0.15f, 0.2f));

    GameObject* frameGo = GameObject::Create("Screen Frame");
    auto* frame = frameGo->AddComponent<LineRenderer>();
    frame->SetSpace(LineSpace::Screen);
    // The first corner is repeated at the end to close the rectangle.
    frame->SetPoints({{12, 12, 0}, {400, 12, 0}, {400, 60, 0}, {12, 60, 0}, {12, 12, 0}});
    frame->SetWidth(3);
    frame->SetColor(Color(1.0f, 0.85f, 0.2f));

    GameObject* sparks = GameObject::Create("Sparks");
    sparks->transform()->SetPosition({2.0f, -0.6f, -1.2f});
    auto* ps = sparks->AddComponent<ParticleSystem>();
    ps->playOnAwake = false;
    ps->emissionRate = 40;
    ps->startSpeed = 2.5f;
    ps->startLifetime = 1.5f;
    ps->startSize = 0.22f;
    ps->gravityModifier = 0.3f;
    ps->startColor = Color(1.0f, 0.55f, 0.15f);
    ps->SetRandomSeed(7);
    sparks->AddComponent<FrozenParticles>();

    auto preview = std::make_shared<RenderTexture>(256, 144);
    GameObject* previewGo = GameObject::Create("Preview Camera");
    auto* pcam = previewGo->AddComponent<Camera>();
    pcam->SetTargetTexture(preview);
    pcam->SetOrthographicSize(3.0f);
    pcam->SetBackgroundColor(Color(0.15f, 0.17f, 0.22f));
    previewGo->transform()->SetPosition({0, 0, -20});

    GameObject::Create("Overlay")->AddComponent<RenderTestOverlay>()->preview = preview;
}

}  // namespace

void RegisterRenderTestScene() {
    // A second call finds the name and does nothing.
    if (!SceneManager::HasScene("RenderTest")) SceneManager::RegisterScene("RenderTest", Build);
}

}  // namespace vz
