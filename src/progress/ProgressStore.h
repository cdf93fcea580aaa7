#pragma once

#include <string_view>

#include "progress/UserProgressContainer.h"

namespace vz::game {

// What the level catalogue and the settings ask of the progress store: completion states by level
// name, the win count and the sandbox-played flag. The game's store answers through this surface; until it does, a
// record kept in memory answers (MemoryProgressStore). Tests put a recording store in its place.
class ProgressStore {
public:
    using CompletionState = UserProgressContainer::CompletionState;

    virtual ~ProgressStore() = default;

    // The first entry of that level name has at least `state`; false when there is none.
    virtual bool HasLevelBeenCompleted(std::string_view levelName, CompletionState state) = 0;
    // Records `state` unless an equal or higher one is stored, and marks the record for writing.
    virtual void SetLevelCompleted(std::string_view levelName, CompletionState state) = 0;
    virtual bool HasPlayedSandboxBefore() = 0;
    virtual void SetHasPlayedSandboxBefore() = 0;
    // One more won run of a campaign level, kept with the record.
    virtual void IncreaseWinCount() = 0;

    // The store in use: the one last installed, else the built-in memory store.
    static ProgressStore& Current();
    // Installs a store (not owned; it must outlive its use); nullptr goes back to the memory store.
    static void SetCurrent(ProgressStore* store);
};

}  // namespace vz::game
