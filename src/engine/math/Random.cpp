#include "engine/math/Random.h"

namespace vz {

namespace {

Random::State MakeState(uint32_t seed) {
    // Spread the seed over the four words with the Mersenne Twister's initialiser, so that
    // close seeds start far apart and no seed gives the all-zero state xorshift cannot leave.
    constexpr uint32_t kMultiplier = 1812433253u;
    Random::State s;
    s.s0 = seed;
    s.s1 = kMultiplier * s.s0 + 1u;
    s.s2 = kMultiplier * s.s1 + 1u;
    s.s3 = kMultiplier * s.s2 + 1u;
    return s;
}

// A fixed start so a headless run that never seeds still repeats.
Random::State g_state = MakeState(0u);

}  // namespace

void Random::InitState(int seed) { g_state = MakeState(static_cast<uint32_t>(seed)); }

uint32_t Random::NextUInt() {
    uint32_t t = g_state.s0 ^ (g_state.s0 << 11);
    g_state.s0 = g_state.s1;
    g_state.s1 = g_state.s2;
    g_state.s2 = g_state.s3;
    g_state.s3 = g_state.s3 ^ (g_state.s3 >> 19) ^ t ^ (t >> 8);
    return g_state.s3;
}

int Random::Range(int minInclusive, int maxExclusive) {
    if (maxExclusive <= minInclusive) return minInclusive;
    uint32_t span = static_cast<uint32_t>(static_cast<int64_t>(maxExclusive) - minInclusive);
    return static_cast<int>(static_cast<int64_t>(minInclusive) + NextUInt() % span);
}

float Random::value() {
    // 23 random bits over 2^23 - 1 reach both 0 and exactly 1.
    return static_cast<float>(NextUInt() & 0x7FFFFFu) / 8388607.0f;
}

float Random::Range(float min, float max) {
    float t = value();
    float v = min + (max - min) * t;
    // Rounding in the step above may land a hair outside the range it was asked for.
    float lo = min < max ? min : max;
    float hi = min < max ? max : min;
    return v < lo ? lo : (v > hi ? hi : v);
}

Random::State Random::state() { return g_state; }

void Random::setState(State s) {
    if (s.s0 == 0 && s.s1 == 0 && s.s2 == 0 && s.s3 == 0) s = MakeState(0u);  // would repeat zero forever
    g_state = s;
}

}  // namespace vz
