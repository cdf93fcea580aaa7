#include "progress/UserProgressContainer.h"

namespace vz::game {

const UserProgressContainer::LevelInfo* UserProgressContainer::FirstEntry(std::string_view levelName) const {
    for (const LevelInfo& info : levels)
        if (info.levelName == levelName) return &info;
    return nullptr;
}

void UserProgressContainer::SetLevelCompleted(std::string_view levelName, CompletionState state) {
    bool found = false;
    for (LevelInfo& info : levels) {
        if (info.levelName != levelName) continue;
        found = true;
        if (info.completed < state) info.completed = state;
    }
    if (!found) levels.push_back({std::string(levelName), state});
}

bool UserProgressContainer::HasLevelBeenCompleted(std::string_view levelName, CompletionState state) const {
    const LevelInfo* info = FirstEntry(levelName);
    return info && info->completed >= state;
}

bool UserProgressContainer::HasLevelBeenCompleted(std::string_view levelName) const {
    const LevelInfo* info = FirstEntry(levelName);
    return info && static_cast<int32_t>(info->completed) > 0;
}

bool UserProgressContainer::HasLevelBeenCompletedUnderBudget(std::string_view levelName) const {
    const LevelInfo* info = FirstEntry(levelName);
    return info && info->completed == CompletionState::UnderBudget;
}

}  // namespace vz::game
