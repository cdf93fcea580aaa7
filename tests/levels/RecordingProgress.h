/*
 * Keeps level progress in memory for tests and makes itself the current ProgressStore from its
 * construction to its destruction.
 */
#pragma once

#include <map>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "progress/ProgressStore.h"

namespace vz::game::testing {

// Stands in for the progress store while it lives: answers from a plain table and records every
// question and change.
class RecordingProgress : public ProgressStore {
public:
    RecordingProgress() { ProgressStore::SetCurrent(this); }
    // Clears the current store without restoring an earlier one, so the lifetimes of two of these
    // must not overlap.
    ~RecordingProgress() override { ProgressStore::SetCurrent(nullptr); }
    RecordingProgress(const RecordingProgress&) = delete;
    RecordingProgress& operator=(const RecordingProgress&) = delete;

    bool HasLevelBeenCompleted(std::string_view levelName, CompletionState state) override {
        ++questions;
        auto it = states.find(std::string(levelName));
        // States are ordered by value, so a higher stored state also answers yes for the lower
        // ones.
        return it != states.end() && it->second >= static_cast<int>(state);
    }
    void SetLevelCompleted(std::string_view levelName, CompletionState state) override {
        recorded.emplace_back(std::string(levelName), state);
        int& stored = states[std::string(levelName)];
        // The stored state only goes up, while recorded keeps every call, even one that changes
        // nothing.
        if (stored < static_cast<int>(state)) stored = static_cast<int>(state);
    }
    bool HasPlayedSandboxBefore() override { return playedSandbox; }
    void SetHasPlayedSandboxBefore() override { playedSandbox = true; }
    void IncreaseWinCount() override { ++wins; }

    // Sets up a state directly: it may lower one and leaves recorded alone.
    void Complete(const std::string& levelName, CompletionState state) { states[levelName] = static_cast<int>(state); }
    void Forget(const std::string& levelName) { states.erase(levelName); }

    std::map<std::string, int> states;
    std::vector<std::pair<std::string, CompletionState>> recorded;
    int questions = 0;
    int wins = 0;
    bool playedSandbox = false;
};

}  // namespace vz::game::testing
