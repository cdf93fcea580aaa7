/*
 * Plays a sequence by turning its local time into a local time for each child tween. ApplyLocal
 * compares the new time with last_, the one applied before: going forward it walks the items by
 * start time, going back it walks them in reverse. Startup has to sort the items first; it and
 * Rewind set last_ to -1, so that a call-back at time 0 counts as crossed on the next pass.
 */
#include "engine/time/TweenSequenceCore.h"

#include <algorithm>

namespace vz {
namespace {
constexpr double kEndTolerance = 1e-7;
}

void TweenSequenceCore::Startup() {
    std::stable_sort(items.begin(), items.end(), [](const Item& a, const Item& b) { return a.start < b.start; });
    last_ = -1.0;
}

void TweenSequenceCore::ApplyLocal(double local, bool inner) {
    const double prev = last_;
    last_ = local;
    // Items are visited by index: a call-back may kill this sequence, but never add to a started one.
    if (local >= prev) {
        for (size_t i = 0; i < items.size() && !killed; ++i) {
            Item& it = items[i];
            if (!it.tween) {
                // The window excludes prev and includes local, so steps 0.9 to 1.0 and 1.0 to 1.1
                // run a call-back at 1.0 once.
                if (inner && it.callback && prev < it.start && it.start <= local) it.callback();
                continue;
            }
            TweenCore& c = *it.tween;
            if (!c.IsLive()) continue;
            const double span = c.TotalDuration();
            double lp = local - it.start;
            if (lp < 0.0) continue;
            // A child that had already finished before this step is left alone, or its end value
            // would overwrite a later tween of the same property.
            if (c.completed && prev - it.start >= span - kEndTolerance) continue;
            // Snaps to the exact end, as the subtraction above can fall short by a rounding error
            // and leave the child uncompleted.
            if (lp >= span - kEndTolerance) lp = span;
            c.Goto(lp, inner, inner);
        }
    } else {
        for (size_t i = items.size(); i-- > 0 && !killed;) {
            Item& it = items[i];
            if (!it.tween) {
                if (inner && it.callback && local <= it.start && it.start < prev) it.callback();
                continue;
            }
            TweenCore& c = *it.tween;
            if (!c.IsLive() || !c.started) continue;
            const double span = c.TotalDuration();
            const double lp = local - it.start;
            if (lp > span) continue;
            if (prev - it.start <= 0.0) continue;
            c.Goto(lp < 0.0 ? 0.0 : lp, inner, inner);
        }
    }
}

void TweenSequenceCore::Rewind() {
    // Last to first, so where several tweens drive one value, the earliest one writes its start
    // value last.
    for (size_t i = items.size(); i-- > 0;) {
        Item& it = items[i];
        if (it.tween && it.tween->IsLive() && it.tween->started) it.tween->Goto(0.0, false, false);
    }
    last_ = -1.0;
}

}  // namespace vz
