/*
 * Turns a position on the timeline into loop index, local time and call-backs for tweens and
 * sequences alike. Goto guards against re-entry and GotoUnguarded does the work: clamp, wait out
 * the delay, run Startup once, then apply values through ApplyLocal. Moving forward plays each
 * loop end on the way, while moving backward jumps straight to the new spot. Call-backs may kill
 * the tween, so killed is tested again after them.
 */
#include "engine/time/TweenCore.h"

#include <cmath>
#include <limits>

namespace vz {
namespace {
// Sums of frame times miss exact loop ends by a few ulps; closer than this counts as there.
constexpr double kEndTolerance = 1e-7;
// A loop shorter than a frame by this factor skips the loops it cannot show.
constexpr double kMaxLoopsPerStep = 1000.0;
}  // namespace

double TweenCore::TotalDuration() const {
    if (loops < 0) return std::numeric_limits<double>::infinity();
    const int n = loops < 1 ? 1 : loops;
    return delay + duration * n;
}

// Odd loops run backwards under Yoyo: with a duration of 2, local 1.5 in loop 1 becomes 0.5.
double TweenCore::Mirror(double local, int loopIndex) const {
    return (loopType == LoopType::Yoyo && (loopIndex % 2) == 1) ? duration - local : local;
}

void TweenCore::Goto(double newPosition, bool ownCallbacks, bool innerCallbacks) {
    if (busy || killed) return;
    busy = true;
    GotoUnguarded(newPosition, ownCallbacks, innerCallbacks);
    busy = false;
    // A completion asked for by a call-back waits until the whole move is done. If that move
    // already reached the end, the completed flag stops OnComplete from running twice.
    if (completeRequested && !killed) {
        completeRequested = false;
        CompleteNow(innerCallbacks);
    }
}

void TweenCore::CompleteNow(bool innerCallbacks) {
    if (killed) return;
    if (busy) {
        completeRequested = true;
        return;
    }
    // An endless tween gets a finite end: with 4 loops done, loops becomes 5 and the total is the
    // delay plus 5 durations.
    if (loops < 0) loops = completedLoops + 1;
    Goto(TotalDuration(), true, innerCallbacks);
}

void TweenCore::GotoUnguarded(double newPosition, bool own, bool inner) {
    if (loops == 0 || loops < -1) loops = loops == 0 ? 1 : -1;
    if (duration <= 0.0 && loops < 0) loops = 1;  // endless zero-length loops would never end a frame
    const double total = TotalDuration();
    // Written as a negation so that NaN also lands on 0.
    if (!(newPosition > 0.0)) newPosition = 0.0;
    if (newPosition >= total - kEndTolerance) newPosition = total;
    const double oldPosition = position;
    position = newPosition;
    const bool backward = newPosition < oldPosition;

    if (newPosition < delay) {
        // Moved back into the delay, the first value is shown again. The started flag stays set,
        // so start values are not captured anew and OnStart does not repeat.
        if (started && backward) {
            completed = false;
            completedLoops = 0;
            ApplyLocal(Mirror(0.0, 0), inner);
        }
        return;
    }
    if (!started) {
        started = true;
        Startup();
        if (own && onStart) onStart();
        if (killed) return;
    }

    const double t = newPosition - delay;
    // Going back recomputes the loop from scratch and runs OnUpdate only. Clearing completed lets
    // the end be reached, and reported, again.
    if (backward) {
        completed = false;
        int loop = 0;
        if (duration > 0.0) {
            loop = static_cast<int>(std::floor(t / duration));
            if (loops > 0 && loop >= loops) loop = loops - 1;
        }
        completedLoops = loop;
        ApplyLocal(Mirror(t - loop * duration, loop), inner);
        if (own && onUpdate) onUpdate();
        return;
    }
    if (completed) return;

    const bool atEnd = newPosition >= total;
    if (duration <= 0.0) {
        ApplyLocal(0.0, inner);
        completedLoops = 1;
        completed = true;
        if (own && onUpdate && !killed) onUpdate();
        if (own && onStepComplete && !killed) onStepComplete();
        if (own && onComplete && !killed) onComplete();
        return;
    }
    const double d = duration;
    // Far behind, it jumps close to the target: at t = 500 with d = 0.25, 2000 loops are due from
    // the start and counting resumes at 1999. The skipped loops get no OnStepComplete.
    if ((t - completedLoops * d) / d > kMaxLoopsPerStep) {
        int skipTo = static_cast<int>(std::floor(t / d)) - 1;
        if (loops > 0 && skipTo > loops - 1) skipTo = loops - 1;
        if (skipTo > completedLoops) completedLoops = skipTo;
    }
    // Each turn finishes one loop or returns. From 0 to t = 2.25 with d = 1, it plays the ends of
    // two loops, then applies 0.25.
    while (!killed) {
        const bool lastLoop = loops >= 0 && completedLoops + 1 >= loops;
        const double loopEnd = (completedLoops + 1) * d;
        // At the end of the last loop the time test is bypassed, so rounding in t can't leave the
        // tween just short of completion.
        if (!(atEnd && lastLoop) && t < loopEnd - kEndTolerance) {
            ApplyLocal(Mirror(t - completedLoops * d, completedLoops), inner);
            if (own && onUpdate && !killed) onUpdate();
            return;
        }
        ApplyLocal(Mirror(d, completedLoops), inner);
        ++completedLoops;
        if (lastLoop) {
            completed = true;
            if (own && onUpdate && !killed) onUpdate();
            if (own && onStepComplete && !killed) onStepComplete();
            if (own && onComplete && !killed) onComplete();
            return;
        }
        if (own && onStepComplete) onStepComplete();
        if (loopType == LoopType::Restart && !killed) Rewind();
    }
}

}  // namespace vz
