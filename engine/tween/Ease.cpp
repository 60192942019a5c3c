/*
 * Maps linear progress to eased progress through a closed formula per curve, and converts between
 * curves and their names. EvaluateEase settles both ends before its switch, so the formulas only
 * have to hold strictly between 0 and 1. The name table serves both directions and relies on
 * having the same order as the enum.
 */
#include "engine/tween/Ease.h"

#include "engine/core/Math.h"

#include <array>
#include <cmath>

namespace mirel {
namespace {

constexpr float kHalfPi = kPi / 2;
constexpr float kTwoPi = kPi * 2;
constexpr float kBack = 1.70158f;
// The in-out curve halves its output, so it needs a larger constant to overshoot by about the same
// tenth of the range as the one-way curves.
constexpr float kBackInOut = kBack * 1.525f;
// Measured in units of t, so one full swing takes 0.3 of the tween.
constexpr float kElasticPeriod = 0.3f;
constexpr float kElasticPeriodInOut = 0.45f;

// Indexed by the enum's numeric value, so a new easing must be inserted at the same position here
// as in Ease.
constexpr std::array<std::string_view, kEaseCount> kNames = {
    "Linear",
    "InSine", "OutSine", "InOutSine",
    "InQuad", "OutQuad", "InOutQuad",
    "InCubic", "OutCubic", "InOutCubic",
    "InQuart", "OutQuart", "InOutQuart",
    "InQuint", "OutQuint", "InOutQuint",
    "InExpo", "OutExpo", "InOutExpo",
    "InCirc", "OutCirc", "InOutCirc",
    "InBack", "OutBack", "InOutBack",
    "InElastic", "OutElastic", "InOutElastic",
    "InBounce", "OutBounce", "InOutBounce",
};

// Four pieces of one parabola, shifted so that they meet at 1, where the bounce touches the end
// value. At t = 2/2.75 the second piece gives 0.25 + 0.75 = 1. The later pieces dip to 0.75,
// 0.9375 and 0.984375.
float OutBounce(float t) {
    constexpr float n = 7.5625f, d = 2.75f;
    if (t < 1 / d) return n * t * t;
    if (t < 2 / d) { t -= 1.5f / d; return n * t * t + 0.75f; }
    if (t < 2.5f / d) { t -= 2.25f / d; return n * t * t + 0.9375f; }
    t -= 2.625f / d;
    return n * t * t + 0.984375f;
}

float InBounce(float t) { return 1 - OutBounce(1 - t); }

}  // namespace

float EvaluateEase(Ease ease, float t) {
    // Some formulas miss their ends: InExpo would give 2^-10, about 0.001, at t = 0. Beyond 1,
    // InCirc would take the root of a negative number.
    if (t <= 0) return 0;
    if (t >= 1) return 1;
    switch (ease) {
        case Ease::Linear: return t;
        case Ease::InSine: return 1 - std::cos(t * kHalfPi);
        case Ease::OutSine: return std::sin(t * kHalfPi);
        case Ease::InOutSine: return -0.5f * (std::cos(kPi * t) - 1);
        case Ease::InQuad: return t * t;
        case Ease::OutQuad: return t * (2 - t);
        // Both halves give 0.5 at t = 0.5, so the curve has no jump. The other in-out cases join
        // there as well.
        case Ease::InOutQuad: return t < 0.5f ? 2 * t * t : -1 + (4 - 2 * t) * t;
        case Ease::InCubic: return t * t * t;
        case Ease::OutCubic: { float u = t - 1; return u * u * u + 1; }
        case Ease::InOutCubic: {
            if (t < 0.5f) return 4 * t * t * t;
            // Runs from -1 to 0 over the second half, which takes the result from 0.5 to 1.
            float u = 2 * t - 2;
            return 0.5f * u * u * u + 1;
        }
        case Ease::InQuart: return t * t * t * t;
        case Ease::OutQuart: { float u = t - 1; return 1 - u * u * u * u; }
        case Ease::InOutQuart: {
            if (t < 0.5f) return 8 * t * t * t * t;
            // Here the offset runs from -0.5 to 0 without doubling, and the factor 8 makes up for
            // it: 8 * 0.5^4 = 0.5.
            float u = t - 1;
            return 1 - 8 * u * u * u * u;
        }
        case Ease::InQuint: return t * t * t * t * t;
        case Ease::OutQuint: { float u = t - 1; return 1 + u * u * u * u * u; }
        case Ease::InOutQuint: {
            if (t < 0.5f) return 16 * t * t * t * t * t;
            float u = t - 1;
            return 1 + 16 * u * u * u * u * u;
        }
        case Ease::InExpo: return std::exp2(10 * (t - 1));
        case Ease::OutExpo: return 1 - std::exp2(-10 * t);
        case Ease::InOutExpo:
            if (t < 0.5f) return 0.5f * std::exp2(20 * t - 10);
            return 1 - 0.5f * std::exp2(10 - 20 * t);
        case Ease::InCirc: return 1 - std::sqrt(1 - t * t);
        case Ease::OutCirc: { float u = t - 1; return std::sqrt(1 - u * u); }
        case Ease::InOutCirc: {
            if (t < 0.5f) return 0.5f * (1 - std::sqrt(1 - 4 * t * t));
            float u = 2 * t - 2;
            return 0.5f * (std::sqrt(1 - u * u) + 1);
        }
        case Ease::InBack: return t * t * ((kBack + 1) * t - kBack);
        case Ease::OutBack: { float u = t - 1; return u * u * ((kBack + 1) * u + kBack) + 1; }
        case Ease::InOutBack: {
            float u = 2 * t;
            if (u < 1) return 0.5f * (u * u * ((kBackInOut + 1) * u - kBackInOut));
            u -= 2;
            return 0.5f * (u * u * ((kBackInOut + 1) * u + kBackInOut) + 2);
        }
        // Amplitude 1, so the phase shift is a quarter period.
        case Ease::InElastic: {
            // The quarter-period shift makes the sine -1 at u = 0, so the negated product reaches
            // 1 just as t does.
            constexpr float p = kElasticPeriod, s = p / 4;
            float u = t - 1;
            return -(std::exp2(10 * u) * std::sin((u - s) * kTwoPi / p));
        }
        case Ease::OutElastic: {
            constexpr float p = kElasticPeriod, s = p / 4;
            return std::exp2(-10 * t) * std::sin((t - s) * kTwoPi / p) + 1;
        }
        case Ease::InOutElastic: {
            constexpr float p = kElasticPeriodInOut, s = p / 4;
            float u = 2 * t - 1;
            if (u < 0) return -0.5f * std::exp2(10 * u) * std::sin((u - s) * kTwoPi / p);
            return 0.5f * std::exp2(-10 * u) * std::sin((u - s) * kTwoPi / p) + 1;
        }
        case Ease::InBounce: return InBounce(t);
        case Ease::OutBounce: return OutBounce(t);
        // Each half plays a full bounce at double speed and half height.
        case Ease::InOutBounce: return t < 0.5f ? 0.5f * InBounce(2 * t) : 0.5f * OutBounce(2 * t - 1) + 0.5f;
    }
    // Reached only by a value outside the enum, which then behaves as Linear.
    return t;
}

// The value is used as an index without a range check, so it must be one of the enumerators.
std::string_view EaseName(Ease ease) { return kNames[static_cast<size_t>(ease)]; }

// The match is exact and case-sensitive: "outquad" yields nothing.
std::optional<Ease> ParseEase(std::string_view name) {
    for (int i = 0; i < kEaseCount; ++i)
        if (kNames[static_cast<size_t>(i)] == name) return static_cast<Ease>(i);
    return std::nullopt;
}

}  // namespace mirel
