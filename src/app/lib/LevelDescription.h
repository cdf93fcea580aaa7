#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/math/Vector2.h"
#include "levels/LevelConfig.h"
#include "levels/LevelManager.h"
#include "world/WorldBehaviourScript.h"

namespace vz::game {

// The bridge a level ships with, as its author plans it: new anchors by position, and pieces joining
// two anchors by index into the level's fixed anchors followed by the plan's own.
// A draw bridge's anchors split for a run; each piece then names the half of a split anchor it joins
// (0 or 1, -1 for none), and a hydraulic piece its rate (0 keeps the piece's own).
struct BridgePlan {
    struct Piece {
        WorldBehaviourScript::BrushType brush = WorldBehaviourScript::BrushType::BrushRoad;
        int a = 0;
        int b = 0;
        float rate = 0.0f;
        int halfA = -1;
        int halfB = -1;
    };
    std::vector<Vector2> anchors;
    // The anchors split for a run, by the pieces' numbering (a level's own anchors may split too).
    std::vector<int> split;
    std::vector<Piece> pieces;
};

// One campaign level as its world's description file tells it: the level file content (the budget
// still open), what it teaches and the bridge that proves it.
struct LevelDescription {
    std::string name;
    std::string title;
    std::string lesson;
    std::vector<std::string> tags;
    // The level file without its budget and terrain outlines; ids given to the fixed anchors.
    LevelConfig config;
    // Budget slack over the solution's price; none takes the world's rule.
    std::optional<float> slack;
    BridgePlan solution;
};

struct WorldDescription {
    LevelManager::LevelCategory category = LevelManager::LevelCategory::Alpine;
    std::vector<LevelDescription> levels;
};

// Reads and checks a world's description file. Every refusal names the level and the key; a world
// with any refusal gives none, so nothing of it is written.
class LevelDescriptionReader {
public:
    static std::optional<WorldDescription> ReadFile(const std::filesystem::path& path, std::string& error);
    static std::optional<WorldDescription> Read(std::string_view text, std::string& error);

    // The brush a plan names ("road", "wood", "steel", "hydraulic", "rope", "cable"); none otherwise.
    static std::optional<WorldBehaviourScript::BrushType> BrushForName(std::string_view name);
    // The name a plan gives a brush; empty for a brush no plan builds with.
    static std::string_view NameForBrush(WorldBehaviourScript::BrushType brush);
    // How many pieces of a brush the level offers (99 is no limit); 0 for a brush it has no count of.
    static int32_t OfferedCount(const LevelConfig::Resources& resources, WorldBehaviourScript::BrushType brush);
    // The theme of a world's levels.
    static Static::Theme ThemeFor(LevelManager::LevelCategory category);
    // A vehicle type by its enumeration name ("Car", "StationWagon"); none otherwise.
    static std::optional<Static::VehicleType> VehicleForName(std::string_view name);
};

}  // namespace vz::game
