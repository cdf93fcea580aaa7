#pragma once

#include <cstdint>

namespace vz {

// The engine's seedable generator (xorshift128). One global stream shared by all game code;
// the same seed gives the same sequence on every machine and build. Not for secrets: nonces
// come from SecureRandom.
class Random {
public:
    struct State {
        uint32_t s0 = 0, s1 = 0, s2 = 0, s3 = 0;
        constexpr bool operator==(const State&) const = default;
    };

    static void InitState(int seed);
    // Integer in [minInclusive, maxExclusive); gives minInclusive when the range is empty or reversed.
    static int Range(int minInclusive, int maxExclusive);
    // Float in [min, max], both ends included; a reversed range gives a value in [max, min].
    static float Range(float min, float max);
    // Float in [0, 1], both ends included.
    static float value();

    // Saving and restoring the state replays the same values, e.g. around a preview that must
    // not disturb the game's sequence.
    static State state();
    static void setState(State s);

    // The raw 32-bit output every other call is built on.
    static uint32_t NextUInt();
};

}  // namespace vz
