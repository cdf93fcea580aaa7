// One headless frame of a big bridge: 2,000 pieces, each a small solid mesh with its own property
// block (stress), plus 200 vector lines. Reports draw calls next to the object count: batching is
// what keeps the former small.
#include <benchmark/benchmark.h>

#include <memory>
#include <vector>

#include "engine/render/Camera.h"
#include "engine/render/Light.h"
#include "engine/render/LineRenderer.h"
#include "engine/render/Material.h"
#include "engine/render/MaterialPropertyBlock.h"
#include "engine/render/Mesh.h"
#include "engine/render/MeshFilter.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/RenderSettings.h"
#include "engine/render/RenderSystem.h"
#include "engine/render/Texture2D.h"
#include "engine/scene/GameObject.h"
#include "engine/time/MainLoop.h"

namespace vz {
namespace {

// The grid in Build puts 50 pieces in a row, so 2,000 of them fill 40 rows; another count changes
// the height of the bridge, not its width.
constexpr int kPieces = 2000;
constexpr int kLines = 200;

// Builds a flat bar 1 wide and 0.12 high from two triangles, then gives it depth. Extrude works on
// the outline already set, so it comes last; the colours must number one per vertex, four here.
std::shared_ptr<Mesh> PieceMesh() {
    auto m = std::make_shared<Mesh>();
    m->SetVertices({{-0.5f, -0.06f, 0}, {0.5f, -0.06f, 0}, {0.5f, 0.06f, 0}, {-0.5f, 0.06f, 0}});
    m->SetColors32(std::vector<Color32>(4, Color32{200, 150, 100, 255}));
    m->SetTriangles({0, 1, 2, 0, 2, 3});
    m->Extrude(0.4f);
    return m;
}

// Plain pointers to components that belong to their game objects: they must not be used after the
// engine is reset.
struct BridgeScene {
    std::vector<MeshRenderer*> pieces;
    std::vector<LineRenderer*> lines;
};

BridgeScene Build() {
    BridgeScene s;
    GameObject* camGo = GameObject::Create("Camera");
    camGo->transform()->SetLocalEulerAngles({20, -20, 0});
    // Backing off 30 units along its own forward axis keeps the origin in the middle of the view.
    // The angles have to be set first, because forward is read from them.
    camGo->transform()->SetPosition(-camGo->transform()->forward() * 30.0f);
    camGo->AddComponent<Camera>()->SetOrthographicSize(16.0f);
    GameObject* sun = GameObject::Create("Sun");
    sun->transform()->SetLocalEulerAngles({35, 25, 0});
    sun->AddComponent<Light>();

    // All pieces share this one material and one mesh, and differ only in transform and property
    // block, which is the case batching has to cope with.
    auto material = std::make_shared<Material>("Game/Bridge");
    auto mesh = PieceMesh();
    for (int i = 0; i < kPieces; ++i) {
        GameObject* go = GameObject::Create("Piece");
        // Column i % 50, row i / 50, with a small depth offset. Piece 123 is in column 23 of row
        // 2, at x = -2, y = -10.8, z = 0.4.
        go->transform()->SetPosition({-25.0f + (i % 50) * 1.0f, -12.0f + (i / 50) * 0.6f, (i % 7) * 0.1f});
        // Spreads the tilt over -45 to 44 degrees without a random generator, so each run draws
        // the same scene: piece 123 gives 4551 % 90 = 51, hence 6 degrees.
        go->transform()->SetLocalEulerAngles({0, 0, static_cast<float>((i * 37) % 90) - 45.0f});
        go->AddComponent<MeshFilter>()->SetSharedMesh(mesh);
        auto* r = go->AddComponent<MeshRenderer>();
        r->SetSharedMaterial(material);
        MaterialPropertyBlock block;
        // Stress runs from 0.01 to 1.00 and repeats every 100 pieces.
        block.SetFloat("_Stress", 0.01f + (i % 100) / 100.0f);
        block.SetFloat("_Contrast", 1.0f);
        r->SetPropertyBlock(block);
        s.pieces.push_back(r);
    }
    auto dash = std::make_shared<Texture2D>(8, 2);
    // Five opaque columns, then three clear ones, make one dash and its gap.
    for (int x = 0; x < 8; ++x)
        for (int y = 0; y < 2; ++y) dash->SetPixel32(x, y, {255, 255, 255, static_cast<uint8_t>(x < 5 ? 255 : 0)});
    dash->Apply();
    // Lines as a bridge has them: short, each in its own place (a cable, a guide, a dashed hint).
    for (int i = 0; i < kLines; ++i) {
        auto* line = GameObject::Create("Line")->AddComponent<LineRenderer>();
        const float x = -25.0f + (i % 20) * 2.5f, y = -12.0f + (i / 20) * 2.4f + 0.9f;
        std::vector<Vector3> pts;
        for (int k = 0; k < 8; ++k) pts.push_back({x + k * 0.28f, y + (k % 2) * 0.3f, -0.5f});
        line->SetPoints(std::move(pts));
        line->SetWidth(3.0f);
        // Odd lines are dashed and even ones plain, so the two kinds alternate in creation order.
        if (i % 2) {
            line->SetTexture(dash);
            line->SetTextureScale(1.0f);
        }
        s.lines.push_back(line);
    }
    return s;
}

// state.range(0): 1 turns on the screen-space shadow and ambient occlusion.
// state.range(1): 1 writes every piece's stress anew each frame, as a running simulation does.
void BM_BridgeFrame(benchmark::State& state) {
    MainLoop::ResetEngine();
    RenderSettings::Reset();
    RenderSystem rs(RenderConfig{RenderMode::Headless, 1280, 720, "bench"});
    if (!rs.hasPixels()) {
        state.SkipWithError("no off-screen OpenGL");
        return;
    }
    RenderSettings::shadows().enabled = state.range(0) != 0;
    RenderSettings::ambientOcclusion().enabled = state.range(0) != 0;
    BridgeScene scene = Build();
    for (auto* l : Light::activeLights()) l->SetShadows(true);
    MainLoop::Instance().Frame(1.0 / 60.0);  // first frame compiles shaders and uploads textures
    // Waiting here keeps the warm-up frame's GPU work out of the first timed iteration.
    rs.WaitForGpu();
    MaterialPropertyBlock block;
    int frame = 0;
    for (auto _ : state) {
        if (state.range(1)) {
            ++frame;
            for (size_t i = 0; i < scene.pieces.size(); ++i) {
                // The pattern moves on by one piece per frame: piece 99 has 1.00 from Build and
                // 0.01 in frame 1. No piece keeps its value from one frame to the next.
                block.SetFloat("_Stress", 0.01f + static_cast<float>((i + frame) % 100) / 100.0f);
                scene.pieces[i]->SetPropertyBlock(block);
            }
        }
        // Calls the renderer directly rather than MainLoop's Frame, so the time is that of drawing
        // alone; the wait after it adds the GPU's share.
        rs.Render();
        rs.WaitForGpu();
    }
    // These figures describe the last frame only, not a sum over the iterations.
    const RenderStats& st = rs.lastFrameStats();
    state.counters["objects"] = kPieces + kLines;
    state.counters["draw_calls"] = st.drawCalls;
    state.counters["batches"] = st.batches;
    state.counters["triangles"] = static_cast<double>(st.triangles);
    MainLoop::ResetEngine();
    RenderSettings::Reset();
}

// Real time is needed because the wait for the GPU may use little CPU time.
BENCHMARK(BM_BridgeFrame)->Args({0, 0})->Args({0, 1})->Args({1, 0})->Unit(benchmark::kMillisecond)->UseRealTime();

}  // namespace
}  // namespace vz
