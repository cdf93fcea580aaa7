/*
 * Builds tweens and sequences and registers them with the TweenManager, handing back light
 * handles. The value overloads and transform helpers all end in Make, which fills a TweenerCore
 * with getter, setter, end value and duration. Settings chained afterwards change the core that is
 * already registered. Bulk commands such as Kill pass straight to the manager.
 */
#include "engine/time/Tween.h"

#include <memory>

#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "engine/time/TweenManager.h"
#include "engine/time/TweenSequenceCore.h"
#include "engine/time/TweenerCore.h"

namespace vz {
namespace {

template <typename T>
Tweener Make(std::function<T()> getter, std::function<void(T)> setter, T endValue, float duration) {
    // The manager has to receive the core before this function returns: the handle is only a weak
    // reference and would not keep it alive.
    auto core = std::make_shared<TweenerCore<T>>();
    core->getter = std::move(getter);
    core->setter = std::move(setter);
    core->endValue = endValue;
    // Negative and NaN durations become 0, which TweenCore finishes in one step once the delay is
    // over.
    core->duration = duration > 0.0f ? duration : 0.0f;
    TweenManager::Instance().Add(core);
    return Tweener(core);
}

// The helpers' lambdas hold a raw Transform pointer. With the game object as target, IsLive turns
// false when that object is lost, and Kill can find the tween by it.
Tweener WithTransform(Transform* transform, Tweener tween) {
    if (transform) tween.SetTarget(transform->gameObject());
    return tween;
}

}  // namespace

Tweener Tween::To(std::function<float()> g, std::function<void(float)> s, float end, float duration) {
    return Make<float>(std::move(g), std::move(s), end, duration);
}
Tweener Tween::To(std::function<Vector2()> g, std::function<void(Vector2)> s, Vector2 end, float duration) {
    return Make<Vector2>(std::move(g), std::move(s), end, duration);
}
Tweener Tween::To(std::function<Vector3()> g, std::function<void(Vector3)> s, Vector3 end, float duration) {
    return Make<Vector3>(std::move(g), std::move(s), end, duration);
}
Tweener Tween::To(std::function<Color()> g, std::function<void(Color)> s, Color end, float duration) {
    return Make<Color>(std::move(g), std::move(s), end, duration);
}

Tweener Tween::Move(Transform* t, Vector3 end, float duration) {
    // An empty handle: settings chained on it do nothing, so callers need no null check of their
    // own.
    if (!t) return Tweener();
    return WithTransform(t, To([t] { return t->position(); }, [t](Vector3 v) { t->SetPosition(v); }, end, duration));
}

Tweener Tween::LocalMove(Transform* t, Vector3 end, float duration) {
    if (!t) return Tweener();
    return WithTransform(
        t, To([t] { return t->localPosition(); }, [t](Vector3 v) { t->SetLocalPosition(v); }, end, duration));
}

Tweener Tween::Scale(Transform* t, Vector3 end, float duration) {
    if (!t) return Tweener();
    return WithTransform(t,
                         To([t] { return t->localScale(); }, [t](Vector3 v) { t->SetLocalScale(v); }, end, duration));
}

Tweener Tween::Scale(Transform* t, float end, float duration) { return Scale(t, Vector3{end, end, end}, duration); }

// A tween of zero length with nothing to drive: with a delay of 2 it reaches its end at position 2
// and runs OnComplete there.
Tweener Tween::DelayedCall(float delay, std::function<void()> callback, bool unscaledTime) {
    return Make<float>({}, {}, 0.0f, 0.0f)
        .SetDelay(delay)
        .SetUpdate(unscaledTime)
        .SetEase(Ease::Linear)
        .OnComplete(std::move(callback));
}

TweenSequence Tween::Sequence() {
    auto core = std::make_shared<TweenSequenceCore>();
    TweenManager::Instance().Add(core);
    return TweenSequence(core);
}

int Tween::Kill(const Object* target, bool complete) { return TweenManager::Instance().Kill(target, complete); }
int Tween::KillAll(bool complete) { return TweenManager::Instance().KillAll(complete); }
int Tween::Complete(const Object* target) { return TweenManager::Instance().Complete(target); }
bool Tween::IsTweening(const Object* target) { return TweenManager::Instance().IsTweening(target); }
int Tween::TotalActiveTweens() { return static_cast<int>(TweenManager::Instance().activeCount()); }

void Tween::SetCapacity(int tweeners, int sequences) {
    // Tweens and sequences share one reservation. Negative counts are taken as 0, so 200 and -5
    // reserve 200 instead of wrapping to a huge size_t.
    const int total = (tweeners > 0 ? tweeners : 0) + (sequences > 0 ? sequences : 0);
    TweenManager::Instance().Reserve(static_cast<size_t>(total));
}

}  // namespace vz
