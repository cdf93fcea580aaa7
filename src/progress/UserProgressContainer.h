#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace vz::game {

// The player's progress record: completion states, unlocks and a few flags. A plain record that
// UserProgressManager owns; nothing else changes it.
class UserProgressContainer {
public:
    // 0 has no name and means "not completed"; the states are ordered, so "at least" compares values.
    enum class CompletionState : int32_t { Normal = 1, UnderBudget = 2, UnderBudgetNoBreak = 3 };

    struct LevelInfo {
        std::string levelName;
        CompletionState completed = static_cast<CompletionState>(0);
    };
    struct UnlockInfo {
        std::string unlockableName;
    };

    bool hasPlayedBefore = false;
    bool hasPlayedSandboxBefore = false;
    int32_t currentWorldIndex = 0;
    // A file may hold several entries of one name: lookups use the first.
    std::vector<LevelInfo> levels;
    std::vector<UnlockInfo> unlocks;
    int32_t lastVersionRated = 0;
    int32_t winsCount = 0;

    // Raises every lower entry of that name to `state` (a stored state never falls); appends one
    // when there is none.
    void SetLevelCompleted(std::string_view levelName, CompletionState state);
    // The first entry of that name has at least `state`.
    bool HasLevelBeenCompleted(std::string_view levelName, CompletionState state) const;
    // The first entry of that name has any state above 0.
    bool HasLevelBeenCompleted(std::string_view levelName) const;
    // The first entry of that name has exactly UnderBudget.
    bool HasLevelBeenCompletedUnderBudget(std::string_view levelName) const;
    // The first entry of that name has exactly UnderBudgetNoBreak.
    bool HasLevelBeenCompletedUnderBudgetWithoutBreaks(std::string_view levelName) const;
    // Names compare exactly; each is stored once.
    bool HasUnlockableBeenUnlocked(std::string_view unlockName) const;
    void SetUnlockableUnlocked(std::string_view unlockName);

    // The progress file's JSON: one compact object, a member per field in declaration order.
    std::string GETJsonRepresentation() const;
    // A record read from that JSON: members by name, absent ones at the new record's value, unknown
    // ones ignored. None (logged) for text that is no JSON, a root that is no object or a member of
    // the wrong kind, so a damaged file is never half-read.
    static std::optional<UserProgressContainer> LoadFromJSON(std::string_view jsonString);

private:
    const LevelInfo* FirstEntry(std::string_view levelName) const;
};

}  // namespace vz::game
