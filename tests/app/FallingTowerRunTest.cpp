/*
 * Proves that the steel in a stored bridge is there because of the falling column, by playing
 * three headless runs that differ only in the truss material and in whether the column exists. The
 * plan comes from the level description and the config from the shipped level file. Each case
 * edits a copy of the plan, writes it as a bridge file and queues a run. The pool plays the queue,
 * and results are matched to cases by index, so both lists must keep the same order.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "app/lib/LevelDescription.h"
#include "app/lib/LevelGenerator.h"
#include "app/lib/LevelTool.h"
#include "app/lib/TrialPool.h"
#include "AppRun.h"
#include "engine/storage/FileSystem.h"
#include "levels/LevelLoader.h"
#include "support/EngineFixture.h"
#include "support/TempDir.h"

namespace vz::game {
namespace {

namespace fs = std::filesystem;
using Brush = WorldBehaviourScript::BrushType;

constexpr const char* kLevel = "PendulumDrop2SimpleBridge";

// The column that topples onto the bridge is the puzzle: the wooden truss above that carries the car
// over the open gap gives way when the column strikes its far corner; steel there holds it.
class FallingTower : public vz::testing::EngineTest {};

TEST_F(FallingTower, TheTrussMustBeSteelWhereTheColumnStrikes) {
    NoDisplay noDisplay;
    std::string error;
    auto world = LevelDescriptionReader::ReadFile(fs::path(VZ_SOURCE_DIR) / "tools" / "levels" / "ancient.json", error);
    ASSERT_TRUE(world) << error;
    const LevelDescription* level = nullptr;
    for (const LevelDescription& l : world->levels)
        if (l.name == kLevel) level = &l;
    ASSERT_NE(level, nullptr);
    const auto text = LevelLoader::ReadLevelText(kLevel);
    ASSERT_TRUE(text);
    const auto shipped = LevelConfig::LoadLevelConfigFromJSON(*text);
    ASSERT_TRUE(shipped);
    // The column is later removed by clearing the whole list, so the level must hold exactly this
    // one shape; a second one would vanish with it.
    ASSERT_EQ(shipped->customShapes.size(), 1u);
    EXPECT_TRUE(shipped->customShapes[0].isDynamic);
    LevelConfig withoutColumn = *shipped;
    withoutColumn.customShapes.clear();

    struct Case {
        const char* what;
        std::function<void(BridgePlan&)> change;
        bool column;
        bool wins;
    };
    // Only the material changes, not the anchors or the pieces' ends, so a different result cannot
    // come from the geometry.
    const auto allWood = [](BridgePlan& p) {
        for (BridgePlan::Piece& piece : p.pieces)
            if (piece.brush == Brush::BrushSegmentStrong) piece.brush = Brush::BrushSegment;
    };
    // The third row is the control: the wooden truss wins without the column, so its loss in the
    // second row is not plain weakness under the car.
    const std::vector<Case> cases{
        {"the stored truss above, steel at the far corner", [](BridgePlan&) {}, true, true},
        {"the same truss all of wood", allWood, true, false},
        {"the truss all of wood with the column gone", allWood, false, true},
    };

    vz::testing::TempDir work;
    const fs::path levelWithoutColumn = work.path() / "NoColumn.json";
    ASSERT_TRUE(FileSystem::WriteFileAtomic(levelWithoutColumn, withoutColumn.GETJsonRepresentation()));
    std::vector<LevelRunner::Options> runs;
    for (const Case& c : cases) {
        // The change edits in place, so it gets a copy; otherwise the wood of one case would carry
        // over into the next.
        BridgePlan plan = level->solution;
        c.change(plan);
        const LevelConfig& config = c.column ? *shipped : withoutColumn;
        const fs::path bridge = work.path() / ("bridge-" + std::to_string(runs.size()) + ".txt");
        ASSERT_TRUE(FileSystem::WriteFileAtomic(
            bridge, LevelGenerator::SolutionText(LevelGenerator::MakeSolutionRecords(config, plan))));
        LevelRunner::Options o;
        // The option takes a catalogue name or a file path, which lets the edited level run
        // without being in the catalogue.
        o.level = c.column ? kLevel : levelWithoutColumn.string();
        o.bridge = bridge.string();
        o.runSeconds = 40.0;
        // A data folder per run keeps runs in the pool from sharing saved progress.
        o.dataDir = (work.path() / ("run-" + std::to_string(runs.size()))).string();
        runs.push_back(o);
    }
    const std::vector<LevelRunner::Result> results = TrialPool(TrialPool::WorkersFromEnvironment()).RunAll(runs);
    ASSERT_EQ(results.size(), cases.size());
    for (size_t i = 0; i < cases.size(); ++i) {
        ASSERT_TRUE(results[i].verdict) << cases[i].what;
        EXPECT_EQ(results[i].verdict->result == "won", cases[i].wins) << cases[i].what << ": " << results[i].json;
    }
}

}  // namespace
}  // namespace vz::game
