// One headless level run as the executable makes it, from entering the level to the verdict: the
// world scene and level set up, a stored bridge placed and run to its win. A run should go at
// least 200 times faster than real time ("game_seconds_per_second").
#include <benchmark/benchmark.h>

#include <filesystem>
#include <string>

#include "app/lib/LevelRunner.h"
#include "engine/Log.h"

namespace {

void BM_LevelRun(benchmark::State& state) {
    vz::Log::SetConsoleEnabled(false);
    const auto folder = std::filesystem::temp_directory_path() / "vuzazev-run-bench";
    vz::LevelRunner::Options options;
    options.level = "LandBraceMedium";  // two cars over a 56-piece steel truss
    options.bridge = std::string(VZ_BENCH_SOURCE_DIR) + "/data/Solutions/LandBraceMedium_solution.txt";
    options.runSeconds = 60.0;
    options.dataDir = folder.string();
    double gameSeconds = 0.0;
    for (auto _ : state) {
        std::filesystem::remove_all(folder);
        const vz::LevelRunner::Result result = vz::LevelRunner::Run(options);
        if (result.exitCode != 0 || !result.verdict) {
            state.SkipWithError("the stored bridge did not win");
            break;
        }
        gameSeconds += result.verdict->seconds;
    }
    state.counters["game_seconds_per_second"] = benchmark::Counter(gameSeconds, benchmark::Counter::kIsRate);
    std::filesystem::remove_all(folder);
}
BENCHMARK(BM_LevelRun)->Unit(benchmark::kMillisecond);

}  // namespace
