// One proof run of a shipped campaign level, from entering it to the verdict: the world scene and
// level set up, the stored solution rebuilt, the run played to its win. The level tool runs five
// of these per level, so one should stay within 150 ms.
#include <benchmark/benchmark.h>

#include <filesystem>
#include <string>

#include "app/lib/LevelTrial.h"
#include "engine/Log.h"
#include "engine/time/MainLoop.h"
#include "progress/UserProgressManager.h"

namespace {

void BM_SolverTrial(benchmark::State& state) {
    vz::Log::SetConsoleEnabled(false);
    const std::string level = "Easy_007";  // two spans over a pillar, 16 m
    auto bridge = vz::game::UserProgressManager::Instance()->LoadLevelProgressFromResource("Solutions/" + level + "_solution");
    vz::MainLoop::ResetEngine();
    const auto folder = std::filesystem::temp_directory_path() / "vuzazev-trial-bench";
    for (auto _ : state) {
        std::filesystem::remove_all(folder);
        const auto verdict = vz::game::LevelTrial::Run(level, bridge, folder);
        if (!verdict.won) state.SkipWithError("the stored solution did not win");
    }
    std::filesystem::remove_all(folder);
}
BENCHMARK(BM_SolverTrial)->Unit(benchmark::kMillisecond);

}  // namespace
