/*
 * Decides from the facts of a won run what is shown, recorded and counted. Judge fills an Outcome
 * step by step and returns early for levels that are not recorded; CheckValue supplies its check
 * figure. Neither keeps state.
 */
#include "world/RunJudging.h"

#include <algorithm>
#include <limits>

namespace vz::game {

int32_t RunJudging::CheckValue(int64_t spent) {
    constexpr int64_t kLow = std::numeric_limits<int32_t>::min();
    constexpr int64_t kHigh = std::numeric_limits<int32_t>::max();
    // Clamped before the multiplication, so no input overflows the 64-bit sum.
    const int64_t clamped = std::clamp<int64_t>(spent, kLow, kHigh);
    // A spend of 100 gives 713. Above 306783376 the result stays at the 32-bit maximum.
    return static_cast<int32_t>(std::clamp<int64_t>(7 * clamped + 13, kLow, kHigh));
}

RunJudging::Outcome RunJudging::Judge(const Run& run) {
    Outcome out;
    const bool modifiers = run.unlimitedBudget || run.unlimitedMaterials;
    // Set before the early return, so an unrecorded level played without modifiers still allows
    // statistics.
    out.submitStatistics = !modifiers;
    out.checkValue = CheckValue(run.spent);
    // Workshop items, the sandbox and the Other levels are played, never recorded.
    if (run.workshopItem || run.category == LevelCategory::Sandbox || run.category == LevelCategory::Other) return out;
    if (!modifiers) {
        out.recorded.push_back(CompletionState::Normal);
        // The states build on each other: 900 spent of 1000 with no broken joint records all
        // three, while a run over a positive budget records only Normal.
        if (run.spent <= run.budget || run.budget <= 0) {
            out.recorded.push_back(CompletionState::UnderBudget);
            out.shown = CompletionState::UnderBudget;
            if (!run.anyJointBroke) {
                out.recorded.push_back(CompletionState::UnderBudgetNoBreak);
                out.shown = CompletionState::UnderBudgetNoBreak;
            }
        }
    }
    // Outside the modifier check, so a win with unlimited budget or materials still counts and
    // preloads, though it records no state.
    out.increaseWinCount = run.category != LevelCategory::Tutorial;
    out.preloadNextLevel = true;
    return out;
}

}  // namespace vz::game
