#pragma once

#include <functional>

#include "engine/scene/Object.h"
#include "engine/time/Ease.h"

namespace vz {

enum class LoopType {
    Restart,  // every loop plays from the start again
    Yoyo,     // every other loop plays backwards
};

// The state of one tween or sequence, owned by the TweenManager (or by the sequence it sits in).
// Game code holds only weak TweenHandles to it.
class TweenCore {
public:
    virtual ~TweenCore() = default;

    // Settings.
    double delay = 0.0;
    double duration = 0.0;  // one loop
    int loops = 1;          // -1: forever
    LoopType loopType = LoopType::Restart;
    Ease ease = Ease::OutQuad;
    std::function<float(float)> customEase;
    bool unscaled = false;
    bool autoKill = true;
    bool relative = false;  // the end value is an offset from the start value
    bool hasTarget = false;
    Handle<Object> target;
    std::function<void()> onStart, onUpdate, onStepComplete, onComplete;

    // State.
    bool started = false;
    bool completed = false;
    bool killed = false;
    bool paused = false;
    bool nested = false;     // driven by a sequence, not by the manager
    bool isSequence = false;
    double position = 0.0;   // seconds since the tween began, its delay included
    int completedLoops = 0;
    bool busy = false;             // inside Goto: call-backs may not move it again
    bool completeRequested = false;  // Complete asked for from one of its own call-backs

    // delay + duration × loops; infinite for endless loops.
    double TotalDuration() const;
    bool TargetLost() const { return hasTarget && !target; }
    bool IsLive() const { return !killed && !TargetLost(); }

    // Moves the tween to `newPosition` (clamped to [0, total]) and applies the values of that moment.
    // ownCallbacks: this tween's OnStart/OnUpdate/OnStepComplete/OnComplete; innerCallbacks: those of
    // what a sequence holds.
    void Goto(double newPosition, bool ownCallbacks = true, bool innerCallbacks = true);
    // Jumps to the end (the end of the running loop for endless ones) and marks it complete.
    // From inside one of the tween's own call-backs it happens as soon as that call-back returns.
    void CompleteNow(bool innerCallbacks);

protected:
    // Values at `local` seconds into one loop; yoyo mirroring has already been applied.
    virtual void ApplyLocal(double local, bool innerCallbacks) = 0;
    // Called when the first frame after the delay arrives: capture start values.
    virtual void Startup() {}
    // A restart loop begins again: put what the tween drives back to its first moment (sequences).
    virtual void Rewind() {}

private:
    void GotoUnguarded(double newPosition, bool ownCallbacks, bool innerCallbacks);
    double Mirror(double local, int loopIndex) const;
};

}  // namespace vz
