/*
 * Translates unlock titles into stored names and passes them to UserProgressManager, which holds
 * the record.
 */
#include "progress/UnlockablesManager.h"

#include <string>

#include "engine/Log.h"
#include "engine/storage/PlayerPrefs.h"
#include "progress/UserProgressManager.h"

namespace vz::game {
namespace {

// Indexed by the enum's value, so the order must match UnlockableTitle: Steel is 10 and finds the
// eleventh name. These names are also the keys in the progress file, so renaming one loses touch
// with unlocks already saved.
constexpr std::array<std::string_view, static_cast<size_t>(UnlockablesManager::UnlockableTitle::Count)> kTitleNames = {
    "Car",  "StationWagon", "Van",       "Schoolbus", "MonsterTruck", "DumpTruck",        "Ramp",       "Sandbox",    "Road",
    "Iron", "Steel",        "Hydraulic", "Cable",     "Suspension",   "TutorialFinished", "ShowStress", "ToggleGrid", "CableStrong",
};

}  // namespace

void UnlockablesManager::Awake() { DontDestroyOnLoad(gameObject()); }

std::string_view UnlockablesManager::TitleName(UnlockableTitle title) {
    // A negative title becomes a huge unsigned index, so the one upper bound check covers it too.
    auto index = static_cast<size_t>(title);
    return index < kTitleNames.size() ? kTitleNames[index] : std::string_view();
}

void UnlockablesManager::SetUnlocked(UnlockableTitle title) {
    Log::Info("Unlocking {}", TitleName(title));
    UserProgressManager::Instance()->SetUnlockableUnlocked(TitleName(title));
}

bool UnlockablesManager::IsUnlocked(UnlockableTitle title) const {
    return UserProgressManager::Instance()->HasUnlockableBeenUnlocked(TitleName(title));
}

// CreateUserProgressFromLegacy deletes these keys as it migrates them, and afterwards this answers
// false for them.
bool UnlockablesManager::IsUnlockedLegacy(UnlockableTitle title) const {
    return PlayerPrefs::GetInt(std::string(TitleName(title)) + "_u", 0) == 1;
}

std::optional<UnlockablesManager::Unlockable> UnlockablesManager::GetUnlockableByTitle(UnlockableTitle title) const {
    for (const Unlockable& u : unlockables)
        if (u.title == title) return u;
    return std::nullopt;
}

}  // namespace vz::game
