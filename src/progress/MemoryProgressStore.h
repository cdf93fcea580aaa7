#pragma once

#include <optional>
#include <string_view>

#include "progress/ProgressStore.h"
#include "progress/UserProgressContainer.h"

namespace vz::game {

// A progress store whose record lives in memory only: a new, empty record at creation. Every
// operation logs "UserProgressContainer is null!" while no record is held.
class MemoryProgressStore : public ProgressStore {
public:
    MemoryProgressStore();

    bool HasLevelBeenCompleted(std::string_view levelName, CompletionState state) override;
    void SetLevelCompleted(std::string_view levelName, CompletionState state) override;
    bool HasPlayedSandboxBefore() override;
    void SetHasPlayedSandboxBefore() override;
    void IncreaseWinCount() override;

    // The record, or nullptr when none is held.
    UserProgressContainer* GetUserProgressContainer() { return record_ ? &*record_ : nullptr; }
    void SetUserProgressContainer(std::optional<UserProgressContainer> record);
    // A change waits to be written.
    bool NeedsSaving() const { return needsSaving_; }
    void ClearNeedsSaving() { needsSaving_ = false; }

protected:
    // True when a record is held; else logs "UserProgressContainer is null!".
    bool HasRecord() const;
    void MarkForSaving() { needsSaving_ = true; }

private:

    std::optional<UserProgressContainer> record_;
    bool needsSaving_ = false;
};

}  // namespace vz::game
