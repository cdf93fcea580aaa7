/*
 * Lets game code steer a tween through a weak pointer without keeping it alive. Commands take
 * effect only while the core is neither killed nor without its target; otherwise they silently do
 * nothing. IsComplete, Elapsed, Duration and CompletedLoops need only the core to exist, so they
 * can still answer for a killed tween that has not been freed.
 */
#include "engine/time/TweenHandle.h"

#include <limits>

#include "engine/scene/Object.h"

namespace vz {

TweenCore* TweenHandle::Live() const {
    auto core = core_.lock();
    // The manager or a sequence keeps a live tween alive, so the raw pointer outlives this call.
    return (core && core->IsLive()) ? core.get() : nullptr;
}

bool TweenHandle::IsActive() const { return Live() != nullptr; }

// A finished tween with autoKill off is still active, yet no longer playing.
bool TweenHandle::IsPlaying() const {
    TweenCore* c = Live();
    return c && !c->paused && !c->completed;
}

bool TweenHandle::IsComplete() const {
    auto core = core_.lock();
    return core && core->completed;
}

float TweenHandle::Elapsed() const {
    auto core = core_.lock();
    if (!core) return 0.0f;
    // Position includes the delay: with a delay of 1, position 0.4 gives 0 and position 3.5 gives
    // 2.5.
    double e = core->position - core->delay;
    return e > 0.0 ? static_cast<float>(e) : 0.0f;
}

float TweenHandle::Duration(bool includeLoops) const {
    auto core = core_.lock();
    if (!core) return 0.0f;
    if (!includeLoops) return static_cast<float>(core->duration);
    if (core->loops < 0) return std::numeric_limits<float>::infinity();
    return static_cast<float>(core->duration * (core->loops < 1 ? 1 : core->loops));
}

int TweenHandle::CompletedLoops() const {
    auto core = core_.lock();
    return core ? core->completedLoops : 0;
}

void TweenHandle::Kill(bool complete) {
    // The local shared pointer keeps the core alive while its call-backs run.
    auto core = core_.lock();
    if (!core || !core->IsLive()) return;
    if (complete) core->CompleteNow(false);
    // Only a mark; the memory goes when the owner drops its pointer.
    core->killed = true;
}

void TweenHandle::Complete() {
    auto core = core_.lock();
    if (!core || !core->IsLive() || core->completed) return;
    core->CompleteNow(false);
    // A nested tween is left to its sequence. While busy, the completion is merely requested, and
    // Goto would drop that request if killed were already set.
    if (core->autoKill && !core->nested && !core->busy) core->killed = true;
}

void TweenHandle::Pause() {
    if (TweenCore* c = Live()) c->paused = true;
}

void TweenHandle::Play() {
    if (TweenCore* c = Live()) c->paused = false;
}

void TweenHandle::DoSetEase(Ease ease) {
    if (TweenCore* c = Live()) {
        c->ease = ease;
        // Drops any curve set earlier, so the preset chosen last stands alone.
        c->customEase = nullptr;
    }
}

void TweenHandle::DoSetEase(std::function<float(float)> curve) {
    if (TweenCore* c = Live()) c->customEase = std::move(curve);
}

void TweenHandle::DoSetDelay(float seconds) {
    // Negative and NaN delays become 0.
    if (TweenCore* c = Live()) c->delay = seconds > 0.0f ? seconds : 0.0f;
}

void TweenHandle::DoSetLoops(int loops, LoopType type) {
    if (TweenCore* c = Live()) {
        // Any negative count means endless and is stored as -1; 0 becomes a single loop.
        c->loops = loops < 0 ? -1 : (loops == 0 ? 1 : loops);
        c->loopType = type;
    }
}

void TweenHandle::DoSetUpdate(bool unscaledTime) {
    if (TweenCore* c = Live()) c->unscaled = unscaledTime;
}

void TweenHandle::DoSetTarget(Object* target) {
    if (TweenCore* c = Live()) {
        // Kept apart from the handle so that TargetLost can tell a tween that never had a target
        // from one whose target is gone. Passing null detaches the tween.
        c->hasTarget = target != nullptr;
        c->target = target;
    }
}

void TweenHandle::DoSetAutoKill(bool autoKill) {
    if (TweenCore* c = Live()) c->autoKill = autoKill;
}

void TweenHandle::DoSetRelative(bool relative) {
    // Ignored once started, because Startup has already run by then.
    if (TweenCore* c = Live(); c && !c->started) c->relative = relative;
}

// Each event has a single slot, so a second call replaces the earlier function.
void TweenHandle::DoOnStart(std::function<void()> fn) {
    if (TweenCore* c = Live()) c->onStart = std::move(fn);
}

void TweenHandle::DoOnUpdate(std::function<void()> fn) {
    if (TweenCore* c = Live()) c->onUpdate = std::move(fn);
}

void TweenHandle::DoOnStepComplete(std::function<void()> fn) {
    if (TweenCore* c = Live()) c->onStepComplete = std::move(fn);
}

void TweenHandle::DoOnComplete(std::function<void()> fn) {
    if (TweenCore* c = Live()) c->onComplete = std::move(fn);
}

}  // namespace vz
