#pragma once

#include <functional>

namespace vz {

// The engine's quality level (an index the game's settings choose; the game maps it to its own
// effects) and the vertical sync count of the window (0 off, 1 every refresh, 2 every second one).
class QualitySettings {
public:
    static int qualityLevel() { return level_; }
    // applyExpensiveChanges: whether changes that rebuild render targets may happen now.
    static void SetQualityLevel(int level, bool applyExpensiveChanges = true);
    static bool lastChangeWasExpensive() { return expensive_; }

    static int vSyncCount() { return vSync_; }
    // Counts below 0 count as 0, above 4 as 4.
    static void SetVSyncCount(int count);

    // Engine use: how the running window applies the sync count; empty detaches it.
    static void SetVSyncBackend(std::function<void(int)> apply);

private:
    static inline int level_ = 3;
    static inline bool expensive_ = true;
    static inline int vSync_ = 0;
};

}  // namespace vz
