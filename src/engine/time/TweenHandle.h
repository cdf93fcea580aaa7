#pragma once

#include <functional>
#include <memory>

#include "engine/time/Ease.h"
#include "engine/time/TweenCore.h"

namespace vz {

class Object;

// A weak reference to a tween or sequence. Once the tween has finished, been killed or lost its
// target, every command on the handle does nothing and the queries answer as for a dead tween,
// so a handle may be kept and used long after the tween is gone.
class TweenHandle {
public:
    TweenHandle() = default;
    explicit TweenHandle(std::weak_ptr<TweenCore> core) : core_(std::move(core)) {}

    // Not killed, not finished, target (if any) alive.
    bool IsActive() const;
    // Active and not paused.
    bool IsPlaying() const;
    bool IsComplete() const;
    // Seconds played after the delay, loops included.
    float Elapsed() const;
    // One loop, or all loops (infinite for endless ones); delay excluded.
    float Duration(bool includeLoops = true) const;
    int CompletedLoops() const;

    // Stops the tween where it is, without any call-back; complete = true jumps to the end first
    // and runs OnComplete.
    void Kill(bool complete = false);
    // Jumps to the end (the end of the running loop for endless tweens), runs OnComplete and ends.
    // The call-backs inside a sequence are skipped on the way.
    void Complete();
    void Pause();
    void Play();

    explicit operator bool() const { return IsActive(); }
    bool operator==(const TweenHandle& other) const { return Lock() == other.Lock(); }

    std::shared_ptr<TweenCore> Lock() const { return core_.lock(); }

protected:
    // The tween, if it can still be changed.
    TweenCore* Live() const;

    void DoSetEase(Ease ease);
    void DoSetEase(std::function<float(float)> curve);
    void DoSetDelay(float seconds);
    void DoSetLoops(int loops, LoopType type);
    void DoSetUpdate(bool unscaledTime);
    void DoSetTarget(Object* target);
    void DoSetAutoKill(bool autoKill);
    void DoSetRelative(bool relative);
    void DoOnStart(std::function<void()> fn);
    void DoOnUpdate(std::function<void()> fn);
    void DoOnStepComplete(std::function<void()> fn);
    void DoOnComplete(std::function<void()> fn);

    std::weak_ptr<TweenCore> core_;
};

// The chainable settings shared by tweens and sequences: each returns the handle again, so
// `Tween::To(...)->SetEase(Ease::OutQuad)->SetDelay(0.2f)->OnComplete(fn)` reads left to right.
// Settings that shape the timeline (delay, loops, relative) are meant for before the tween starts.
template <typename Self>
class TweenSettings : public TweenHandle {
public:
    using TweenHandle::TweenHandle;

    Self* operator->() { return static_cast<Self*>(this); }

    // Ignored by sequences: they play their contents in linear time.
    Self SetEase(Ease ease) { DoSetEase(ease); return self(); }
    // A curve of its own: progress 0..1 in, eased progress out (the ends stay exact).
    Self SetEase(std::function<float(float)> curve) { DoSetEase(std::move(curve)); return self(); }
    // Seconds before the first loop; inside a sequence it shifts the tween within its slot.
    Self SetDelay(float seconds) { DoSetDelay(seconds); return self(); }
    // loops = -1 repeats forever (a tween inside a sequence plays an endless loop count once).
    Self SetLoops(int loops, LoopType type = LoopType::Restart) { DoSetLoops(loops, type); return self(); }
    // true: advance with real time, so it keeps running while Time::timeScale() is 0. Inside a
    // sequence only the sequence's own setting counts.
    Self SetUpdate(bool unscaledTime) { DoSetUpdate(unscaledTime); return self(); }
    // The object the tween belongs to: when it is destroyed the tween dies quietly, and
    // Tween::Kill(target) finds it.
    Self SetTarget(Object* target) { DoSetTarget(target); return self(); }
    // false keeps a finished tween alive (and its handle valid) until it is killed.
    Self SetAutoKill(bool autoKill) { DoSetAutoKill(autoKill); return self(); }
    // The end value is an offset from the value read at the start.
    Self SetRelative(bool relative = true) { DoSetRelative(relative); return self(); }

    // When the delay is over and the tween first plays.
    Self OnStart(std::function<void()> fn) { DoOnStart(std::move(fn)); return self(); }
    // After every frame's values have been applied.
    Self OnUpdate(std::function<void()> fn) { DoOnUpdate(std::move(fn)); return self(); }
    // At the end of each loop.
    Self OnStepComplete(std::function<void()> fn) { DoOnStepComplete(std::move(fn)); return self(); }
    // Once, when the last loop ends (or Complete() / Kill(true) is called).
    Self OnComplete(std::function<void()> fn) { DoOnComplete(std::move(fn)); return self(); }

private:
    Self self() const { return *static_cast<const Self*>(this); }
};

}  // namespace vz
