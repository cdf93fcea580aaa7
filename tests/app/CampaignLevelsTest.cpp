/*
 * Proves the campaign's levels by running them. Level descriptions are read from the world files,
 * matched with the generated level and its stored solution, and then handed to LevelTool or
 * LevelRunner, whose verdicts are checked. Lift levels are run a second time with their pistons
 * held still, to show that the movement is needed. The last test loads two solutions through the
 * game itself and compares the resulting bridge with the stored records, which ties the proofs to
 * what a player gets.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <map>
#include <string>
#include <vector>

#include "app/lib/LevelDescription.h"
#include "app/lib/LevelGenerator.h"
#include "app/lib/LevelRunner.h"
#include "app/lib/LevelTool.h"
#include "app/lib/TrialPool.h"
#include "engine/storage/FileSystem.h"
#include "levels/LevelLoader.h"
#include "levels/LevelManager.h"
#include "progress/UserProgressManager.h"
#include "support/EngineFixture.h"
#include "support/TempDir.h"

namespace vz::game {
namespace {

namespace fs = std::filesystem;
using Records = std::vector<LevelTrial::ObjectSaveParameters>;

// Pieces of each material in a bridge, by object type.
std::map<int, int> PiecesByType(const Records& bridge) {
    // Type 0 records are anchors, not material, and are left out of the counts.
    std::map<int, int> counts;
    for (const auto& r : bridge)
        if (r.objectType != 0) ++counts[r.objectType];
    return counts;
}

// A type without a case counts as 0 offered, so a solution that uses one fails the material check
// instead of passing unnoticed.
int Offered(const LevelConfig::Resources& r, int objectType) {
    switch (objectType) {
        case 1: return r.numRoads;
        case 2: return r.numSegments;
        case 3: return r.numSegmentsStrong;
        case 4: return r.numPistons;
        case 5: return r.numRopes;
        case 8: return r.numCablesStrong;
        default: return 0;
    }
}

// Every shipped level of one world, played as the game plays it: the stored solution wins under
// budget with nothing broken and a stress margin; no bridge falls and fails; no half of the
// solution wins. The level files keep the campaign's rules and the levels grow harder.
class CampaignWorld : public vz::testing::EngineTest, public ::testing::WithParamInterface<const char*> {};

// Level by level, checks the file's settings, then the stored solution against the resources, then
// the runs themselves. Scores are gathered in file order for the difficulty checks at the end. A
// failed ASSERT ends the whole world, while a failed EXPECT lets the remaining levels run.
TEST_P(CampaignWorld, EveryLevelIsProvenByItsStoredSolution) {
    const fs::path file = fs::path(VZ_SOURCE_DIR) / "tools" / "levels" / (std::string(GetParam()) + ".json");
    // A world without a file is skipped, so its name can stand in the list below before its levels
    // exist.
    if (!FileSystem::IsFile(file)) GTEST_SKIP() << "no levels of this world yet";
    std::string error;
    auto world = LevelDescriptionReader::ReadFile(file, error);
    ASSERT_TRUE(world) << error;
    vz::testing::TempDir work;
    LevelGenerator::LoadEnglishTerms();
    std::vector<float> scores;
    for (const LevelDescription& level : world->levels) {
        SCOPED_TRACE(level.name);
        auto text = LevelLoader::ReadLevelText(level.name);
        ASSERT_TRUE(text) << "no level file";
        auto config = LevelConfig::LoadLevelConfigFromJSON(*text);
        ASSERT_TRUE(config);
        EXPECT_EQ(config->theme, LevelDescriptionReader::ThemeFor(world->category));
        EXPECT_TRUE(config->themeSet);
        EXPECT_TRUE(config->saveFiles.empty());
        EXPECT_EQ(config->description, level.title);
        EXPECT_GT(config->resources.budget, 0);
        const LevelManager::Level* entry = LevelManager::Instance()->GetLevelByName(level.name);
        ASSERT_NE(entry, nullptr);
        // True for names that begin with three digits; the length test comes first so the indexing
        // stays in range. The cast matters because isdigit is undefined for negative char values.
        // Only the other names have their catalogue line compared.
        const bool numbered = level.name.size() >= 3 && std::isdigit(static_cast<unsigned char>(level.name[0])) &&
                              std::isdigit(static_cast<unsigned char>(level.name[1])) &&
                              std::isdigit(static_cast<unsigned char>(level.name[2]));
        if (!numbered) {
            EXPECT_EQ(entry->description, LevelGenerator::CatalogueLine(*config));
        }

        const Records solution =
            UserProgressManager::Instance()->LoadLevelProgressFromResource("Solutions/" + level.name + "_solution");
        // The solution is already a local copy, and the catalogue entry is not used after this
        // reset.
        MainLoop::ResetEngine();
        // Two checks per material: it must be offered at all, and the solution may not use more
        // pieces than the level gives.
        for (const auto& [type, count] : PiecesByType(solution)) {
            EXPECT_GT(Offered(config->resources, type), 0) << "material " << type << " is not offered";
            EXPECT_LE(count, Offered(config->resources, type)) << "material " << type;
        }
        for (const auto& r : solution) {
            // Only free anchors are held to the quarter-unit grid. A coordinate of 3.25 gives 13
            // and passes; 3.3 gives 13.2, which is 0.2 from a whole number and fails.
            if (r.objectType != 0 || r.isKinematic) continue;
            EXPECT_TRUE(std::fabs(r.origin.x * 4 - std::round(r.origin.x * 4)) < 1e-3f &&
                        std::fabs(r.origin.y * 4 - std::round(r.origin.y * 4)) < 1e-3f)
                << "anchor " << r.id << " off the grid";
        }

        // One call yields the verdicts on the full solution, the empty level and the half
        // solution, along with the score used below.
        const game::LevelTool::Proof proof = game::LevelTool::ProveLevel(level, work.path());
        EXPECT_TRUE(proof.problem.empty()) << proof.problem;
        EXPECT_EQ(proof.solution.result, "won");
        EXPECT_EQ(proof.solution.completionState, 3);
        EXPECT_LE(proof.solution.budgetUsed, proof.solution.budget);
        EXPECT_LE(proof.solution.highestStressPercent, 90.0);
        EXPECT_FALSE(proof.emptyWon);
        EXPECT_TRUE(proof.emptyFailed) << "a fall without a bridge fails the run";
        EXPECT_FALSE(proof.halfWon);
        scores.push_back(proof.score);
    }
    // Small dips are allowed: after a score of 10 the next level needs at least 9.
    for (size_t i = 1; i < scores.size(); ++i)
        EXPECT_GE(scores[i], 0.9f * scores[i - 1]) << world->levels[i].name << " is much easier than the level before";
    // The step rule alone would let scores drift downwards, so a world of five or more levels must
    // also end at 1.5 times its first score, such as 15 after 10.
    if (scores.size() >= 5) {
        EXPECT_GE(scores.back(), 1.5f * scores.front());
    }
}

INSTANTIATE_TEST_SUITE_P(Worlds, CampaignWorld, ::testing::Values("alpine", "desert", "snow", "ancient"));

// A lift is the lesson only where the deck must move: every lift level's stored bridge, its
// hydraulic pieces held at their built length, is the plain deck, and it never wins.
class CampaignLifts : public vz::testing::EngineTest {};

// Works in two passes: first every lift level's altered bridge is written and queued, then the
// whole batch is run and judged.
TEST_F(CampaignLifts, EveryLiftLevelIsLostWhenItsDeckStaysPut) {
    vz::testing::TempDir work;
    LevelGenerator::LoadEnglishTerms();
    std::vector<std::string> names;
    std::vector<LevelRunner::Options> runs;
    for (const fs::path& file : LevelTool::DefaultWorldFiles()) {
        std::string error;
        auto world = LevelDescriptionReader::ReadFile(file, error);
        ASSERT_TRUE(world) << error;
        for (const LevelDescription& level : world->levels) {
            if (level.lesson != "lift") continue;
            Records held =
                UserProgressManager::Instance()->LoadLevelProgressFromResource("Solutions/" + level.name + "_solution");
            MainLoop::ResetEngine();
            int pistons = 0;
            for (auto& r : held)
                if (r.objectType == 4) {
                    // Changes only the loaded copy; the stored solution stays as it is.
                    r.rate = 1.0f;
                    ++pistons;
                }
            // Without a piston to hold, the run would repeat the unchanged solution and say
            // nothing about lifting.
            EXPECT_GT(pistons, 0) << level.name << " lifts nothing";
            const fs::path bridge = work.path() / (level.name + "-held.txt");
            ASSERT_TRUE(FileSystem::WriteFileAtomic(bridge, LevelGenerator::SolutionText(held)));
            LevelRunner::Options o;
            o.level = level.name;
            o.bridge = bridge.string();
            o.runSeconds = 90.0;
            // Each run has its own data folder, so runs working side by side do not share files.
            o.dataDir = (work.path() / (level.name + "-run")).string();
            // Runs and names are pushed together, so one index finds both the result and its
            // level.
            runs.push_back(std::move(o));
            names.push_back(level.name);
        }
    }
    // Keeps the test from passing with nothing to check if the lesson name stopped matching.
    ASSERT_GE(names.size(), 4u) << "the campaign's lift levels";
    const std::vector<LevelRunner::Result> results = TrialPool(TrialPool::WorkersFromEnvironment()).RunAll(runs);
    for (size_t i = 0; i < names.size(); ++i) {
        SCOPED_TRACE(names[i]);
        // Stops before a missing verdict is dereferenced; a run without one proves nothing either
        // way.
        ASSERT_TRUE(results[i].verdict);
        EXPECT_NE(results[i].verdict->result, "won");
    }
}

}  // namespace
}  // namespace vz::game

namespace vz::game {
namespace {

// The game's own load of a level's stored solution builds exactly the bridge the proof runs.
TEST(CampaignSolution, LoadingTheSolutionInTheGameBuildsTheBridgeTheProofRuns) {
    vz::testing::TempDir work;
    for (const char* level : {"Easy_003", "Medium_006"}) {
        SCOPED_TRACE(level);
        // The world is used only until Leave is called, so the snapshot has to be taken before
        // that.
        WorldBehaviourScript* world = LevelTrial::EnterLevel(level, work.path() / (std::string(level) + "-game"));
        ASSERT_NE(world, nullptr);
        world->GUILoadSolution();
        // Three frames of a sixtieth of a second pass between the load request and the snapshot.
        for (int i = 0; i < 3; ++i) MainLoop::Instance().Frame(1.0 / 60.0);
        const Records loaded = world->SnapshotBridge();
        const Records stored =
            UserProgressManager::Instance()->LoadLevelProgressFromResource("Solutions/" + std::string(level) + "_solution");
        LevelTrial::Leave();
        ASSERT_FALSE(stored.empty());
        // The records are compared by index, so the sizes must match first and the order of the
        // pieces is part of what is checked.
        ASSERT_EQ(loaded.size(), stored.size());
        for (size_t i = 0; i < stored.size(); ++i) {
            EXPECT_EQ(loaded[i].id, stored[i].id);
            EXPECT_EQ(loaded[i].objectType, stored[i].objectType);
            EXPECT_EQ(loaded[i].anchorAID, stored[i].anchorAID);
            EXPECT_EQ(loaded[i].anchorBID, stored[i].anchorBID);
            EXPECT_EQ(loaded[i].origin, stored[i].origin);
        }
    }
}

}  // namespace
}  // namespace vz::game
