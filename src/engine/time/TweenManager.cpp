/*
 * Holds shared ownership of the running tweens in one vector and steps them from BeginFrame.
 * Ending a tween takes two stages: the kill and complete calls only set its killed flag, and
 * Compact removes flagged entries at the end of Update, so call-backs can kill tweens while the
 * loop is walking the vector. Clear is the exception and empties the vector at once. Tweens taken
 * over by a sequence carry the nested flag; they are skipped here and dropped by the next Compact,
 * since the sequence's own item list keeps them alive.
 */
#include "engine/time/TweenManager.h"

#include <algorithm>

#include "engine/time/MainLoop.h"
#include "engine/time/Time.h"
#include "engine/time/TweenCore.h"

namespace vz {

TweenManager& TweenManager::Instance() {
    static TweenManager manager;
    return manager;
}

TweenManager::TweenManager() { MainLoop::Instance().AddSystem(this); }

TweenManager::~TweenManager() { MainLoop::Instance().RemoveSystem(this); }

void TweenManager::BeginFrame() { Update(Time::deltaTime(), Time::unscaledDeltaTime()); }

void TweenManager::Update(float scaledDelta, float unscaledDelta) {
    // Tweens created by call-backs during this pass land past `count` and wait for the next frame.
    const size_t count = tweens_.size();
    // The second bound matters when a call-back calls Clear: the vector empties under the loop,
    // and testing `count` alone would read past its end.
    for (size_t i = 0; i < count && i < tweens_.size(); ++i) {
        std::shared_ptr<TweenCore> t = tweens_[i];  // keeps it alive while its call-backs run
        if (t->nested || t->killed) continue;
        if (t->TargetLost()) {
            t->killed = true;
            continue;
        }
        // A completed tween without autoKill stays in the list but is no longer advanced.
        if (t->paused || (t->completed && !t->autoKill)) continue;
        t->Goto(t->position + (t->unscaled ? unscaledDelta : scaledDelta));
        if (t->completed && t->autoKill) t->killed = true;
    }
    Compact();
}

void TweenManager::Add(std::shared_ptr<TweenCore> tween) {
    if (tween) tweens_.push_back(std::move(tween));
}

int TweenManager::Kill(const Object* target, bool complete) {
    if (!target) return 0;
    int n = 0;
    // A snapshot: completing a tween may start others.
    auto snapshot = tweens_;
    for (auto& t : snapshot) {
        if (t->nested || t->killed || !t->hasTarget || t->target.get() != target) continue;
        if (complete) t->CompleteNow(false);
        t->killed = true;
        ++n;
    }
    return n;
}

int TweenManager::KillAll(bool complete) {
    int n = 0;
    auto snapshot = tweens_;
    for (auto& t : snapshot) {
        if (t->nested || t->killed) continue;
        // A tween whose target is gone is killed without completing, as completing would apply
        // values meant for an object that no longer exists.
        if (complete && !t->TargetLost()) t->CompleteNow(false);
        t->killed = true;
        ++n;
    }
    return n;
}

int TweenManager::Complete(const Object* target) {
    if (!target) return 0;
    int n = 0;
    auto snapshot = tweens_;
    for (auto& t : snapshot) {
        if (t->nested || t->killed || !t->hasTarget || t->target.get() != target || t->completed) continue;
        t->CompleteNow(false);
        if (t->autoKill) t->killed = true;
        ++n;
    }
    return n;
}

bool TweenManager::IsTweening(const Object* target) const {
    if (!target) return false;
    return std::any_of(tweens_.begin(), tweens_.end(), [target](const std::shared_ptr<TweenCore>& t) {
        return !t->nested && t->IsLive() && !t->completed && !t->paused && t->hasTarget && t->target.get() == target;
    });
}

size_t TweenManager::activeCount() const {
    return static_cast<size_t>(std::count_if(tweens_.begin(), tweens_.end(), [](const std::shared_ptr<TweenCore>& t) {
        return !t->nested && t->IsLive();
    }));
}

void TweenManager::Reserve(size_t tweens) { tweens_.reserve(tweens); }

void TweenManager::Clear() {
    // The flag is set before the vector is emptied because a snapshot in Kill or the copy held by
    // Update can outlive it; those loops see the flag and skip the tween.
    for (auto& t : tweens_) t->killed = true;
    tweens_.clear();
}

void TweenManager::Compact() {
    tweens_.erase(std::remove_if(tweens_.begin(), tweens_.end(),
                                 [](const std::shared_ptr<TweenCore>& t) { return t->killed || t->nested; }),
                  tweens_.end());
}

}  // namespace vz
