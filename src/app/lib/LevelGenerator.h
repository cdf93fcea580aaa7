#pragma once

#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

#include "app/lib/LevelDescription.h"
#include "world/WorldBehaviourScript.h"

namespace vz::game {

// Turns a world's description into the files the game ships: the level file of each level (budget
// from its solution's price, terrain outlines from the real terrain pieces) and its stored solution
// (the bridge save JSON of the plan as the world controller records it, in plain Base64). The same
// description always gives the same bytes.
class LevelGenerator {
public:
    using ObjectSaveParameters = WorldBehaviourScript::ObjectSaveParameters;

    // The plan's price: each piece's price truncated on its own, then summed, as the budget counts it.
    static int32_t PlanCost(const LevelConfig& config, const BridgePlan& plan);
    // Slack over the cheapest bridge: 40 % at a world's first level down to 10 % at its last, 5 % for
    // a "Low Budget" title, unless the description gives its own.
    static float SlackFor(const LevelDescription& level, size_t index, size_t count);
    // cost x (1 + slack) rounded up to the next $500 ($1,000 above $20,000); never 0.
    static int32_t BudgetFor(int32_t cost, float slack);

    // The level file record: the description's content with its budget (slack by the level's place
    // in its world) and terrain outlines. Runs the engine (an empty world) to build the terrain.
    static LevelConfig MakeLevelConfig(const LevelDescription& level);
    // The solution's records, built by the world controller in an empty engine: fixed anchors with
    // the level's ids, then the plan's anchors and pieces with ids after them.
    static std::vector<ObjectSaveParameters> MakeSolutionRecords(const LevelConfig& config, const BridgePlan& plan);
    // The stored solution text of a record list: its save JSON in standard Base64.
    static std::string SolutionText(const std::vector<ObjectSaveParameters>& records);

    // The catalogue lines are English: the term files loaded, English chosen.
    static void LoadEnglishTerms();
    // The catalogue's preview line of a level: its budget and the vehicles that cross, each kind once,
    // joined by ", " and a last " & " ("$10,000 - City Car & Station Wagon").
    static std::string CatalogueLine(const LevelConfig& config);

    // Writes levels/<name>.json and Solutions/<name>_solution.txt of every level under dataFolder,
    // atomically. False (with the reason) at the first file that cannot be written.
    static bool WriteWorld(const WorldDescription& world, const std::filesystem::path& dataFolder, std::string& error);
    // The same for one level; the folders must be there.
    static bool WriteLevel(const LevelDescription& level, const std::filesystem::path& dataFolder, std::string& error);
};

}  // namespace vz::game
