/*
 * Turns level progress into achievement percentages. A constant table pairs each world achievement
 * with a level category and a completion state; CheckAchievements walks it, asks the LevelManager
 * for the rate of each pair and hands the result straight to the receiver. Nothing is remembered
 * between calls, so a repeated call reports the rows again, changed or not.
 */
#include "progress/PlatformUtils.h"

#include <array>

namespace vz::game {
namespace {

using A = PlatformUtils::Achievement;
using C = LevelManager::LevelCategory;
using S = LevelManager::CompletionState;

// Each world takes three consecutive rows, and the row at index i holds the achievement of value i
// + 1: index 3 is ACH_COMPLETE_DESERT_WINDS, value 4. The array size must match the rows, because
// missing ones would be zero-filled and so name value 0, the tutorial achievement.
constexpr std::array<PlatformUtils::WorldAchievement, 24> kWorldAchievements{{
    {A::ACH_COMPLETE_ALPINE_MEADOWS, C::Alpine, S::Normal},
    {A::ACH_COMPLETE_ALPINE_MEADOWS_UNDER_BUDGET, C::Alpine, S::UnderBudget},
    {A::ACH_COMPLETE_ALPINE_MEADOWS_UNDER_BUDGET_UNDER_STRESS, C::Alpine, S::UnderBudgetNoBreak},
    {A::ACH_COMPLETE_DESERT_WINDS, C::Desert, S::Normal},
    {A::ACH_COMPLETE_DESERT_WINDS_UNDER_BUDGET, C::Desert, S::UnderBudget},
    {A::ACH_COMPLETE_DESERT_WINDS_UNDER_BUDGET_UNDER_STRESS, C::Desert, S::UnderBudgetNoBreak},
    {A::ACH_COMPLETE_ANCIENT_RUINS, C::Ancient, S::Normal},
    {A::ACH_COMPLETE_ANCIENT_RUINS_UNDER_BUDGET, C::Ancient, S::UnderBudget},
    {A::ACH_COMPLETE_ANCIENT_RUINS_UNDER_BUDGET_UNDER_STRESS, C::Ancient, S::UnderBudgetNoBreak},
    {A::ACH_COMPLETE_FUNLAND, C::Funland, S::Normal},
    {A::ACH_COMPLETE_FUNLAND_UNDER_BUDGET, C::Funland, S::UnderBudget},
    {A::ACH_COMPLETE_FUNLAND_UNDER_BUDGET_UNDER_STRESS, C::Funland, S::UnderBudgetNoBreak},
    {A::ACH_COMPLETE_SNOW_DRIFT, C::Snow, S::Normal},
    {A::ACH_COMPLETE_SNOW_DRIFT_UNDER_BUDGET, C::Snow, S::UnderBudget},
    {A::ACH_COMPLETE_SNOW_DRIFT_UNDER_BUDGET_UNDER_STRESS, C::Snow, S::UnderBudgetNoBreak},
    {A::ACH_COMPLETE_ZEN_GARDENS, C::Zen, S::Normal},
    {A::ACH_COMPLETE_ZEN_GARDENS_UNDER_BUDGET, C::Zen, S::UnderBudget},
    {A::ACH_COMPLETE_ZEN_GARDENS_UNDER_BUDGET_UNDER_STRESS, C::Zen, S::UnderBudgetNoBreak},
    {A::ACH_COMPLETE_TROPICAL_PARADISE, C::Tropical, S::Normal},
    {A::ACH_COMPLETE_TROPICAL_PARADISE_UNDER_BUDGET, C::Tropical, S::UnderBudget},
    {A::ACH_COMPLETE_TROPICAL_PARADISE_UNDER_BUDGET_UNDER_STRESS, C::Tropical, S::UnderBudgetNoBreak},
    {A::ACH_COMPLETE_AREA52, C::Area51, S::Normal},
    {A::ACH_COMPLETE_AREA52_UNDER_BUDGET, C::Area51, S::UnderBudget},
    {A::ACH_COMPLETE_AREA52_UNDER_BUDGET_UNDER_STRESS, C::Area51, S::UnderBudgetNoBreak},
}};

}  // namespace

// The span views a constant with static lifetime, so callers may keep it.
std::span<const PlatformUtils::WorldAchievement> PlatformUtils::WorldAchievements() { return kWorldAchievements; }

void PlatformUtils::CheckAchievements(const UnlockAchievement& receiver) {
    // Calling an empty std::function would throw std::bad_function_call.
    if (!receiver) return;
    const LevelManager* catalogue = LevelManager::Instance();
    if (catalogue->HasCompletedTutorial()) receiver(Achievement::ACH_COMPLETE_TUTORIAL, 100);
    for (const WorldAchievement& row : kWorldAchievements)
        receiver(row.achievement, catalogue->GetWorldCompletionRate(row.category, row.state));
}

}  // namespace vz::game
