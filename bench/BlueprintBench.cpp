/*
 * Measures UpdateLines over 200 instantiated drawings while the orthographic size of the main
 * camera changes before each pass. Instantiating the drawings and counting their lines happen
 * before the timed loop, and the engine is reset at both ends.
 */
#include <benchmark/benchmark.h>

#include <vector>

#include "engine/render/Camera.h"
#include "engine/scene/GameObject.h"
#include "engine/time/MainLoop.h"
#include "world/BlueprintLineMaker.h"
#include "world/BlueprintPrefabManager.h"

namespace {

// One frame's resizing of the chalk of 200 creator drawings (vehicles, boats, aircraft, terrain,
// scenery), with the camera zooming. Budget: 1 ms.
void BM_BlueprintFrame(benchmark::State& state) {
    vz::MainLoop::ResetEngine();
    vz::GameObject* camGo = vz::GameObject::Create("Main Camera");
    camGo->SetTag("MainCamera");
    auto* cam = camGo->AddComponent<vz::Camera>();
    const auto& blueprints = *vz::game::BlueprintPrefabManager::Instance();
    const auto fields = vz::game::BlueprintPrefabManager::TemplateFields();
    std::vector<vz::game::BlueprintLineMaker*> makers;
    size_t lines = 0;
    // The template fields are cycled until 200 drawings exist. An empty result is skipped but
    // still uses up its index, so it leaves a gap in the grid: index 45 stands at x 15, y 6.
    for (size_t i = 0; makers.size() < 200; ++i) {
        vz::GameObject* drawing = (blueprints.*fields[i % fields.size()].second).Instantiate();
        if (!drawing) continue;
        drawing->transform()->SetPosition({static_cast<float>(i % 20) * 3.0f, static_cast<float>(i / 20) * 3.0f, 0.0f});
        makers.push_back(drawing->GetComponent<vz::game::BlueprintLineMaker>());
        lines += makers.back()->vectorLines.size();
    }
    float size = 5.0f;
    for (auto _ : state) {
        // The size grows by 1% a pass, so 5 passes 20 after about 140 passes and then starts again
        // at 5.
        size = size > 20.0f ? 5.0f : size * 1.01f;
        cam->SetOrthographicSize(size);
        for (auto* maker : makers) maker->UpdateLines();
        benchmark::ClobberMemory();
    }
    state.counters["lines"] = static_cast<double>(lines);
    vz::MainLoop::ResetEngine();
}
BENCHMARK(BM_BlueprintFrame)->Unit(benchmark::kMicrosecond);

}  // namespace
