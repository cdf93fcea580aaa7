/*
 * Exercises the level tool from description to winning bridge: reading and refusing descriptions,
 * generating level and solution files, solving, and setting budgets. Tests of refusals start from
 * SmallWorld and change its JSON, while tests of shipped levels look theirs up with
 * FindShippedLevel. RunTool and RunToolCapturing call the tool's Main inside the test process, and
 * LineAfter picks the verdict and the plan out of the printed text. Verdicts that matter are
 * compared with a separate run of the game program. Output goes to temporary folders, and the data
 * folder serves as the reference to compare with.
 */
#include <gtest/gtest.h>

#include <fcntl.h>
#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "app/lib/LevelDescription.h"
#include "app/lib/LevelGenerator.h"
#include "app/lib/LevelSolver.h"
#include "app/lib/LevelTool.h"
#include "app/lib/TrialPool.h"
#include "AppRun.h"
#include "GameProgram.h"
#include "engine/storage/FileSystem.h"
#include "pieces/BaseConnectingPiece.h"
#include "support/EngineFixture.h"
#include "support/TempDir.h"

namespace vz::game {
namespace {

namespace fs = std::filesystem;
using Json = nlohmann::ordered_json;

fs::path DataFolder() { return fs::path(VZ_SOURCE_DIR) / "data"; }

// A small, valid world: one 8 m span with a road deck under a wooden truss.
Json SmallWorld() {
    // Pieces name their ends by one numbering that runs through the level's anchors first and then
    // the plan's. Here 0 and 1 are the banks, 2 to 4 the deck points at 2, 4 and 6 m, and 5 the
    // truss point at (1, 1.5). The deck therefore runs 0, 2, 3, 4, 1, and the wood is piece 4.
    // Tests below change entries by these positions, so adding or reordering any means updating
    // them.
    return Json::parse(R"({"world": "Alpine", "levels": [{
        "name": "Easy_001", "title": "8m Simple Bridge", "lesson": "spans",
        "terrains": [{"terrainType": 0, "index": 0, "pos": [0, 0]}, {"terrainType": 1, "index": 0, "pos": [8, 0]}],
        "anchors": [[0, 0], [8, 0]],
        "vehicleEvents": [{"vehicleType": "Car", "pos": [-6, 0.5], "targetGroup": 1}],
        "targetFlags": [{"pos": [13, 0], "id": 1}],
        "materials": {"road": 99, "wood": 99},
        "solution": {"anchors": [[2, 0], [4, 0], [6, 0], [1, 1.5]],
                     "pieces": [["road", 0, 2], ["road", 2, 3], ["road", 3, 4], ["road", 4, 1], ["wood", 0, 5]]}}]})");
}

// The small world with a tall block on the far bank, leaning over the gap, that falls in a run.
Json WithATower(Json world) {
    // Sets the whole list, so the block is entry 0, which the spoiling cases below rely on. It
    // takes the world by value and leaves the caller's copy alone.
    world["levels"][0]["customShapes"] = Json::parse(
        R"([{"pos": [9, 0], "points": [[0, 0], [0.5, 0], [1.5, 4], [1, 4]], "isDynamic": true, "mass": 30}])");
    return world;
}

// Inside this unnamed namespace the fixture hides the tool class of the same name, which is why
// the tests write game::LevelTool when they mean the tool.
class LevelTool : public vz::testing::EngineTest {};

// The caller's vector is both cache and owner: files are read only while it is empty, and the
// pointer returned points into it. It must outlive the pointer and must not be changed while the
// pointer is in use. Returns null when no world has the name.
const LevelDescription* FindShippedLevel(std::vector<WorldDescription>& worlds, const std::string& name) {
    std::vector<fs::path> files = game::LevelTool::DefaultWorldFiles();
    files.push_back(fs::path(VZ_SOURCE_DIR) / "tools" / "levels" / "tutorial.json");
    if (worlds.empty())
        for (const fs::path& file : files) {
            // A description that cannot be read is skipped and its error dropped, so it shows up
            // later as a level not found.
            std::string error;
            if (auto world = LevelDescriptionReader::ReadFile(file, error)) worlds.push_back(std::move(*world));
        }
    for (const WorldDescription& world : worlds)
        for (const LevelDescription& level : world.levels)
            if (level.name == name) return &level;
    return nullptr;
}


TEST_F(LevelTool, GeneratingTheShippedWorldsAgainGivesTheShippedFilesByteForByte) {
    vz::testing::TempDir out;
    const std::vector<fs::path> files = game::LevelTool::DefaultWorldFiles();
    ASSERT_FALSE(files.empty());
    // Counts the files compared, because worlds without levels would otherwise pass without a
    // single comparison.
    size_t compared = 0;
    for (const fs::path& file : files) {
        std::string error;
        auto world = LevelDescriptionReader::ReadFile(file, error);
        ASSERT_TRUE(world) << error;
        ASSERT_TRUE(LevelGenerator::WriteWorld(*world, out.path(), error)) << error;
        for (const LevelDescription& level : world->levels) {
            for (const fs::path& rel : {fs::path("levels") / (level.name + ".json"),
                                       fs::path("Solutions") / (level.name + "_solution.txt")}) {
                auto made = FileSystem::ReadFile(out.path() / rel, 1u << 22);
                auto shipped = FileSystem::ReadFile(DataFolder() / rel, 1u << 22);
                // Both files must exist before either is dereferenced; a level added to a
                // description but never generated stops here.
                ASSERT_TRUE(made && shipped) << rel;
                EXPECT_EQ(*made, *shipped) << rel << " differs: run vuzazev-levels generate";
                ++compared;
            }
        }
    }
    EXPECT_GT(compared, 0u);
}

// The tool's proof is the executable's own run: the same verdict, byte for byte, as the game program
// started on its own with the stored solution (one event and two, one vehicle and two).
TEST_F(LevelTool, TheProofsVerdictIsTheGameProgramsVerdictByteForByte) {
    NoDisplay noDisplay;
    std::vector<WorldDescription> worlds;
    vz::testing::TempDir work;
    // The game run and its verdict file are named after the level, so the second level does not
    // meet what the first one left behind.
    for (const char* name : {"Easy_001", "DoubleDangle"}) {
        SCOPED_TRACE(name);
        const LevelDescription* level = FindShippedLevel(worlds, name);
        ASSERT_NE(level, nullptr);
        const game::LevelTool::Proof proof = game::LevelTool::ProveLevel(*level, work.path() / "tool");
        EXPECT_TRUE(proof.problem.empty()) << proof.problem;
        const fs::path verdict = work.path() / (std::string(name) + "-verdict.json");
        const fs::path solution = DataFolder() / "Solutions" / (std::string(name) + "_solution.txt");
        EXPECT_EQ(vz::testing::RunGameProgram({"--headless", "--data-dir", (work.path() / name).string(), "--level", name, "--bridge",
                                  solution.string(), "--verdict", verdict.string()}),
                  0);
        const auto text = FileSystem::ReadFile(verdict, 1 << 20);
        ASSERT_TRUE(text);
        // The file holds the verdict line with a closing newline, which ToJson leaves out.
        EXPECT_EQ(proof.solution.ToJson() + "\n", *text);
    }
}

// The tool's own command line, as its main() runs it.
int RunTool(std::vector<std::string> args) {
    // Main expects the program's name first, as a shell would pass it. The insertion has to come
    // before the pointers are taken, since it moves the strings and may reallocate them.
    args.insert(args.begin(), "vuzazev-levels");
    std::vector<char*> argv;
    for (std::string& a : args) argv.push_back(a.data());
    return game::LevelTool::Main(static_cast<int>(argv.size()), argv.data());
}

// The tool's own command line with its standard output caught.
int RunToolCapturing(std::vector<std::string> args, const fs::path& file, std::string& output) {
    // Text still in the stdio buffer would be written to whatever descriptor 1 points at by then,
    // so it is flushed before the switch to keep earlier output out of the captured file.
    std::fflush(stdout);
    // Keeps a second descriptor for the real standard output, the only way back once descriptor 1
    // is pointed at the file.
    const int saved = ::dup(STDOUT_FILENO);
    const int into = ::open(file.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
    ::dup2(into, STDOUT_FILENO);
    const int code = RunTool(std::move(args));
    // The tool's last output may still be buffered; it must be flushed while descriptor 1 is the
    // file, or it would go to the restored output and be lost to the test.
    std::fflush(stdout);
    ::dup2(saved, STDOUT_FILENO);
    ::close(saved);
    ::close(into);
    // A file that cannot be read gives empty text, so the caller's search for a line fails instead
    // of this helper.
    output = FileSystem::ReadFile(file, 1 << 20).value_or("");
    return code;
}

// The line of the output that starts with the word, without it.
std::string LineAfter(const std::string& output, const std::string& word) {
    // The word must follow a newline and be followed by a space, so it is not found inside other
    // text, nor on the very first line of the output.
    const size_t at = output.find("\n" + word + " ");
    if (at == std::string::npos) return {};
    // The 2 skips the newline and the space. In "a\nverdict {}" the match is at 1 and the word has
    // 7 letters, so the text starts at 10. Without a closing newline the length becomes huge and
    // substr stops at the end of the output.
    const size_t start = at + word.size() + 2;
    return output.substr(start, output.find('\n', start) - start);
}

// A plain 10 m span: the bridge found wins as the game program plays it, with the verdict the solve
// reported, costs no more than the author's plan, and is written as generate writes a level (the
// budget from its price); the plan printed for the description is that bridge.
TEST_F(LevelTool, SolvingAPlainSpanFindsAWinningBridgeNoDearerThanTheAuthorsPlan) {
    NoDisplay noDisplay;
    std::vector<WorldDescription> worlds;
    const LevelDescription* level = FindShippedLevel(worlds, "Easy_002");
    ASSERT_NE(level, nullptr);
    vz::testing::TempDir work;
    const fs::path out = work.path() / "out";
    std::string output;
    ASSERT_EQ(RunToolCapturing({"solve", "Easy_002", "--out", out.string()}, work.path() / "output.txt", output), 0)
        << output;

    const fs::path solution = out / "Solutions" / "Easy_002_solution.txt";
    const fs::path verdictFile = work.path() / "verdict.json";
    // Plays the written solution in a process of its own with a fresh data folder, so the win does
    // not depend on state left by the solve in this process.
    EXPECT_EQ(vz::testing::RunGameProgram({"--headless", "--data-dir", (work.path() / "game").string(), "--level",
                                           "Easy_002", "--bridge", solution.string(), "--verdict", verdictFile.string()}),
              0);
    const auto text = FileSystem::ReadFile(verdictFile, 1 << 20);
    ASSERT_TRUE(text);
    // LineAfter cuts the line before its newline, while the verdict file keeps it, so it is put
    // back for the comparison.
    EXPECT_EQ(LineAfter(output, "verdict") + "\n", *text);
    const auto verdict = RunVerdict::FromJson(LineAfter(output, "verdict"));
    ASSERT_TRUE(verdict);
    EXPECT_TRUE(LevelSolver::Keeps(*verdict));
    // The author's plan is priced with the level's own config, so both costs rest on the same
    // prices.
    EXPECT_LE(verdict->budgetUsed, LevelGenerator::PlanCost(level->config, level->solution));

    // Written from the printed plan, the description gives the same files.
    Json description;
    // Searches the raw JSON rather than the parsed level, so that the description can be given a
    // new solution and otherwise stay as the author wrote it.
    for (const fs::path& file : game::LevelTool::DefaultWorldFiles()) {
        const Json world = Json::parse(FileSystem::ReadFile(file, 1u << 22).value_or("{}"));
        for (const Json& l : world.value("levels", Json::array()))
            if (l.value("name", "") == "Easy_002") description = l;
    }
    description["solution"] = Json::parse(LineAfter(output, "solution"));
    std::string error;
    // The reader takes whole worlds, so the single level is wrapped in one. The world must be the
    // level's own, as a level listed under another world is refused.
    auto solved = LevelDescriptionReader::Read(Json{{"world", "Alpine"}, {"levels", Json::array({description})}}.dump(), error);
    ASSERT_TRUE(solved) << error;
    const LevelDescription& plan = solved->levels[0];
    // The price worked out from the plan must equal what the game charged in the run, or a budget
    // set from the price would not fit the bridge.
    EXPECT_EQ(LevelGenerator::PlanCost(plan.config, plan.solution), verdict->budgetUsed);
    const LevelConfig config = LevelGenerator::MakeLevelConfig(plan);
    // The read gives an optional, so a file that was never written compares unequal and fails the
    // check without being dereferenced.
    EXPECT_EQ(FileSystem::ReadFile(out / "levels" / "Easy_002.json", 1u << 22), config.GETJsonRepresentation());
    EXPECT_EQ(FileSystem::ReadFile(solution, 1u << 22),
              LevelGenerator::SolutionText(LevelGenerator::MakeSolutionRecords(config, plan.solution)));
}

// An author's stress limit holds the solve's bridge to it (Easy_003's cheapest at 90 % runs near 90 %),
// and with --write the plan goes into the level's description, the rest of the file byte for byte as it
// was, so that generate from the description rebuilds what the solve wrote.
TEST_F(LevelTool, ASolveWithAStressLimitWritesItsPlanIntoTheDescription) {
    NoDisplay noDisplay;
    vz::testing::TempDir work;
    const fs::path shipped = fs::path(VZ_SOURCE_DIR) / "tools" / "levels" / "alpine.json";
    Json world = Json::parse(FileSystem::ReadFile(shipped, 1u << 22).value_or("{}"));
    Json levels = Json::array();
    // Two levels are kept on purpose: one to solve, and one beside it that must come through the
    // rewrite untouched.
    for (const Json& l : world["levels"])
        if (l["name"] == "Easy_001" || l["name"] == "Easy_003") levels.push_back(l);
    ASSERT_EQ(levels.size(), 2u);
    world["levels"] = levels;
    const fs::path description = work.path() / "alpine.json";
    // The indent of one space and the closing newline are the layout the rewrite has to reproduce.
    // Key order survives because Json is the ordered type.
    ASSERT_TRUE(FileSystem::WriteFileAtomic(description, world.dump(1) + "\n"));

    const fs::path out = work.path() / "out";
    std::string output;
    ASSERT_EQ(RunToolCapturing({"solve", "Easy_003", "--out", out.string(), "--stress", "85", "--write", description.string()},
                               work.path() / "output.txt", output),
              0)
        << output;
    const auto verdict = RunVerdict::FromJson(LineAfter(output, "verdict"));
    ASSERT_TRUE(verdict);
    // The rule is checked with the author's limit passed in; the stress itself is compared again
    // below, so a rule that ignored the limit would still be noticed.
    EXPECT_TRUE(LevelSolver::Keeps(*verdict, 85.0));
    EXPECT_LE(verdict->highestStressPercent, 85.0);

    Json expected = world;
    // The filter keeps the file's order, so entry 1 is Easy_003 as long as it follows Easy_001
    // there. Only its solution is replaced, and any other change to the file makes the comparison
    // below fail.
    expected["levels"][1]["solution"] = Json::parse(LineAfter(output, "solution"));
    EXPECT_EQ(FileSystem::ReadFile(description, 1u << 22), expected.dump(1) + "\n");
    const fs::path again = work.path() / "again";
    // Generates from the rewritten description into a new folder, so the files compared cannot be
    // the ones the solve left in out.
    ASSERT_EQ(RunTool({"generate", "--out", again.string(), description.string()}), 0);
    for (const char* rel : {"levels/Easy_003.json", "Solutions/Easy_003_solution.txt"})
        EXPECT_EQ(FileSystem::ReadFile(again / rel, 1u << 22), FileSystem::ReadFile(out / rel, 1u << 22)) << rel;
}

// The solver's candidates stay within what the level offers and build plain structures: no anchor
// splits, each piece within its material's length, steel only where the level offers it, and a truss
// under the deck bears on the banks' low anchors.
TEST_F(LevelTool, TheSolversCandidatesStayWithinTheLevel) {
    std::vector<WorldDescription> worlds;
    struct Case {
        const char* level;
        bool steel;
    };
    // The flag stands for two things in the checks at the end: whether candidates use steel, and
    // whether a truss below bears on a low anchor. A level with only one of the two would need a
    // second flag.
    for (const Case& c : std::vector<Case>{{"Easy_001", false}, {"Easy_010", true}}) {
        SCOPED_TRACE(c.level);
        const LevelDescription* level = FindShippedLevel(worlds, c.level);
        ASSERT_NE(level, nullptr);
        const std::vector<LevelSolver::Candidate> candidates = LevelSolver::Candidates(*level);
        ASSERT_FALSE(candidates.empty());
        EXPECT_EQ(candidates.front().name, "road deck");
        bool steel = false, lowAnchorUsed = false;
        for (const LevelSolver::Candidate& candidate : candidates) {
            SCOPED_TRACE(candidate.name);
            EXPECT_TRUE(candidate.plan.split.empty());
            std::vector<Vector2> points;
            // Rebuilds the numbering that the pieces use, level anchors first and plan anchors
            // after them; in the other order each index would name the wrong point.
            for (const auto& a : level->config.anchors) points.push_back(a.pos);
            const int fixed = static_cast<int>(points.size());
            points.insert(points.end(), candidate.plan.anchors.begin(), candidate.plan.anchors.end());
            for (const BridgePlan::Piece& p : candidate.plan.pieces) {
                // The small allowance is for float rounding, so a piece of exactly the full length
                // still passes.
                EXPECT_LE(Vector2::Distance(points[size_t(p.a)], points[size_t(p.b)]),
                          BaseConnectingPiece::MaxObjectLengthForBrushType(p.brush) + 1e-4f);
                EXPECT_GT(LevelDescriptionReader::OfferedCount(level->config.resources, p.brush), 0);
                steel = steel || p.brush == WorldBehaviourScript::BrushType::BrushSegmentStrong;
                // Only level anchors count, hence the test against fixed; a plan's own point may
                // hang below the deck without being on a bank.
                const auto low = [&](int i) { return i < fixed && points[size_t(i)].y < -0.5f; };
                // Searching backwards from position 0 can match only at the start, so this is a
                // test for the name's prefix.
                if (candidate.name.rfind("truss below", 0) == 0) lowAnchorUsed = lowAnchorUsed || low(p.a) || low(p.b);
            }
        }
        // The flags gather over all candidates: a level without steel must show none in any of
        // them, and one with steel needs it in at least one.
        EXPECT_EQ(steel, c.steel);
        EXPECT_EQ(lowAnchorUsed, c.steel);
        for (const LevelSolver::Candidate& candidate : candidates)
            EXPECT_NE(candidate.name.rfind("ramp", 0), 0u) << candidate.name << ": no ramp's top in a plain span";
    }
}

// A jump: the ramp candidate runs the road up to the rock's anchor and leaves the gap beyond it open,
// and the vehicle's jump off it wins.
TEST_F(LevelTool, AJumpIsSolvedByARampThatLeavesTheGapOpen) {
    NoDisplay noDisplay;
    std::vector<WorldDescription> worlds;
    const LevelDescription* level = FindShippedLevel(worlds, "Tutorial_07");
    ASSERT_NE(level, nullptr);
    const std::vector<LevelSolver::Candidate> candidates = LevelSolver::Candidates(*level);
    const auto ramp = std::find_if(candidates.begin(), candidates.end(),
                                   [](const LevelSolver::Candidate& c) { return c.name == "ramp, road"; });
    // Checked before the iterator is used, since a renamed candidate would leave it at the end.
    ASSERT_NE(ramp, candidates.end());
    // Level anchors: 0 the take-off bank, 1 the landing bank, 2 the rock's top.
    for (const BridgePlan::Piece& p : ramp->plan.pieces) {
        // A piece ending at anchor 1 would reach the landing bank and close the gap that the
        // vehicle is meant to jump.
        EXPECT_NE(p.a, 1);
        EXPECT_NE(p.b, 1);
    }
    vz::testing::TempDir work;
    const LevelSolver::Outcome outcome = LevelSolver::Solve(*level, work.path(), TrialPool(TrialPool::WorkersFromEnvironment()));
    ASSERT_TRUE(outcome.won);
    // The solver's answer is checked as well, because it need not come from the candidate picked
    // out above.
    for (const BridgePlan::Piece& p : outcome.plan.pieces) {
        EXPECT_NE(p.a, 1);
        EXPECT_NE(p.b, 1);
    }
}

// An author's plan dearer than the cheapest candidate that wins may still prune to the cheaper bridge:
// over Tall Bridge's boats a steel truss above (the author's plan here) sheds more than the wooden
// trusses above and below, the cheapest winner at the start, and the solve keeps what it sheds to.
TEST_F(LevelTool, AnAuthorsPlanThatPrunesFurtherThanTheCheapestCandidateIsTheSolution) {
    NoDisplay noDisplay;
    std::vector<WorldDescription> worlds;
    const LevelDescription* shipped = FindShippedLevel(worlds, "Tall4SymmetricV2");
    ASSERT_NE(shipped, nullptr);
    // A copy, because the solution is replaced below while the shipped description stays const.
    LevelDescription level = *shipped;
    const std::vector<LevelSolver::Candidate> candidates = LevelSolver::Candidates(level);
    const auto steel = std::find_if(candidates.begin(), candidates.end(),
                                    [](const LevelSolver::Candidate& c) { return c.name == "truss above, steel, 1.75 m"; });
    ASSERT_NE(steel, candidates.end());
    // The solver starts from the author's plan as well as from its candidates, so putting the
    // steel truss here gives the dearer start that the test needs.
    level.solution = steel->plan;

    vz::testing::TempDir work;
    const LevelSolver::Outcome outcome = LevelSolver::Solve(level, work.path(), TrialPool(TrialPool::WorkersFromEnvironment()), 85.0);
    ASSERT_TRUE(outcome.won);
    // Zero means no winner seen yet, so the first winning candidate is taken whatever it costs and
    // later ones only if cheaper.
    int32_t cheapestWinner = 0;
    for (const LevelSolver::Outcome::Tried& tried : outcome.candidates)
        if (tried.how == "won" && (cheapestWinner == 0 || tried.cost < cheapestWinner)) cheapestWinner = tried.cost;
    // Holds up the premise: if the steel truss were already the cheapest start, the checks below
    // would say nothing about pruning.
    EXPECT_LT(cheapestWinner, LevelGenerator::PlanCost(level.config, level.solution)) << "the author's plan is not the dearer start";
    EXPECT_EQ(outcome.from, "the author's plan");
    // The start cost more than this winner, so a result below it can only come from pieces shed or
    // made cheaper during the solve.
    EXPECT_LT(outcome.cost, cheapestWinner);
    EXPECT_TRUE(LevelSolver::Keeps(outcome.verdict, 85.0));
    EXPECT_EQ(outcome.verdict.budgetUsed, outcome.cost);
}

// The plan a solve prints reads back, through the description reader, as the same plan: splits of
// level and plan anchors, halves and rates included.
TEST_F(LevelTool, ThePrintedPlanReadsBackAsTheSamePlan) {
    Json world = SmallWorld();
    world["levels"][0]["materials"]["hydraulic"] = 99;
    // The base plan has no piston, and the rate needs one to be tested on. This one joins anchor 3
    // at (4, 0) to anchor 5 at (1, 1.5).
    world["levels"][0]["solution"]["pieces"].push_back(Json::array({"hydraulic", 3, 5}));
    std::string error;
    auto read = LevelDescriptionReader::Read(world.dump(), error);
    ASSERT_TRUE(read) << error;
    BridgePlan plan = read->levels[0].solution;
    // With two level anchors, index 3 is the plan's own second anchor. The two kinds are written
    // differently in a description, so both are covered.
    plan.split = {0, 3};  // a level anchor and a plan anchor
    plan.pieces[0].halfA = 1;
    plan.pieces.back().rate = 1.25f;
    plan.pieces.back().halfB = 0;
    // The 2 is the number of level anchors in SmallWorld, which the printer needs to tell them
    // from the plan's own.
    world["levels"][0]["solution"] = Json::parse(LevelSolver::PlanJson(plan, 2));
    auto again = LevelDescriptionReader::Read(world.dump(), error);
    ASSERT_TRUE(again) << error;
    const BridgePlan& back = again->levels[0].solution;
    EXPECT_EQ(back.anchors, plan.anchors);
    // Sorted first, because the order in which splits are read back carries no meaning; plan.split
    // is already in rising order.
    std::vector<int> split = back.split;
    std::sort(split.begin(), split.end());
    EXPECT_EQ(split, plan.split);
    // Must stop the test on a mismatch, since the loop reads both lists by the same index.
    ASSERT_EQ(back.pieces.size(), plan.pieces.size());
    for (size_t i = 0; i < plan.pieces.size(); ++i) {
        EXPECT_EQ(back.pieces[i].brush, plan.pieces[i].brush) << i;
        EXPECT_EQ(back.pieces[i].a, plan.pieces[i].a) << i;
        EXPECT_EQ(back.pieces[i].b, plan.pieces[i].b) << i;
        EXPECT_EQ(back.pieces[i].halfA, plan.pieces[i].halfA) << i;
        EXPECT_EQ(back.pieces[i].halfB, plan.pieces[i].halfB) << i;
        EXPECT_FLOAT_EQ(back.pieces[i].rate, plan.pieces[i].rate) << i;
    }
}

// Nothing is written for a solve refused (no level, an unknown level, a description refused, a stress
// limit out of range) or one that finds no winning bridge; a level already there keeps its files and
// its description.
TEST_F(LevelTool, ASolveRefusedOrUnwonWritesNothing) {
    NoDisplay noDisplay;
    vz::testing::TempDir work;
    // Easy_002 with a single piece of wood: no truss can be built, and a bare deck falls.
    Json weak = SmallWorld();
    // A reference into weak, so the lines below edit that world in place.
    Json& level = weak["levels"][0];
    // Name and title are changed together because the reader refuses a title that is not the
    // catalogue's. The span, the far anchor and the flag then move 2 m to the right to match.
    level["name"] = "Easy_002";
    level["title"] = "10m Simple Bridge";
    level["terrains"][1]["pos"] = Json::array({10, 0});
    level["anchors"][1] = Json::array({10, 0});
    level["targetFlags"][0]["pos"] = Json::array({15, 0});
    level["materials"]["wood"] = 1;
    // The longer deck needs a fourth point, which moves the truss point to index 6. The plan uses
    // exactly the one piece of wood offered, so the description itself is valid and only the solve
    // fails.
    level["solution"] = Json::parse(R"({"anchors": [[2, 0], [4, 0], [6, 0], [8, 0], [1, 1.5]],
        "pieces": [["road", 0, 2], ["road", 2, 3], ["road", 3, 4], ["road", 4, 5], ["road", 5, 1], ["wood", 0, 6]]})");
    // Copied after weak is complete, so the two differ only in the anchor moved off the grid.
    Json spoilt = weak;
    spoilt["levels"][0]["anchors"][0] = Json::array({0.1, 0});
    const fs::path weakFile = work.path() / "weak.json", spoiltFile = work.path() / "spoilt.json";
    ASSERT_TRUE(FileSystem::WriteFileAtomic(weakFile, weak.dump()));
    ASSERT_TRUE(FileSystem::WriteFileAtomic(spoiltFile, spoilt.dump()));

    struct Case {
        const char* what;
        std::vector<std::string> args;
        int code;
    };
    // Code 2 is for a command line that cannot be accepted, such as a missing name or a bad limit;
    // code 1 is for a proper request that fails. "85%" checks that the whole text must be a
    // number, not just its start.
    const std::vector<Case> cases{
        {"no level named", {"solve"}, 2},
        {"a level no description has", {"solve", "NoSuchLevel"}, 1},
        {"a description refused", {"solve", "Easy_002", spoiltFile.string()}, 1},
        {"no bridge found wins", {"solve", "Easy_002", weakFile.string()}, 1},
        {"no bridge found wins, asked to write the description", {"solve", "Easy_002", "--write", weakFile.string()}, 1},
        {"a stress limit above the shipped rule's", {"solve", "Easy_002", "--stress", "95"}, 2},
        {"a stress limit that is no number", {"solve", "Easy_002", "--stress", "85%"}, 2},
        {"a stress limit of none", {"solve", "Easy_002", "--stress", "0"}, 2},
    };
    for (const Case& c : cases) {
        const fs::path out = work.path() / "out";
        // The shipped files stand in the folder written to; they must stay as they are.
        for (const char* rel : {"levels/Easy_002.json", "Solutions/Easy_002_solution.txt"}) {
            // Copy errors are not reported here; a file that failed to arrive shows in the count
            // of two below.
            std::error_code ignored;
            fs::create_directories((out / rel).parent_path(), ignored);
            fs::copy_file(DataFolder() / rel, out / rel, fs::copy_options::overwrite_existing, ignored);
        }
        std::vector<std::string> args = c.args;
        // The option goes in after the command and the level's name: "solve Easy_002 weak.json"
        // becomes "solve Easy_002 --out DIR weak.json". The bare "solve" has one word, so the
        // minimum keeps the insertion within the list and the level still missing.
        args.insert(args.begin() + std::min<std::ptrdiff_t>(2, static_cast<std::ptrdiff_t>(args.size())), {"--out", out.string()});
        EXPECT_EQ(RunTool(args), c.code) << c.what;
        size_t files = 0;
        // Adds one for each regular file and nothing for folders, so a stray extra file is noticed
        // as well as a missing one.
        for (const auto& entry : fs::recursive_directory_iterator(out)) files += entry.is_regular_file();
        EXPECT_EQ(files, 2u) << c.what;
        for (const char* rel : {"levels/Easy_002.json", "Solutions/Easy_002_solution.txt"})
            EXPECT_EQ(FileSystem::ReadFile(out / rel, 1u << 22), FileSystem::ReadFile(DataFolder() / rel, 1u << 22))
                << c.what << ": " << rel;
        // Checked after each case, though only one names this file for writing, so a stray rewrite
        // by another is caught too.
        EXPECT_EQ(FileSystem::ReadFile(weakFile, 1u << 22), weak.dump()) << c.what << ": the description";
    }
}

TEST_F(LevelTool, BadDescriptionsAreRefusedNamingTheLevelAndTheKey) {
    struct Case {
        const char* what;
        // A plain function pointer is enough because the lambdas capture nothing; they get the
        // level's JSON, not the whole world.
        void (*spoil)(Json&);
        const char* key;
    };
    // Each row breaks one thing in a valid level, so the key reported can only be the one spoilt.
    // Removing wood, for example, is reported at piece 4, the first to use it, and a road from 0
    // to 3 would be 4 m long. Split index 2 is refused because the level's anchors are only 0 and
    // 1.
    const std::vector<Case> cases{
        {"anchor off the grid", [](Json& l) { l["anchors"][1] = Json::array({8.1, 0}); }, "anchors[1]"},
        {"plan anchor off the grid", [](Json& l) { l["solution"]["anchors"][0] = Json::array({2, 0.3}); },
         "solution.anchors[0]"},
        {"unknown vehicle", [](Json& l) { l["vehicleEvents"][0]["vehicleType"] = "Tank"; }, "vehicleEvents[0].vehicleType"},
        {"vehicle without its flag", [](Json& l) { l["targetFlags"][0]["id"] = 2; }, "vehicleEvents[0].targetGroup"},
        {"terrain piece that does not exist", [](Json& l) { l["terrains"][0]["index"] = 7; }, "terrains[0].index"},
        {"rock too narrow to have a piece",
         [](Json& l) { l["terrains"].push_back(Json{{"terrainType", 2}, {"middleWidth", 1}, {"pos", Json::array({4, -1})}}); },
         "terrains[2].middleWidth"},
        {"rock too wide to have a piece",
         [](Json& l) { l["terrains"].push_back(Json{{"terrainType", 2}, {"middleWidth", 18}, {"pos", Json::array({4, -1})}}); },
         "terrains[2].middleWidth"},
        {"material not offered", [](Json& l) { l["materials"].erase("wood"); }, "solution.pieces[4]"},
        {"piece too long", [](Json& l) { l["solution"]["pieces"][0] = Json::array({"road", 0, 3}); }, "solution.pieces[0]"},
        {"count out of range", [](Json& l) { l["materials"]["road"] = 100; }, "materials.road"},
        {"unknown material", [](Json& l) { l["materials"]["gold"] = 1; }, "materials.gold"},
        {"title not the catalogue's", [](Json& l) { l["title"] = "Some Bridge"; }, "title"},
        {"level of another world", [](Json& l) { l["name"] = "Easy_006"; }, "name"},
        {"no solution", [](Json& l) { l.erase("solution"); }, "solution"},
        {"split of an anchor the level does not have", [](Json& l) { l["solution"]["split"] = Json::array({2}); },
         "solution.split"},
        {"custom shapes not a list", [](Json& l) { l["customShapes"] = Json::object(); }, "customShapes"},
        {"custom shape of two points",
         [](Json& l) { l["customShapes"][0]["points"] = Json::parse("[[0, 0], [1, 1]]"); }, "customShapes[0].points"},
        {"custom shape of a line", [](Json& l) { l["customShapes"][0]["points"] = Json::parse("[[0, 0], [1, 1], [2, 2]]"); },
         "customShapes[0].points"},
        {"custom shape point not finite", [](Json& l) { l["customShapes"][0]["points"][1] = Json::array({"a", 0}); },
         "customShapes[0].points[1]"},
        {"falling shape without a mass", [](Json& l) { l["customShapes"][0].erase("mass"); }, "customShapes[0].mass"},
        {"falling shape too heavy", [](Json& l) { l["customShapes"][0]["mass"] = 5000; }, "customShapes[0].mass"},
        {"custom shape flattened", [](Json& l) { l["customShapes"][0]["size"] = Json::array({1, 0}); },
         "customShapes[0].size"},
        {"custom shape without a place", [](Json& l) { l["customShapes"][0].erase("pos"); }, "customShapes[0].pos"},
        {"custom shape falling as a text", [](Json& l) { l["customShapes"][0]["isDynamic"] = "yes"; },
         "customShapes[0].isDynamic"},
        {"custom shape with a key the file has not", [](Json& l) { l["customShapes"][0]["rotation"] = 30; },
         "customShapes[0].rotation"},
    };
    for (const Case& c : cases) {
        // Built anew for each case, so earlier damage does not pile up and change which key is
        // reported first.
        Json world = WithATower(SmallWorld());
        c.spoil(world["levels"][0]);
        std::string error;
        EXPECT_FALSE(LevelDescriptionReader::Read(world.dump(), error)) << c.what;
        // Read after the spoiling, because one case renames the level and the message must carry
        // the new name.
        const std::string level = world["levels"][0]["name"].get<std::string>();
        // Looks for text such as "Easy_001: anchors[1]" anywhere in the message, so the wording
        // around it may change but not the level and key.
        EXPECT_NE(error.find(level + ": " + c.key), std::string::npos) << c.what << ": " << error;
    }
    // The counterpart to the cases: the unspoilt world must be accepted, or the refusals above
    // could all come from the base itself.
    std::string error;
    EXPECT_TRUE(LevelDescriptionReader::Read(WithATower(SmallWorld()).dump(), error)) << error;
}

TEST_F(LevelTool, CustomShapesGoIntoTheLevelFileAsDescribedWithTheFilesDefaults) {
    Json world = WithATower(SmallWorld());
    // Leaves out what the tower gives and gives what the tower leaves out, so between them the two
    // shapes cover the defaults.
    world["levels"][0]["customShapes"].push_back(
        Json::parse(R"({"pos": [4, -2], "size": [2, 0.5], "points": [[0, 0], [1, 0], [0, 1]], "collideWithRoad": false})"));
    std::string error;
    std::optional<WorldDescription> read = LevelDescriptionReader::Read(world.dump(), error);
    ASSERT_TRUE(read) << error;
    const std::vector<LevelConfig::CustomShape>& shapes = read->levels[0].config.customShapes;
    ASSERT_EQ(shapes.size(), 2u);
    // Size and road collision are not in the tower's description, so the scale of 1 by 1 and the
    // final true are defaults. For the slab below, the defaults are not falling and a mass of 0.
    const LevelConfig::CustomShape tower{{9.0f, 0.0f}, {1.0f, 1.0f}, true, 30.0f,
                                         std::vector<Vector2>{{0, 0}, {0.5f, 0}, {1.5f, 4}, {1, 4}}, true};
    const LevelConfig::CustomShape slab{{4.0f, -2.0f}, {2.0f, 0.5f}, false, 0.0f,
                                        std::vector<Vector2>{{0, 0}, {1, 0}, {0, 1}}, false};
    EXPECT_EQ(shapes[0], tower);
    EXPECT_EQ(shapes[1], slab);
    // And the level file the generator writes carries them back.
    std::optional<LevelConfig> back = LevelConfig::LoadLevelConfigFromJSON(read->levels[0].config.GETJsonRepresentation());
    ASSERT_TRUE(back);
    // The first comparison covers the reader; this one covers writing and loading, where a dropped
    // field would come back as its default.
    EXPECT_EQ(back->customShapes, shapes);
}

TEST_F(LevelTool, ARefusedWorldWritesNothing) {
    vz::testing::TempDir out;
    Json world = SmallWorld();
    world["levels"].push_back(world["levels"][0]);
    // The copy gets a valid name and title of its own, so the anchor off the grid is the only
    // reason for the refusal.
    world["levels"][1]["name"] = "Easy_002";
    world["levels"][1]["title"] = "10m Simple Bridge";
    world["levels"][1]["anchors"][0] = Json::array({0.1, 0});
    const fs::path file = out.path() / "alpine.json";
    ASSERT_TRUE(FileSystem::WriteFileAtomic(file, world.dump()));
    const fs::path data = out.path() / "data";
    // Named strings, because argv points into their buffers and they must live until Main returns.
    std::string out_arg = data.string(), file_arg = file.string();
    std::vector<char*> argv{const_cast<char*>("vuzazev-levels"), const_cast<char*>("generate"),
                            const_cast<char*>("--out"), out_arg.data(), file_arg.data()};
    // The valid level comes first, so a tool that wrote each level as it read it would already
    // have created the folder. The whole world has to be checked before anything is written.
    EXPECT_EQ(game::LevelTool::Main(static_cast<int>(argv.size()), argv.data()), 1);
    EXPECT_FALSE(fs::exists(data)) << "the first, valid level must not be written either";
}

TEST_F(LevelTool, BudgetsFollowTheCheapestBridgeWithTheWorldsSlack) {
    // A cost of 5272 with 0.4 slack is 7380.8 and goes up to 7500, while 15000 gives 21000,
    // already a full step, and stays. 19000 with 0.1 is 20900, above 20000, so it rounds by the
    // thousand to 21000.
    struct Case {
        int32_t cost;
        float slack;
        int32_t budget;
    };
    // Up to the next $500, above $20,000 the next $1,000; never 0.
    for (const Case& c : std::vector<Case>{{5272, 0.4f, 7500}, {5000, 0.0f, 5000}, {5001, 0.0f, 5500},
                                           {15000, 0.4f, 21000}, {19000, 0.1f, 21000}, {0, 0.4f, 500}})
        EXPECT_EQ(LevelGenerator::BudgetFor(c.cost, c.slack), c.budget) << c.cost << " at " << c.slack;

    LevelDescription level;
    level.title = "12m Simple Bridge";
    // Slack falls evenly from 0.4 at the first place to 0.1 at the last. Places count from 0, so
    // 14 is the last of 15, and place 7 is halfway: 0.4 - 0.3 * 7 / 14 = 0.25.
    EXPECT_FLOAT_EQ(LevelGenerator::SlackFor(level, 0, 15), 0.4f);
    EXPECT_FLOAT_EQ(LevelGenerator::SlackFor(level, 14, 15), 0.1f);
    EXPECT_NEAR(LevelGenerator::SlackFor(level, 7, 15), 0.25f, 1e-6f);
    // The title overrides the place: by position alone, place 10 would get about 0.19.
    level.title = "Low Budget Bridge";
    EXPECT_FLOAT_EQ(LevelGenerator::SlackFor(level, 10, 15), 0.05f);
    // A slack set on the level itself goes before both the title and the place; the low budget
    // title is still there.
    level.slack = 0.2f;
    EXPECT_FLOAT_EQ(LevelGenerator::SlackFor(level, 10, 15), 0.2f);
}

TEST_F(LevelTool, TheCatalogueLineNamesTheBudgetAndEachKindOfVehicleOnce) {
    // The line is built from the vehicles' display names, such as City Car for Car, so the terms
    // have to be loaded first.
    LevelGenerator::LoadEnglishTerms();
    LevelConfig config;
    config.resources.budget = 10000;
    config.AddVehicleEvent(Static::VehicleType::Car, {}, 0, 1, 1, false, 0, 1, 0, false);
    EXPECT_EQ(LevelGenerator::CatalogueLine(config), "$10,000 - City Car");
    // The second Car is added after the wagon, so the repeat is not next to the first; names keep
    // the order of their first appearance.
    config.AddVehicleEvent(Static::VehicleType::StationWagon, {}, 0, 1, 1, false, 0, 1, 0, false);
    config.AddVehicleEvent(Static::VehicleType::Car, {}, 0, 1, 1, false, 0, 1, 0, false);
    EXPECT_EQ(LevelGenerator::CatalogueLine(config), "$10,000 - City Car & Station Wagon");
    // With three names the earlier ones are parted by a comma and only the last gets the
    // ampersand.
    config.AddVehicleEvent(Static::VehicleType::DumpTruck, {}, 0, 1, 1, false, 0, 1, 0, false);
    config.resources.budget = 200000;
    EXPECT_EQ(LevelGenerator::CatalogueLine(config), "$200,000 - City Car, Station Wagon & Dump Truck");
}

}  // namespace
}  // namespace vz::game
