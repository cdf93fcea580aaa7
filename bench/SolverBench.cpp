// The level tool's solver: one of its trial runs, and a whole solve of a plain span.
//
// BM_SolverTrial: two city cars over a 20 m steel truss (a fixture level of its own: no campaign
// level has that crossing), from entering the level to the verdict, as the runner plays it. The
// solver makes dozens of these per level, so one should stay within 150 ms.
// BM_Solve: the solve of Easy_002 (a plain 10 m span): candidates, pruning and cheapening on
// VZ_JOBS workers (5 unless set); within 60 s.
// BM_SolveCampaign: every described campaign level solved, one after another; within 20 minutes on
// 5 workers. Run it on its own (--benchmark_filter=BM_SolveCampaign): it takes minutes.
#include <benchmark/benchmark.h>

#include <filesystem>
#include <string>
#include <vector>

#include "app/lib/LevelDescription.h"
#include "app/lib/LevelRunner.h"
#include "app/lib/LevelSolver.h"
#include "app/lib/LevelTool.h"
#include "app/lib/TrialPool.h"
#include "engine/Log.h"
#include "levels/LevelLoader.h"

namespace {

namespace fs = std::filesystem;

void BM_SolverTrial(benchmark::State& state) {
    vz::Log::SetConsoleEnabled(false);
    const fs::path folder = fs::temp_directory_path() / "vuzazev-trial-bench";
    const std::string fixtures = std::string(VZ_BENCH_SOURCE_DIR) + "/bench/data/";
    vz::LevelRunner::Options options;
    options.level = fixtures + "TwoCars20m.json";
    options.bridge = fixtures + "TwoCars20m_solution.txt";
    options.runSeconds = 90.0;
    options.dataDir = folder.string();
    for (auto _ : state) {
        fs::remove_all(folder);
        const vz::LevelRunner::Result result = vz::LevelRunner::Run(options);
        if (result.exitCode != 0) {
            state.SkipWithError("the fixture's bridge did not win");
            break;
        }
    }
    fs::remove_all(folder);
}
BENCHMARK(BM_SolverTrial)->Unit(benchmark::kMillisecond);

void BM_Solve(benchmark::State& state) {
    vz::Log::SetConsoleEnabled(false);
    std::optional<vz::game::LevelDescription> level;
    for (const fs::path& file : vz::game::LevelTool::DefaultWorldFiles()) {
        std::string error;
        if (auto world = vz::game::LevelDescriptionReader::ReadFile(file, error))
            for (const auto& l : world->levels)
                if (l.name == "Easy_002") level = l;
    }
    if (!level) {
        state.SkipWithError("no description of Easy_002");
        return;
    }
    const fs::path folder = fs::temp_directory_path() / "vuzazev-solve-bench";
    const vz::TrialPool pool(vz::TrialPool::WorkersFromEnvironment());
    int runs = 0;
    for (auto _ : state) {
        fs::remove_all(folder);
        const vz::game::LevelSolver::Outcome outcome = vz::game::LevelSolver::Solve(*level, folder, pool);
        if (!outcome.won) {
            state.SkipWithError("no bridge found wins");
            break;
        }
        runs = outcome.runs;
    }
    state.counters["runs"] = runs;
    fs::remove_all(folder);
}
BENCHMARK(BM_Solve)->Unit(benchmark::kSecond)->Iterations(2);

void BM_SolveCampaign(benchmark::State& state) {
    vz::Log::SetConsoleEnabled(false);
    std::vector<vz::game::LevelDescription> levels;
    for (const fs::path& file : vz::game::LevelTool::DefaultWorldFiles()) {
        std::string error;
        if (auto world = vz::game::LevelDescriptionReader::ReadFile(file, error))
            for (const auto& l : world->levels)
                if (vz::game::LevelLoader::ReadLevelText(l.name)) levels.push_back(l);
    }
    const fs::path folder = fs::temp_directory_path() / "vuzazev-campaign-bench";
    const vz::TrialPool pool(vz::TrialPool::WorkersFromEnvironment());
    int solved = 0, runs = 0;
    for (auto _ : state) {
        solved = runs = 0;
        for (const auto& level : levels) {
            fs::remove_all(folder);
            const vz::game::LevelSolver::Outcome outcome = vz::game::LevelSolver::Solve(level, folder, pool);
            solved += outcome.won;
            runs += outcome.runs;
        }
    }
    state.counters["levels"] = static_cast<double>(levels.size());
    state.counters["solved"] = solved;
    state.counters["runs"] = runs;
    fs::remove_all(folder);
}
BENCHMARK(BM_SolveCampaign)->Unit(benchmark::kSecond)->Iterations(1);

}  // namespace
