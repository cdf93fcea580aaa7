#pragma once

#include <functional>

#include "engine/math/Color.h"
#include "engine/math/Vector2.h"
#include "engine/math/Vector3.h"
#include "engine/time/Ease.h"
#include "engine/time/TweenSequence.h"
#include "engine/time/Tweener.h"

namespace vz {

class Object;
class Transform;

// Tweens: values driven from where they are to an end value over time, eased, delayed, looped or
// laid out in sequences. Every call returns a weak handle; the TweenManager owns the tween.
//
//   Tween::To([&] { return alpha; }, [&](float a) { alpha = a; }, 0.0f, 0.3f)
//       ->SetEase(Ease::OutQuad)->SetDelay(0.2f)->SetTarget(this)->OnComplete([] { ... });
//
// The start value is read when the delay is over. Defaults: ease OutQuad, one loop, scaled time.
class Tween {
public:
    static Tweener To(std::function<float()> getter, std::function<void(float)> setter, float endValue, float duration);
    static Tweener To(std::function<Vector2()> getter, std::function<void(Vector2)> setter, Vector2 endValue,
                      float duration);
    static Tweener To(std::function<Vector3()> getter, std::function<void(Vector3)> setter, Vector3 endValue,
                      float duration);
    static Tweener To(std::function<Color()> getter, std::function<void(Color)> setter, Color endValue,
                      float duration);

    // Transform tweens; the transform's object is their target.
    static Tweener Move(Transform* transform, Vector3 endValue, float duration);
    static Tweener LocalMove(Transform* transform, Vector3 endValue, float duration);
    static Tweener Scale(Transform* transform, Vector3 endValue, float duration);
    static Tweener Scale(Transform* transform, float endValue, float duration);

    // Calls `callback` once after `delay` seconds (real seconds when unscaledTime).
    static Tweener DelayedCall(float delay, std::function<void()> callback, bool unscaledTime = false);

    static TweenSequence Sequence();

    // Kills the tweens of `target` (a game object or a component); complete = true jumps each to
    // its end and runs its OnComplete first. Returns how many were killed.
    static int Kill(const Object* target, bool complete = false);
    static int KillAll(const Object* target, bool complete = false) { return Kill(target, complete); }
    static int KillAll(bool complete = false);
    static int Complete(const Object* target);
    static bool IsTweening(const Object* target);
    // Tweens and sequences alive, not counting those inside sequences.
    static int TotalActiveTweens();

    // Room for this many tweens and sequences before any allocation (a hint).
    static void SetCapacity(int tweeners, int sequences);
};

}  // namespace vz
