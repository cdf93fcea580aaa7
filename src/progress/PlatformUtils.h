#pragma once

#include <cstdint>
#include <functional>
#include <span>
#include <string_view>

#include "levels/LevelManager.h"

namespace vz::game {

// The achievement list and the rule that turns the player's progress into each achievement's
// percentage. Which store receives the reports is the caller's choice.
class PlatformUtils {
public:
    PlatformUtils() = delete;

    enum class Achievement : int32_t {
        ACH_COMPLETE_TUTORIAL = 0,
        ACH_COMPLETE_ALPINE_MEADOWS = 1,
        ACH_COMPLETE_ALPINE_MEADOWS_UNDER_BUDGET = 2,
        ACH_COMPLETE_ALPINE_MEADOWS_UNDER_BUDGET_UNDER_STRESS = 3,
        ACH_COMPLETE_DESERT_WINDS = 4,
        ACH_COMPLETE_DESERT_WINDS_UNDER_BUDGET = 5,
        ACH_COMPLETE_DESERT_WINDS_UNDER_BUDGET_UNDER_STRESS = 6,
        ACH_COMPLETE_ANCIENT_RUINS = 7,
        ACH_COMPLETE_ANCIENT_RUINS_UNDER_BUDGET = 8,
        ACH_COMPLETE_ANCIENT_RUINS_UNDER_BUDGET_UNDER_STRESS = 9,
        ACH_COMPLETE_FUNLAND = 10,
        ACH_COMPLETE_FUNLAND_UNDER_BUDGET = 11,
        ACH_COMPLETE_FUNLAND_UNDER_BUDGET_UNDER_STRESS = 12,
        ACH_COMPLETE_SNOW_DRIFT = 13,
        ACH_COMPLETE_SNOW_DRIFT_UNDER_BUDGET = 14,
        ACH_COMPLETE_SNOW_DRIFT_UNDER_BUDGET_UNDER_STRESS = 15,
        ACH_COMPLETE_ZEN_GARDENS = 16,
        ACH_COMPLETE_ZEN_GARDENS_UNDER_BUDGET = 17,
        ACH_COMPLETE_ZEN_GARDENS_UNDER_BUDGET_UNDER_STRESS = 18,
        ACH_COMPLETE_TROPICAL_PARADISE = 19,
        ACH_COMPLETE_TROPICAL_PARADISE_UNDER_BUDGET = 20,
        ACH_COMPLETE_TROPICAL_PARADISE_UNDER_BUDGET_UNDER_STRESS = 21,
        ACH_COMPLETE_AREA52 = 22,
        ACH_COMPLETE_AREA52_UNDER_BUDGET = 23,
        ACH_COMPLETE_AREA52_UNDER_BUDGET_UNDER_STRESS = 24,
        COUNT = 25
    };

    // Takes one achievement's progress in whole percent.
    using UnlockAchievement = std::function<void(Achievement, int)>;

    // The world and completion state behind each world achievement (1 to 24), in value order.
    struct WorldAchievement {
        Achievement achievement;
        LevelManager::LevelCategory category;
        LevelManager::CompletionState state;
    };
    static std::span<const WorldAchievement> WorldAchievements();

    // Reports the tutorial achievement at 100 once the tutorial is finished (nothing before), then
    // every world achievement in value order with its world's completion rate at its state, 0 included.
    // Nothing without a receiver.
    static void CheckAchievements(const UnlockAchievement& receiver);
};

}  // namespace vz::game
