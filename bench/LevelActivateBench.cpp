// A typical level from its file to building mode: the world scene loads, the loader builds the level
// and the world controller sets it up (anchors, bounds, markers, camera). Entering a level should
// stay within 20 ms.
#include <benchmark/benchmark.h>

#include <string>

#include "core/PrefabManager.h"
#include "engine/Log.h"
#include "engine/scene/Object.h"
#include "engine/time/MainLoop.h"
#include "levels/LevelManager.h"
#include "world/WorldBehaviourScript.h"

namespace {

using vz::game::LevelManager;

void BM_LevelActivate(benchmark::State& state) {
    vz::Log::SetConsoleEnabled(false);
    const std::string path = std::string(VZ_BENCH_SOURCE_DIR) + "/tests/levels/fixtures/hand_written_level.json";
    const LevelManager::Level level(path, LevelManager::LevelCategory::Other, "Benchmark", "",
                                    LevelManager::FileType::WorkshopItem, "");
    for (auto _ : state) {
        state.PauseTiming();
        vz::MainLoop::ResetEngine();
        vz::game::PrefabManager::Instance();
        state.ResumeTiming();
        LevelManager::Instance()->LoadLevelExplicit(level);
        // The scene swap at the end of the first frame, the set-up before the second.
        vz::MainLoop::Instance().Frame(1.0 / 60.0);
        vz::MainLoop::Instance().Frame(1.0 / 60.0);
        auto* world = vz::FindObjectOfType<vz::game::WorldBehaviourScript>(false);
        if (!world || world->_staticAnchors.empty()) state.SkipWithError("the level was not set up");
    }
    vz::MainLoop::ResetEngine();
}
BENCHMARK(BM_LevelActivate)->Unit(benchmark::kMillisecond);

}  // namespace
