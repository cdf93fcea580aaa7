/*
 * Answers progress questions from an optional in-memory record, with HasRecord as the gate in
 * front of the reads and writes made here. Changes raise needsSaving_, which stays up until
 * ClearNeedsSaving.
 */
#include "progress/MemoryProgressStore.h"

#include <utility>

#include "engine/Log.h"

namespace vz::game {

MemoryProgressStore::MemoryProgressStore() : record_(UserProgressContainer{}) {}

bool MemoryProgressStore::HasRecord() const {
    if (record_) return true;
    Log::Error("UserProgressContainer is null!");
    return false;
}

bool MemoryProgressStore::HasLevelBeenCompleted(std::string_view levelName, CompletionState state) {
    // The short-circuit matters: dereferencing an empty optional is undefined behaviour.
    return HasRecord() && record_->HasLevelBeenCompleted(levelName, state);
}

void MemoryProgressStore::SetLevelCompleted(std::string_view levelName, CompletionState state) {
    if (HasRecord()) record_->SetLevelCompleted(levelName, state);
    needsSaving_ = true;
}

bool MemoryProgressStore::HasPlayedSandboxBefore() { return HasRecord() && record_->hasPlayedSandboxBefore; }

void MemoryProgressStore::SetHasPlayedSandboxBefore() {
    if (HasRecord()) record_->hasPlayedSandboxBefore = true;
    needsSaving_ = true;
}

void MemoryProgressStore::IncreaseWinCount() {
    // Without a record, neither the count nor the flag changes.
    if (!HasRecord()) return;
    ++record_->winsCount;
    needsSaving_ = true;
}

void MemoryProgressStore::SetUserProgressContainer(std::optional<UserProgressContainer> record) {
    // An empty optional removes the record, and the queries then answer false; needsSaving_ keeps
    // its value either way.
    record_ = std::move(record);
}

}  // namespace vz::game
