/*
 * Both ranges draw from one generator, so a replay needs the same seed and the same order of
 * calls.
 */
#include "engine/core/Random.h"

namespace mirel {

std::mt19937& Random::engine() {
    static std::mt19937 e(12345u);
    return e;
}

int Random::Range(int minInclusive, int maxExclusive) {
    if (maxExclusive <= minInclusive) return minInclusive;
    // This distribution includes its upper bound, hence the minus one: Range(0, 3) yields 0, 1 or
    // 2.
    return std::uniform_int_distribution<int>(minInclusive, maxExclusive - 1)(engine());
}

float Random::Range(float minInclusive, float maxInclusive) {
    if (maxInclusive <= minInclusive) return minInclusive;
    return std::uniform_real_distribution<float>(minInclusive, maxInclusive)(engine());
}

}  // namespace mirel
