/*
 * Builds a small truss as save-file JSON and times turning it into a preview picture on a UI
 * image. The render system is created first, since without off-screen pixels the benchmark is
 * skipped. Each pass hands the same text and the same image to the preview maker and then runs one
 * frame.
 */
#include <benchmark/benchmark.h>

#include <memory>
#include <string>

#include "engine/render/RenderSystem.h"
#include "engine/scene/GameObject.h"
#include "engine/time/MainLoop.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "world/BridgePreviewMaker.h"

namespace {

// A twelve-metre truss: ten anchors, seventeen pieces of every material.
std::string TrussSave() {
    std::string objects;
    auto add = [&objects](const std::string& o) { objects += (objects.empty() ? "" : ",") + o; };
    for (int i = 0; i <= 4; ++i)
        add("{\"type\":0,\"x\":" + std::to_string(3 * i) + ",\"y\":0,\"id\":" + std::to_string(i + 1) + ",\"isKinematic\":" +
            (i == 0 || i == 4 ? "true" : "false") + "}");
    // The upper anchors take ids 6 to 9 and sit halfway between the lower ones, at x 1.5, 4.5, 7.5
    // and 10.5; the pieces below refer to both rows by these ids.
    for (int i = 0; i < 4; ++i)
        add("{\"type\":0,\"x\":" + std::to_string(1.5 + 3 * i) + ",\"y\":2,\"id\":" + std::to_string(i + 6) + "}");
    const int types[] = {1, 2, 3, 4, 5, 8};
    int id = 20, n = 0;
    // Piece ids start at 20, clear of the anchor ids. The type advances with each call and wraps
    // after six, so the seventh piece has type 1 again.
    auto piece = [&](int a, int b) {
        add("{\"type\":" + std::to_string(types[n++ % 6]) + ",\"id\":" + std::to_string(id++) + ",\"anchorAID\":" +
            std::to_string(a) + ",\"anchorBID\":" + std::to_string(b) + "}");
    };
    for (int i = 1; i <= 4; ++i) piece(i, i + 1);
    // Each upper anchor is tied to the two lower ones beside it: for i = 0 the pieces run 1 to 6
    // and 6 to 2.
    for (int i = 0; i < 4; ++i) {
        piece(i + 1, i + 6);
        piece(i + 6, i + 2);
    }
    for (int i = 6; i < 9; ++i) piece(i, i + 1);
    return "{\"Objects\":[" + objects + "]}";
}

// One preview picture made headless, with the frame it is drawn in. Budget: 20 ms.
void BM_BridgePreviewPicture(benchmark::State& state) {
    vz::MainLoop::ResetEngine();
    auto render = std::make_unique<vz::RenderSystem>(vz::RenderConfig{vz::RenderMode::Headless, 64, 64, "bench"});
    if (!render->hasPixels()) {
        state.SkipWithError("no off-screen OpenGL here");
        return;
    }
    auto* maker = vz::game::BridgePreviewMaker::Instance();
    auto* image = vz::ui::RectTransform::Create("Preview")->gameObject()->AddComponent<vz::ui::Image>();
    const std::string save = TrussSave();
    for (auto _ : state) {
        maker->MakePreviewForSaveFileIntoImage(save, image);
        vz::MainLoop::Instance().Frame(1.0 / 60.0);
        benchmark::DoNotOptimize(image->sprite());
    }
    // The engine's objects are torn down while the render system still exists; it goes last.
    vz::MainLoop::ResetEngine();
    render.reset();
}
BENCHMARK(BM_BridgePreviewPicture)->Unit(benchmark::kMillisecond);

}  // namespace
