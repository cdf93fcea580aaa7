// One headless level run as the executable makes it, from entering the level to the verdict: the
// world scene and level set up, a stored bridge placed and run to its win. A run should go at
// least 200 times faster than real time on one core.
//
// Counters, in game seconds per second of this thread's processor time:
//   game_seconds_per_second      the whole run, engine start-up and level set-up included;
//   run_game_seconds_per_second  the run itself: the same less a run of the same level that stops
//                                after its first frame (start-up, set-up and shut-down alone).
#include <benchmark/benchmark.h>

#include <ctime>
#include <filesystem>
#include <string>

#include "app/lib/LevelRunner.h"
#include "engine/Log.h"

namespace {

double ThreadSeconds() {
    timespec t{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &t);
    return static_cast<double>(t.tv_sec) + static_cast<double>(t.tv_nsec) * 1e-9;
}

void BM_LevelRun(benchmark::State& state) {
    vz::Log::SetConsoleEnabled(false);
    const auto folder = std::filesystem::temp_directory_path() / "vuzazev-run-bench";
    vz::LevelRunner::Options options;
    options.level = "LandBraceMedium";  // two cars over a 56-piece steel truss
    options.bridge = std::string(VZ_BENCH_SOURCE_DIR) + "/data/Solutions/LandBraceMedium_solution.txt";
    options.runSeconds = 60.0;
    options.dataDir = folder.string();
    vz::LevelRunner::Options setUpOnly = options;
    setUpOnly.runSeconds = 1.0 / 60.0;
    double gameSeconds = 0.0;
    double runSeconds = 0.0;
    for (auto _ : state) {
        std::filesystem::remove_all(folder);
        const double start = ThreadSeconds();
        const vz::LevelRunner::Result result = vz::LevelRunner::Run(options);
        const double whole = ThreadSeconds() - start;
        if (result.exitCode != 0 || !result.verdict) {
            state.SkipWithError("the stored bridge did not win");
            break;
        }
        gameSeconds += result.verdict->seconds;
        state.PauseTiming();
        std::filesystem::remove_all(folder);
        const double setUpStart = ThreadSeconds();
        vz::LevelRunner::Run(setUpOnly);
        runSeconds += whole - (ThreadSeconds() - setUpStart);
        state.ResumeTiming();
    }
    state.counters["game_seconds_per_second"] = benchmark::Counter(gameSeconds, benchmark::Counter::kIsRate);
    if (runSeconds > 0.0) state.counters["run_game_seconds_per_second"] = gameSeconds / runSeconds;
    std::filesystem::remove_all(folder);
}
BENCHMARK(BM_LevelRun)->Unit(benchmark::kMillisecond);

}  // namespace
