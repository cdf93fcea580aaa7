#pragma once

#include <functional>

#include "engine/math/Color.h"
#include "engine/math/Vector2.h"
#include "engine/math/Vector3.h"
#include "engine/time/TweenCore.h"

namespace vz {

// Unclamped interpolation of every value type a tween can drive.
inline float TweenLerp(float a, float b, float t) { return a + (b - a) * t; }
inline Vector2 TweenLerp(Vector2 a, Vector2 b, float t) { return Vector2::LerpUnclamped(a, b, t); }
inline Vector3 TweenLerp(Vector3 a, Vector3 b, float t) { return Vector3::LerpUnclamped(a, b, t); }
inline Color TweenLerp(Color a, Color b, float t) { return Color::LerpUnclamped(a, b, t); }

// A tween of one value between its start (read when the delay is over) and an end value.
template <typename T>
class TweenerCore final : public TweenCore {
public:
    std::function<T()> getter;
    std::function<void(T)> setter;
    T startValue{};
    T endValue{};

protected:
    void Startup() override {
        if (getter) startValue = getter();
        if (relative) endValue = startValue + endValue;
    }
    void ApplyLocal(double local, bool) override {
        float t = duration > 0.0 ? static_cast<float>(local / duration) : 1.0f;
        float e = t >= 1.0f ? 1.0f : (t <= 0.0f ? 0.0f : (customEase ? customEase(t) : EvaluateEase(ease, t)));
        if (setter) setter(TweenLerp(startValue, endValue, e));
    }
};

}  // namespace vz
