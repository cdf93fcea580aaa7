/*
 * Stores the quality level and sync count in static state and passes the clamped count on to a
 * backend callback.
 */
#include "engine/render/QualitySettings.h"

#include <algorithm>
#include <utility>

namespace vz {

namespace {
std::function<void(int)>& VSyncBackend() {
    static std::function<void(int)> apply;
    return apply;
}
}  // namespace

void QualitySettings::SetQualityLevel(int level, bool applyExpensiveChanges) {
    level_ = std::max(0, level);
    expensive_ = applyExpensiveChanges;
}

void QualitySettings::SetVSyncCount(int count) {
    vSync_ = std::clamp(count, 0, 4);
    // With no backend attached, the count is just remembered.
    if (VSyncBackend()) VSyncBackend()(vSync_);
}

void QualitySettings::SetVSyncBackend(std::function<void(int)> apply) { VSyncBackend() = std::move(apply); }

}  // namespace vz
