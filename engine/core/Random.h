#pragma once
#include <cstdint>
#include <random>

namespace mirel {

// The one random source of the game; seeded from --seed so runs can be replayed.
class Random {
public:
    static void InitState(uint32_t seed) { engine().seed(seed); }
    // Integer in [minInclusive, maxExclusive); minInclusive when the range is empty.
    static int Range(int minInclusive, int maxExclusive);
    // Float in [minInclusive, maxInclusive].
    static float Range(float minInclusive, float maxInclusive);
    static float value() { return Range(0.0f, 1.0f); }

private:
    static std::mt19937& engine();
};

}  // namespace mirel
