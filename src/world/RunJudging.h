#pragma once

#include <cstdint>
#include <vector>

#include "levels/LevelManager.h"

namespace vz::game {

// What a won run earns: the completion state the level-complete panel shows, the states recorded
// for the level, the win count, the preload of the next level and whether the statistics may be
// sent. Pure, so the whole table of level kinds and modifiers is checked without a world.
class RunJudging {
public:
    using CompletionState = LevelManager::CompletionState;
    using LevelCategory = LevelManager::LevelCategory;

    struct Run {
        bool workshopItem = false;
        LevelCategory category = LevelCategory::Alpine;
        bool unlimitedBudget = false;
        bool unlimitedMaterials = false;
        int32_t spent = 0;
        // The level parameters' budget; 0 or less counts every bridge as under budget.
        int32_t budget = 0;
        bool anyJointBroke = false;
    };

    struct Outcome {
        CompletionState shown = CompletionState::Normal;
        // In the order they are stored; the store never lowers a state.
        std::vector<CompletionState> recorded;
        bool increaseWinCount = false;
        bool preloadNextLevel = false;
        bool submitStatistics = false;
        int32_t checkValue = 0;
    };

    static Outcome Judge(const Run& run);
    // The figure the statistics report carries beside the money spent, so the receiver can tell the
    // game's own figure: 7 x spent + 13, worked in 64 bits and held within the 32-bit range.
    static int32_t CheckValue(int64_t spent);
};

}  // namespace vz::game
