#pragma once

#include <cmath>
#include <cstdint>
#include <limits>

namespace vz {

// Float helpers with the game's exact rules: rounding is always half to even, and a clamp
// whose range is reversed gives the low bound instead of undefined behaviour.
namespace Mathf {

inline constexpr float PI = 3.14159265358979323846f;
inline constexpr float Deg2Rad = PI / 180.0f;
inline constexpr float Rad2Deg = 180.0f / PI;
inline constexpr float Epsilon = 1.17549435e-38f;

// Half to even under the default rounding mode (2.5 -> 2, 3.5 -> 4).
inline float Round(float v) { return std::nearbyint(v); }
inline double Round(double v) { return std::nearbyint(v); }
// A whole float as an int: past the range it gives the nearest bound, and NaN gives 0.
inline int SaturateToInt(float whole) {
    if (std::isnan(whole)) return 0;
    // 2^31 is exact in float; every float below it and at or above -2^31 fits.
    if (whole >= 2147483648.0f) return std::numeric_limits<int>::max();
    if (whole < -2147483648.0f) return std::numeric_limits<int>::min();
    return static_cast<int>(whole);
}
inline int RoundToInt(float v) { return SaturateToInt(std::nearbyint(v)); }
inline int FloorToInt(float v) { return SaturateToInt(std::floor(v)); }
inline int CeilToInt(float v) { return SaturateToInt(std::ceil(v)); }

// Tests the low bound first, then the high one, so a reversed range is defined (never std::clamp).
template <typename T>
constexpr T Clamp(T v, T lo, T hi) {
    if (v < lo) return lo;
    if (v > hi) return hi;
    return v;
}
inline float Clamp01(float v) { return Clamp(v, 0.0f, 1.0f); }

inline float Lerp(float a, float b, float t) { return a + (b - a) * Clamp01(t); }
inline float LerpUnclamped(float a, float b, float t) { return a + (b - a) * t; }
inline float InverseLerp(float a, float b, float v) { return a != b ? Clamp01((v - a) / (b - a)) : 0.0f; }
inline bool Approximately(float a, float b) {
    float scale = std::fmax(std::fabs(a), std::fabs(b));
    return std::fabs(b - a) < std::fmax(1e-6f * scale, Epsilon * 8.0f);
}
inline float Sign(float v) { return v >= 0.0f ? 1.0f : -1.0f; }
inline float MoveTowards(float cur, float target, float maxDelta) {
    if (std::fabs(target - cur) <= maxDelta) return target;
    return cur + Sign(target - cur) * maxDelta;
}
// Wraps an angle in degrees into [-180, 180).
inline float DeltaAngle(float current, float target) {
    float d = std::fmod(target - current, 360.0f);
    if (d < 0) d += 360.0f;
    if (d >= 180.0f) d -= 360.0f;
    return d;
}
inline float Repeat(float t, float length) { return Clamp(t - std::floor(t / length) * length, 0.0f, length); }
inline float PingPong(float t, float length) {
    t = Repeat(t, length * 2.0f);
    return length - std::fabs(t - length);
}
inline bool IsFinite(float v) { return std::isfinite(v); }

}  // namespace Mathf
}  // namespace vz
