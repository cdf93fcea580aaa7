/*
 * Keeps the latest percentage of each achievement in an array indexed by the enum value. Start
 * subscribes to the won-level message and then reports once. A report runs
 * PlatformUtils::CheckAchievements, which calls back into UnlockAchievement one achievement at a
 * time.
 */
#include "progress/LocalAchievements.h"

#include "core/StaticStrings.h"
#include "engine/bus/Messenger.h"
#include "engine/scene/GameObject.h"

namespace vz::game {

std::array<int, static_cast<size_t>(PlatformUtils::Achievement::COUNT)> LocalAchievements::Unreported() {
    std::array<int, static_cast<size_t>(PlatformUtils::Achievement::COUNT)> none{};
    // Value-initialisation gives zeros, but 0 is a percentage that can really be reported, so -1
    // marks a slot without a report.
    none.fill(-1);
    return none;
}

void LocalAchievements::Start() {
    DontDestroyOnLoad(gameObject());
    // A won level is announced in the world scene, which the next level replaces.
    Messenger::MarkAsPermanent(StaticStrings::LevelWon);
    Messenger::AddListener(StaticStrings::LevelWon, this, &LocalAchievements::Report);
    Report();
}

void LocalAchievements::Report() {
    PlatformUtils::CheckAchievements([this](PlatformUtils::Achievement a, int p) { UnlockAchievement(a, p); });
}

void LocalAchievements::UnlockAchievement(PlatformUtils::Achievement achievement, int percentage) {
    const auto index = static_cast<size_t>(achievement);
    // A negative value becomes a huge index in the unsigned cast, so this one test drops it
    // together with COUNT and above.
    if (index < percentages_.size()) percentages_[index] = percentage;
}

int LocalAchievements::GetPercentage(PlatformUtils::Achievement achievement) const {
    const auto index = static_cast<size_t>(achievement);
    return index < percentages_.size() ? percentages_[index] : -1;
}

}  // namespace vz::game
