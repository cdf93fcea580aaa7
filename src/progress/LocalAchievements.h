#pragma once

#include <array>

#include "core/Singleton.h"
#include "progress/PlatformUtils.h"

namespace vz::game {

// The receiver of the achievement reports: no store client exists on this machine, so the latest
// percentage of each achievement is kept here, where a store client would be handed it. It reports
// when it starts (the progress store has loaded by the first frame) and again after every won level,
// which is when a completion has just been recorded. The progress record stays their only storage:
// nothing is written.
class LocalAchievements : public Singleton<LocalAchievements> {
public:
    // Survives scene loads, listens for won levels and reports once.
    void Start() override;

    // Recomputes every achievement from the progress record.
    void Report();
    // The receiver handed to PlatformUtils::CheckAchievements.
    void UnlockAchievement(PlatformUtils::Achievement achievement, int percentage);
    // The last reported percentage; -1 for one never reported (the tutorial's, until it is finished).
    int GetPercentage(PlatformUtils::Achievement achievement) const;

private:
    std::array<int, static_cast<size_t>(PlatformUtils::Achievement::COUNT)> percentages_ = Unreported();
    static std::array<int, static_cast<size_t>(PlatformUtils::Achievement::COUNT)> Unreported();
};

}  // namespace vz::game
