/*
 * Command line work on the game's levels: world descriptions are read, then written out as level
 * files, proved by running them, solved for a cheaper bridge, or drawn into one picture. Main
 * parses the arguments, fixes which resource folder is in force and hands the list of files to one
 * command. The proof and the solver both play levels through a pool of runs and judge the verdicts
 * that come back, while the picture plays them in this process. Runs keep their files in a
 * temporary folder named after the process id, so that two tools working at once do not share one.
 */
#include "app/lib/LevelTool.h"

#include <algorithm>
#include <array>
#include <chrono>
#include <span>
#include <cstdio>
#include <cstdlib>
#include <random>

#include <nlohmann/json.hpp>

#include <unistd.h>

#include "app/lib/LevelGenerator.h"
#include "app/lib/LevelRunner.h"
#include "app/lib/LevelSolver.h"
#include "app/lib/TrialPool.h"
#include "core/Utilities.h"
#include "engine/Log.h"
#include "pieces/BaseConnectingPiece.h"
#include "engine/input/InputSystem.h"
#include "engine/render/RenderSystem.h"
#include "engine/render/Texture2D.h"
#include "engine/storage/AppPaths.h"
#include "engine/storage/FileSystem.h"
#include "engine/time/MainLoop.h"
#include "levels/LevelLoader.h"
#include "progress/UserProgressManager.h"

namespace vz::game {
namespace {

namespace fs = std::filesystem;
using Records = std::vector<LevelTrial::ObjectSaveParameters>;

// Equal to LevelSolver::kMaxStress, so a bridge the solver keeps is also within the limit of the
// proof. The problem text in ProveLevel spells out 90 as well, so a change here has to be made in
// all three places.
constexpr double kMaxSolutionStress = 90.0;
constexpr double kLosingSeconds = 90.0;
// Fixed seeds make a repeated check draw the same halves from the same solution. The order
// std::shuffle gives is not fixed by the standard, so another standard library may draw different
// ones.
constexpr std::array<unsigned, 3> kHalfSeeds{11u, 23u, 47u};

// The records are returned by value, so they remain usable after the engine reset that follows the
// load.
Records StoredSolution(const std::string& levelName) {
    Records records = UserProgressManager::Instance()->LoadLevelProgressFromResource("Solutions/" + levelName + "_solution");
    MainLoop::ResetEngine();
    return records;
}

// Object type 0 marks an anchor. Anchors and pieces share one list, so the type is tested along
// with the id. The pointer goes into the caller's list and holds only while that list is
// unchanged; null means no anchor has this id.
const LevelTrial::ObjectSaveParameters* FindRecord(const Records& bridge, int32_t id) {
    for (const auto& r : bridge)
        if (r.objectType == 0 && r.id == id) return &r;
    return nullptr;
}

// Every anchor and a seeded half of the pieces.
Records HalfOf(const Records& bridge, unsigned seed) {
    // Anchors are all kept, so that the ids held by the remaining pieces still find their ends.
    Records anchors, pieces;
    for (const auto& r : bridge) (r.objectType == 0 ? anchors : pieces).push_back(r);
    std::mt19937 random(seed);
    std::shuffle(pieces.begin(), pieces.end(), random);
    // The division rounds down: seven pieces leave three, and a single piece leaves none.
    pieces.resize(pieces.size() / 2);
    anchors.insert(anchors.end(), pieces.begin(), pieces.end());
    return anchors;
}

// Prints the reason for a failure itself, so callers need only return their exit code.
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
    // A failed write ends the command at once; worlds written before it stay on disk.
    for (const WorldDescription& world : worlds) {
        std::string error;
        if (!LevelGenerator::WriteWorld(world, out, error)) {
            std::fprintf(stderr, "%s\n", error.c_str());
            return 1;
        }
        for (const LevelDescription& level : world.levels)
            std::printf("wrote %-22s %s\n", level.name.c_str(),
                        LevelGenerator::CatalogueLine(LevelGenerator::MakeLevelConfig(level)).c_str());
    }
    return 0;
}

// A description that cannot be read ends the check, but a level with a problem is only counted, so
// one call reports on the levels after it too. The exit code is 0 only when no level had a
// problem.
int Check(const std::vector<fs::path>& files) {
    const fs::path work = fs::temp_directory_path() / ("vuzazev-levels-check-" + std::to_string(::getpid()));
    int failures = 0;
    for (const fs::path& file : files) {
        std::optional<WorldDescription> world = ReadWorld(file);
        if (!world) return 1;
        for (const LevelDescription& level : world->levels) {
            LevelTool::Proof proof = LevelTool::ProveLevel(level, work);
            const RunVerdict& v = proof.solution;
            std::printf("%-22s %s state %d spent %d/%d stress %.0f%% pieces %d events %d %.1f s score %.1f %s\n",
                        level.name.c_str(), v.result == "won" ? "won " : v.result == "failed" ? "FELL" : "LOST",
                        v.completionState, v.budgetUsed, v.budget, v.highestStressPercent, proof.pieces, v.events,
                        v.seconds, proof.score, proof.problem.c_str());
            if (!proof.problem.empty()) ++failures;
        }
    }
    std::error_code ignored;
    fs::remove_all(work, ignored);
    return failures == 0 ? 0 : 1;
}

// The plan pasted as the level's "solution" in its world's description, the rest of the file as it
// was (its indent and closing new line kept), so that generate rebuilds what solve wrote.
bool WriteSolutionIntoDescription(const fs::path& file, const std::string& name, const std::string& planJson,
                                  std::string& error) {
    using Json = nlohmann::ordered_json;
    const std::optional<std::string> text = FileSystem::ReadFile(file, 4u << 20);
    // Parsing with exceptions turned off gives a discarded value for malformed text. That is no
    // object, so unreadable and malformed files both leave entry null and end in the error below.
    Json world = text ? Json::parse(*text, nullptr, false) : Json();
    Json* entry = nullptr;
    // The search does not stop at a match, so of two entries with the same name the last is
    // changed. The ordered JSON type keeps the keys in the order they were read; a solution key
    // that was not there before goes to the end of its entry.
    if (world.is_object() && world.contains("levels") && world["levels"].is_array())
        for (Json& l : world["levels"])
            if (l.is_object() && l.value("name", "") == name) entry = &l;
    // Past this test the text is known to hold a value, because an entry can only come from parsed
    // text; the dereferences further down rely on it.
    if (!entry) {
        error = file.string() + ": " + name + ": no such level to write the solution into";
        return false;
    }
    (*entry)["solution"] = Json::parse(planJson);
    // The indent is the file's own: the second line's, its first key's.
    int indent = 1;
    // For a file that starts with a brace, a new line and two spaces before the first key, lineEnd
    // is 1 and first is 4, so the indent is 4 - 1 - 1 = 2. Text on a single line has no second
    // line to measure and keeps the 1 set above.
    const size_t lineEnd = text->find('\n');
    const size_t first = lineEnd == std::string::npos ? lineEnd : text->find_first_not_of(' ', lineEnd + 1);
    if (first != std::string::npos) indent = static_cast<int>(first - lineEnd - 1);
    std::string written = world.dump(indent);
    // dump ends without a new line, so one is added back only where the file had it.
    if (text->ends_with('\n')) written += '\n';
    if (!FileSystem::WriteFileAtomic(file, written)) {
        error = "cannot write " + file.string();
        return false;
    }
    return true;
}

// The level's cheapest bridge found written as generate writes a level: its solution, and its level
// file with the budget that bridge's price gives; with `writeDescription`, its plan also goes into the
// level's description. Nothing is written when the level is unknown, has no level file to run, or no
// bridge found wins.
int Solve(const std::string& name, const fs::path& out, double maxStress, bool writeDescription,
          const std::vector<fs::path>& files) {
    // Holds the descriptions for the whole function, since the chosen level is a pointer into this
    // vector. One world is added per file, so both lists share their indices.
    std::vector<WorldDescription> worlds;
    for (const fs::path& file : files) {
        std::optional<WorldDescription> world = ReadWorld(file);
        if (!world) return 1;
        worlds.push_back(std::move(*world));
    }
    const LevelDescription* level = nullptr;
    fs::path description;
    for (size_t w = 0; w < worlds.size(); ++w)
        for (const LevelDescription& l : worlds[w].levels)
            if (l.name == name) {
                // The vector has stopped growing by now, so the pointer stays good. The loops run
                // on after a match: if two files describe the same level, the last one is solved
                // and is also the one the plan is written to.
                level = &l;
                description = files[w];
            }
    if (!level) {
        std::fprintf(stderr, "%s: name: no such level in the world descriptions\n", name.c_str());
        return 1;
    }
    // The trial runs are given the level's name and not its description, so a level file must
    // already be readable under that name.
    if (!LevelLoader::ReadLevelText(name)) {
        std::fprintf(stderr, "%s: levels/%s.json: no level file to play; generate it first\n", name.c_str(), name.c_str());
        return 1;
    }
    const fs::path work = fs::temp_directory_path() / ("vuzazev-levels-solve-" + std::to_string(::getpid()));
    const TrialPool pool(TrialPool::WorkersFromEnvironment());
    const auto start = std::chrono::steady_clock::now();
    const LevelSolver::Outcome outcome = LevelSolver::Solve(*level, work, pool, maxStress);
    const double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    std::error_code ignored;
    // The outcome is held in memory, so the runs' files can go before it is looked at, and both
    // the losing and the winning path leave the folder removed.
    fs::remove_all(work, ignored);
    // Printed before the test for a win, so that a level without a winner still shows how each
    // candidate ended.
    for (const LevelSolver::Outcome::Tried& t : outcome.candidates)
        std::printf("  %-38s $%-7d %s\n", t.name.c_str(), t.cost, t.how.c_str());
    std::printf("%s: %d runs on %zu workers in %.1f s\n", name.c_str(), outcome.runs, pool.Workers(), seconds);
    if (!outcome.won) {
        std::fprintf(stderr, "%s: no bridge found wins; its solution is kept\n", name.c_str());
        return 1;
    }
    // A copy is changed, so that level keeps the description's own plan for the price comparison
    // printed below.
    LevelDescription solved = *level;
    solved.solution = outcome.plan;
    std::string error;
    // The conditions are tried in order, and only WriteLevel is given the error text. If a folder
    // cannot be made, the text is still empty, which is how the message below tells the two cases
    // apart.
    if (!FileSystem::CreateFolder(out / "levels") || !FileSystem::CreateFolder(out / "Solutions") ||
        !LevelGenerator::WriteLevel(solved, out, error)) {
        std::fprintf(stderr, "%s\n", error.empty() ? ("cannot make the folders under " + out.string()).c_str() : error.c_str());
        return 1;
    }
    std::printf("wrote %-22s %s: $%d from %s (the description's plan $%d)\n", name.c_str(),
                LevelGenerator::CatalogueLine(LevelGenerator::MakeLevelConfig(solved)).c_str(), outcome.cost,
                outcome.from.c_str(), LevelGenerator::PlanCost(level->config, level->solution));
    // A plan numbers the level's anchors first and its own after them: with four level anchors,
    // the plan's first own anchor is 4. The count passed here must therefore be that of the same
    // level the plan was solved for.
    const std::string plan = LevelSolver::PlanJson(outcome.plan, level->config.anchors.size());
    std::printf("verdict %s\nsolution %s\n", outcome.verdict.ToJson().c_str(), plan.c_str());
    if (writeDescription) {
        // This comes last, so a failure here returns 1 although the level and its solution have
        // already been written.
        if (!WriteSolutionIntoDescription(description, name, plan, error)) {
            std::fprintf(stderr, "%s\n", error.c_str());
            return 1;
        }
        std::printf("wrote the solution into %s\n", description.string().c_str());
    }
    return 0;
}

// The bundled budget histograms follow the shipped budgets.
int RefreshHistograms() {
    const fs::path script = AppPaths::ResourceFolder().parent_path() / "tools" / "gen_histograms.py";
    // A data folder without the tools beside it has nothing to refresh, which counts as success.
    if (!FileSystem::IsFile(script)) return 0;
    return std::system(("python3 '" + script.string() + "'").c_str()) == 0 ? 0 : 1;
}

// A contact sheet: per level a row of its building view and its run at the given second, each frame
// halved, so a world's levels can be looked over in one picture.
int Sheet(const fs::path& out, double at, const std::vector<fs::path>& files) {
    constexpr int kWidth = 960, kHeight = 540, kTileW = kWidth / 2, kTileH = kHeight / 2;
    std::vector<std::array<std::vector<Color32>, 2>> rows;
    RenderSystem renderer(RenderConfig{RenderMode::Headless, kWidth, kHeight});
    InputSystem::Instance().SetScreenSize(kWidth, kHeight);
    const fs::path work = fs::temp_directory_path() / ("vuzazev-levels-sheet-" + std::to_string(::getpid()));
    for (const fs::path& file : files) {
        std::optional<WorldDescription> world = ReadWorld(file);
        if (!world) return 1;
        for (const LevelDescription& level : world->levels) {
            std::array<std::vector<Color32>, 2> row;
            auto grab = [&](int column) {
                std::vector<Color32> pixels = renderer.ReadScreenPixels();
                // A frame of another size would be indexed wrongly below, so it is dropped and the
                // tile stays empty.
                if (pixels.size() != static_cast<size_t>(kWidth * kHeight)) return;
                std::vector<Color32> tile(static_cast<size_t>(kTileW * kTileH));
                // Halving takes every second pixel of every second row, without averaging. Tile
                // pixel x 3, y 2 comes from screen pixel x 6, y 4, which is index 4 * 960 + 6 =
                // 3846.
                for (int y = 0; y < kTileH; ++y)
                    for (int x = 0; x < kTileW; ++x)
                        tile[static_cast<size_t>(y * kTileW + x)] = pixels[static_cast<size_t>(2 * y * kWidth + 2 * x)];
                row[static_cast<size_t>(column)] = std::move(tile);
            };
            bool shotRun = false;
            // Calls with a negative time supply the building view, each replacing the one before.
            // The run's frame is taken once, at the first call that reaches the wanted second; the
            // extra second passed here leaves room for that call. If it never comes, the second
            // tile stays empty.
            LevelTrial::Run(level.name, StoredSolution(level.name), work / level.name, at + 1.0, [&](double t) {
                if (t < 0.0) {
                    grab(0);
                } else if (!shotRun && t >= at) {
                    grab(1);
                    shotRun = true;
                }
            });
            rows.push_back(std::move(row));
        }
    }
    std::error_code ignored;
    fs::remove_all(work, ignored);
    // Without a row the image would have no height.
    if (rows.empty()) return 1;
    const int sheetW = 2 * kTileW, sheetH = static_cast<int>(rows.size()) * kTileH;
    // The grey fill is what shows where a tile is empty.
    std::vector<Color32> sheet(static_cast<size_t>(sheetW * sheetH), Color32{40, 40, 40, 255});
    for (size_t r = 0; r < rows.size(); ++r)
        for (int column = 0; column < 2; ++column) {
            const std::vector<Color32>& tile = rows[r][static_cast<size_t>(column)];
            if (tile.empty()) continue;
            // Pixel rows run bottom-up: the first level's row goes on top.
            const int y0 = static_cast<int>(rows.size() - 1 - r) * kTileH;
            for (int y = 0; y < kTileH; ++y)
                for (int x = 0; x < kTileW; ++x)
                    sheet[static_cast<size_t>((y0 + y) * sheetW + column * kTileW + x)] =
                        tile[static_cast<size_t>(y * kTileW + x)];
        }
    Texture2D image(sheetW, sheetH, TextureFormat::RGB24);
    image.SetPixels32(sheet);
    std::vector<uint8_t> png = image.EncodeToPNG();
    if (png.empty() || !FileSystem::WriteFileAtomic(out, std::span<const uint8_t>(png))) {
        std::fprintf(stderr, "cannot write %s\n", out.string().c_str());
        return 1;
    }
    std::printf("wrote %s (%zu levels)\n", out.string().c_str(), rows.size());
    return 0;
}

}  // namespace

// Names whose file is not there are skipped, so the list can be shorter than the four worlds, or
// empty.
std::vector<fs::path> LevelTool::DefaultWorldFiles() {
    const fs::path folder = AppPaths::ResourceFolder().parent_path() / "tools" / "levels";
    std::vector<fs::path> files;
    for (const char* world : {"alpine", "desert", "snow", "ancient"})
        if (FileSystem::IsFile(folder / (std::string(world) + ".json"))) files.push_back(folder / (std::string(world) + ".json"));
    return files;
}

float LevelTool::DifficultyScore(const LevelConfig& config, const Records& bridge) {
    // The span is the box the level's anchors stand in: a climb counts like a wider gap.
    float left = 0.0f, right = 0.0f, low = 0.0f, high = 0.0f;
    // The first anchor sets all four sides. Starting from the zeros instead would pull the box to
    // the origin: anchors at x 6 and 16 would span 16 and not 10.
    for (size_t i = 0; i < config.anchors.size(); ++i) {
        const Vector2 p = config.anchors[i].pos;
        left = i == 0 ? p.x : std::min(left, p.x);
        right = i == 0 ? p.x : std::max(right, p.x);
        low = i == 0 ? p.y : std::min(low, p.y);
        high = i == 0 ? p.y : std::max(high, p.y);
    }
    float weight = 0.0f;
    // strtof reads the number the text starts with and ignores what follows; a text that starts
    // with no number adds 0.
    for (const auto& v : config.vehicleEvents)
        weight += v.weightMultiplier * std::strtof(Utilities::GetVehicleWeightStringForVehicleType(v.vehicleType).c_str(), nullptr);
    std::vector<int> materials;
    // Each kind of piece counts once, however many pieces are made of it, and anchors do not
    // count.
    for (const auto& r : bridge)
        if (r.objectType != 0 && std::find(materials.begin(), materials.end(), r.objectType) == materials.end())
            materials.push_back(r.objectType);
    const float events = static_cast<float>(config.vehicleEvents.size() + config.shipEvents.size() +
                                            config.pistonEvents.size() + config.retriggerEvents.size());
    // Piston events are counted here and among the events above, so one adds 3 + 2 = 5 to the
    // score.
    const float mechanics = static_cast<float>(materials.size() + config.checkpoints.size() + config.pistonEvents.size());
    // Budget slack: how far the budget stands above the solution's price.
    int32_t spent = 0;
    // The price is worked out again from the distance between each piece's two anchor records. A
    // piece with an end that has no record adds nothing.
    for (const auto& r : bridge) {
        if (r.objectType == 0) continue;
        const auto* a = FindRecord(bridge, r.anchorAID);
        const auto* b = FindRecord(bridge, r.anchorBID);
        if (a && b)
            spent += WorldBehaviourScript::GetCostFor(
                BaseConnectingPiece::ObjectTypeToBrush(static_cast<BaseGamePiece::ObjectType>(r.objectType)),
                Vector2::Distance(a->origin, b->origin));
    }
    // A budget of 1100 for a bridge of 1000 is a slack of 0.1. With nothing spent the slack is 0,
    // which also avoids a division by zero.
    const float slack = spent > 0 ? static_cast<float>(config.resources.budget) / static_cast<float>(spent) - 1.0f : 0.0f;
    // A tight budget raises the score and a slack of 0.4 or more adds nothing. A level 12 wide and
    // 1 high, with two events, a weight of 4, three mechanics and a slack of 0.1, scores 12 + 1 +
    // 6 + 2 + 6 + 3 = 30.
    return (right - left) + (high - low) + 3.0f * events + 0.5f * weight + 2.0f * mechanics + 10.0f * std::max(0.0f, 0.4f - slack);
}

LevelTool::Proof LevelTool::ProveLevel(const LevelDescription& level, const fs::path& workFolder) {
    Proof proof;
    proof.level = level.name;
    const fs::path stored = AppPaths::ResourceFolder() / "Solutions" / (level.name + "_solution.txt");
    // The file is looked for first, so a missing file and one without records both end in the same
    // problem below.
    const Records solution = FileSystem::IsFile(stored) ? StoredSolution(level.name) : Records{};
    if (solution.empty()) {
        proof.problem = "no stored solution";
        return proof;
    }
    for (const auto& r : solution) proof.pieces += r.objectType != 0;
    std::error_code ignored;
    fs::create_directories(workFolder, ignored);
    // The solution's run is the executable's own; the others need no more than 90 s to show they lose.
    std::vector<LevelRunner::Options> runs;
    // Without a time the runner's own default stands. The folder's number is the count of runs
    // queued so far, so each run of the level gets its own, emptied of anything an earlier proof
    // left there.
    auto run = [&](const std::string& bridge, std::optional<double> seconds) {
        LevelRunner::Options o;
        o.level = level.name;
        o.bridge = bridge;
        if (seconds) o.runSeconds = *seconds;
        o.dataDir = (workFolder / (level.name + "-" + std::to_string(runs.size()))).string();
        fs::remove_all(o.dataDir, ignored);
        runs.push_back(std::move(o));
    };
    // The order of these calls matters, because the results are read by index: 0 is the stored
    // solution, 1 the level with no bridge, and those from 2 on are the halves.
    run(stored.string(), std::nullopt);
    run("", kLosingSeconds);
    for (unsigned seed : kHalfSeeds) {
        const fs::path half = workFolder / (level.name + "-half-" + std::to_string(seed) + ".txt");
        FileSystem::WriteFileAtomic(half, LevelGenerator::SolutionText(HalfOf(solution, seed)));
        run(half.string(), kLosingSeconds);
    }
    const std::vector<LevelRunner::Result> results = TrialPool(TrialPool::WorkersFromEnvironment()).RunAll(runs);

    // Scored on the shipped file, whose budget the generator set.
    std::optional<std::string> text = LevelLoader::ReadLevelText(level.name);
    // If the level file is missing or cannot be read as a configuration, the score falls back on
    // the description's configuration.
    std::optional<LevelConfig> shipped = text ? LevelConfig::LoadLevelConfigFromJSON(*text) : std::nullopt;
    proof.score = DifficultyScore(shipped ? *shipped : level.config, solution);
    if (results[0].verdict) proof.solution = *results[0].verdict;
    const RunVerdict& v = proof.solution;
    // Only the first test that fails is reported, from the most basic down: a verdict, a win,
    // completion state 3, then the stress.
    if (!results[0].verdict) proof.problem = "the solution's run gave no verdict";
    else if (v.result != "won") proof.problem = "the solution does not win";
    else if (v.completionState != 3) proof.problem = "the solution wins only at state " + std::to_string(v.completionState);
    else if (v.highestStressPercent > kMaxSolutionStress) proof.problem = "the solution's stress is above 90 %";
    const auto won = [](const LevelRunner::Result& r) { return r.verdict && r.verdict->result == "won"; };
    proof.emptyWon = won(results[1]);
    // Kept apart from emptyWon, because a run that did not win has not necessarily failed: it may
    // have timed out or given no verdict.
    proof.emptyFailed = results[1].verdict && results[1].verdict->result == "failed";
    if (proof.emptyWon && proof.problem.empty()) proof.problem = "the level is won with no bridge";
    // One winning half is enough. The flags are set whatever came before, while the problem text
    // keeps the first fault found.
    proof.halfWon = std::any_of(results.begin() + 2, results.end(), won);
    if (proof.halfWon && proof.problem.empty()) proof.problem = "half the solution wins";
    return proof;
}

// Returns 2 for arguments it cannot use, 1 when the work itself fails, and 0 otherwise.
int LevelTool::Main(int argc, char** argv) {
    std::vector<std::string> args(argv + 1, argv + argc);
    // The level's name must directly follow solve, so an option in its place leads to the usage
    // text.
    const bool known = !args.empty() && (args[0] == "generate" || args[0] == "check" || args[0] == "sheet" ||
                                         (args[0] == "solve" && args.size() > 1 && args[1].rfind("--", 0) != 0));
    if (!known) {
        std::fprintf(stderr, "usage: vuzazev-levels generate [--out DATA_DIR] [WORLD_FILE...]\n"
                             "       vuzazev-levels check [--data DATA_DIR] [WORLD_FILE...]\n"
                             "       vuzazev-levels solve LEVEL [--out DATA_DIR] [--stress PERCENT] [--write] [WORLD_FILE...]\n"
                             "       vuzazev-levels sheet --out FILE.png [--data DATA_DIR] [--at SECONDS] [WORLD_FILE...]\n");
        return 2;
    }
    const std::string command = args[0];
    fs::path folder, data;
    double at = 4.0;
    bool writeDescription = false;
    double maxStress = LevelSolver::kMaxStress;
    std::vector<fs::path> files;
    const std::string level = command == "solve" ? args[1] : "";
    for (size_t i = command == "solve" ? 2 : 1; i < args.size(); ++i) {
        // Both options fill the same folder, and the last one given counts. Only for sheet do they
        // differ: there --out names the picture and --data the resource folder.
        if ((args[i] == "--out" || args[i] == "--data") && i + 1 < args.size()) {
            (command == "sheet" && args[i] == "--data" ? data : folder) = args[i + 1];
            ++i;
        } else if (command == "solve" && args[i] == "--write") {
            writeDescription = true;
        } else if (command == "solve" && args[i] == "--stress" && i + 1 < args.size()) {
            char* end = nullptr;
            maxStress = std::strtod(args[++i].c_str(), &end);
            // The whole text must be a number, so 80 passes while 80x, 0 and 95 are refused.
            // Writing the range as a negated condition also refuses NaN, for which both
            // comparisons are false.
            if (end == args[i].c_str() || *end != '\0' || !(maxStress > 0.0 && maxStress <= LevelSolver::kMaxStress)) {
                std::fprintf(stderr, "solve: --stress takes a percentage above 0 and at most 90\n");
                return 2;
            }
        } else if (args[i] == "--at" && i + 1 < args.size()) {
            at = std::atof(args[++i].c_str());
        } else {
            // Whatever no branch above takes is a world file, including an option that lacks its
            // value.
            files.emplace_back(args[i]);
        }
    }
    // Looked up before the resource root may be changed below, so the default descriptions are
    // those beside the folder in force at the start.
    if (files.empty()) files = DefaultWorldFiles();
    // The game's own log lines of a hundred runs would drown the report.
    Log::SetConsoleEnabled(std::getenv("VZ_LEVELS_LOG") != nullptr);
    LevelGenerator::LoadEnglishTerms();
    if (command == "generate") {
        // Without --out the levels go into the game's own resources. Only then, and only after
        // success, are the histograms made again; a write to another folder leaves them alone.
        const bool intoData = folder.empty();
        const int code = Generate(intoData ? AppPaths::ResourceFolder() : folder, files);
        return code == 0 && intoData ? RefreshHistograms() : code;
    }
    if (command == "solve") {
        const bool intoData = folder.empty();
        const int code = Solve(level, intoData ? AppPaths::ResourceFolder() : folder, maxStress, writeDescription, files);
        return code == 0 && intoData ? RefreshHistograms() : code;
    }
    if (command == "sheet") {
        if (folder.empty()) {
            std::fprintf(stderr, "sheet: --out FILE.png is needed\n");
            return 2;
        }
        if (!data.empty()) AppPaths::SetResourceRoot(data);
        return Sheet(folder, at, files);
    }
    // Must come before the check, which finds the stored solutions through the resource folder.
    if (!folder.empty()) AppPaths::SetResourceRoot(folder);
    return Check(files);
}

}  // namespace vz::game
