#include "app/lib/LevelTool.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <random>

#include <unistd.h>

#include "app/lib/LevelGenerator.h"
#include "engine/Log.h"
#include "engine/storage/AppPaths.h"
#include "engine/storage/FileSystem.h"
#include "engine/time/MainLoop.h"
#include "progress/UserProgressManager.h"

namespace vz::game {
namespace {

namespace fs = std::filesystem;
using Records = std::vector<LevelTrial::ObjectSaveParameters>;

constexpr float kMaxSolutionStress = 90.0f;
constexpr std::array<unsigned, 3> kHalfSeeds{11u, 23u, 47u};

Records StoredSolution(const std::string& levelName) {
    Records records = UserProgressManager::Instance()->LoadLevelProgressFromResource("Solutions/" + levelName + "_solution");
    MainLoop::ResetEngine();
    return records;
}

// Every anchor and a seeded half of the pieces.
Records HalfOf(const Records& bridge, unsigned seed) {
    Records anchors, pieces;
    for (const auto& r : bridge) (r.objectType == 0 ? anchors : pieces).push_back(r);
    std::mt19937 random(seed);
    std::shuffle(pieces.begin(), pieces.end(), random);
    pieces.resize(pieces.size() / 2);
    anchors.insert(anchors.end(), pieces.begin(), pieces.end());
    return anchors;
}

std::optional<WorldDescription> ReadWorld(const fs::path& file) {
    std::string error;
    std::optional<WorldDescription> world = LevelDescriptionReader::ReadFile(file, error);
    if (!world) std::fprintf(stderr, "%s: %s\n", file.string().c_str(), error.c_str());
    return world;
}

int Generate(const fs::path& out, const std::vector<fs::path>& files) {
    std::vector<WorldDescription> worlds;
    // Every description is checked before anything is written.
    for (const fs::path& file : files) {
        std::optional<WorldDescription> world = ReadWorld(file);
        if (!world) return 1;
        worlds.push_back(std::move(*world));
    }
    for (const WorldDescription& world : worlds) {
        std::string error;
        if (!LevelGenerator::WriteWorld(world, out, error)) {
            std::fprintf(stderr, "%s\n", error.c_str());
            return 1;
        }
        for (size_t i = 0; i < world.levels.size(); ++i)
            std::printf("wrote %-22s %s\n", world.levels[i].name.c_str(),
                        LevelGenerator::CatalogueLine(LevelGenerator::MakeLevelConfig(world.levels[i], i, world.levels.size())).c_str());
    }
    return 0;
}

int Check(const std::vector<fs::path>& files) {
    const fs::path work = fs::temp_directory_path() / ("vuzazev-levels-check-" + std::to_string(::getpid()));
    int failures = 0;
    for (const fs::path& file : files) {
        std::optional<WorldDescription> world = ReadWorld(file);
        if (!world) return 1;
        for (const LevelDescription& level : world->levels) {
            LevelTool::Proof proof = LevelTool::ProveLevel(level, work);
            const LevelTrial::Verdict& v = proof.solution;
            std::printf("%-22s %s state %d spent %d/%d stress %.0f%% pieces %d events %d %.1f s score %.1f %s\n",
                        level.name.c_str(), v.won ? "won " : v.failed ? "FELL" : "LOST", v.state, v.spent, v.budget,
                        v.maxStressPercent, v.pieces, v.events, v.seconds, proof.score, proof.problem.c_str());
            if (!proof.problem.empty()) ++failures;
        }
    }
    std::error_code ignored;
    fs::remove_all(work, ignored);
    return failures == 0 ? 0 : 1;
}

}  // namespace

std::vector<fs::path> LevelTool::DefaultWorldFiles() {
    const fs::path folder = AppPaths::ResourceFolder().parent_path() / "tools" / "levels";
    std::vector<fs::path> files;
    for (const char* world : {"alpine", "desert", "snow", "ancient"})
        if (FileSystem::IsFile(folder / (std::string(world) + ".json"))) files.push_back(folder / (std::string(world) + ".json"));
    return files;
}

float LevelTool::DifficultyScore(const LevelConfig& config, const Records& bridge) {
    float left = 0.0f, right = 0.0f;
    for (size_t i = 0; i < config.anchors.size(); ++i) {
        left = i == 0 ? config.anchors[i].pos.x : std::min(left, config.anchors[i].pos.x);
        right = i == 0 ? config.anchors[i].pos.x : std::max(right, config.anchors[i].pos.x);
    }
    float weight = 0.0f;
    for (const auto& v : config.vehicleEvents) weight += v.weightMultiplier;
    std::vector<int> materials;
    for (const auto& r : bridge)
        if (r.objectType != 0 && std::find(materials.begin(), materials.end(), r.objectType) == materials.end())
            materials.push_back(r.objectType);
    const float events = static_cast<float>(config.vehicleEvents.size() + config.shipEvents.size() +
                                            config.pistonEvents.size() + config.retriggerEvents.size());
    const float mechanics = static_cast<float>(materials.size() + config.checkpoints.size() + config.pistonEvents.size());
    return (right - left) + 3.0f * events + 2.0f * weight + 2.0f * mechanics;
}

LevelTool::Proof LevelTool::ProveLevel(const LevelDescription& level, const fs::path& workFolder) {
    Proof proof;
    proof.level = level.name;
    int trial = 0;
    auto fresh = [&] {
        fs::path folder = workFolder / (level.name + "-" + std::to_string(trial++));
        std::error_code ignored;
        fs::remove_all(folder, ignored);
        return folder;
    };
    const Records solution = StoredSolution(level.name);
    if (solution.empty()) {
        proof.problem = "no stored solution";
        return proof;
    }
    proof.solution = LevelTrial::Run(level.name, solution, fresh());
    proof.score = DifficultyScore(level.config, solution);
    const LevelTrial::Verdict& v = proof.solution;
    if (!v.won) proof.problem = "the solution does not win";
    else if (v.state != 3) proof.problem = "the solution wins only at state " + std::to_string(v.state);
    else if (v.maxStressPercent > kMaxSolutionStress) proof.problem = "the solution's stress is above 90 %";
    const LevelTrial::Verdict empty = LevelTrial::Run(level.name, {}, fresh());
    proof.emptyWon = empty.won;
    proof.emptyFailed = empty.failed;
    if (proof.emptyWon && proof.problem.empty()) proof.problem = "the level is won with no bridge";
    for (unsigned seed : kHalfSeeds) {
        if (LevelTrial::Run(level.name, HalfOf(solution, seed), fresh()).won) proof.halfWon = true;
    }
    if (proof.halfWon && proof.problem.empty()) proof.problem = "half the solution wins";
    return proof;
}

int LevelTool::Main(int argc, char** argv) {
    std::vector<std::string> args(argv + 1, argv + argc);
    if (args.empty() || (args[0] != "generate" && args[0] != "check")) {
        std::fprintf(stderr, "usage: vuzazev-levels generate [--out DATA_DIR] [WORLD_FILE...]\n"
                             "       vuzazev-levels check [--data DATA_DIR] [WORLD_FILE...]\n");
        return 2;
    }
    const std::string command = args[0];
    fs::path folder;
    std::vector<fs::path> files;
    for (size_t i = 1; i < args.size(); ++i) {
        if ((args[i] == "--out" || args[i] == "--data") && i + 1 < args.size()) {
            folder = args[++i];
        } else {
            files.emplace_back(args[i]);
        }
    }
    if (files.empty()) files = DefaultWorldFiles();
    // The game's own log lines of a hundred runs would drown the report.
    Log::SetConsoleEnabled(std::getenv("VZ_LEVELS_LOG") != nullptr);
    LevelGenerator::LoadEnglishTerms();
    if (command == "generate") {
        const bool intoData = folder.empty();
        const int code = Generate(intoData ? AppPaths::ResourceFolder() : folder, files);
        // The bundled budget histograms follow the shipped budgets.
        const fs::path script = AppPaths::ResourceFolder().parent_path() / "tools" / "gen_histograms.py";
        if (code == 0 && intoData && FileSystem::IsFile(script))
            return std::system(("python3 '" + script.string() + "'").c_str()) == 0 ? 0 : 1;
        return code;
    }
    if (!folder.empty()) AppPaths::SetResourceRoot(folder);
    return Check(files);
}

}  // namespace vz::game
