/*
 * Checks the easing curves as pure functions of time from 0 to 1, first against known values at
 * chosen points, then at both ends for each ease. The second test also takes each name through
 * ParseEase and back.
 */
#include "engine/tween/Ease.h"

#include <gtest/gtest.h>

namespace mirel {
namespace {

struct EaseCase {
    Ease ease;
    float t;
    float expected;
};

// Values worked out by hand from the curves' formulas.
TEST(EaseTest, KeyPoints) {
    // OutQuad at 0.5 is 1 - 0.5 * 0.5 = 0.75. Back and Elastic leave the 0 to 1 range on purpose,
    // so results must not be clamped.
    const EaseCase cases[] = {
        {Ease::Linear, 0.25f, 0.25f},        {Ease::InSine, 0.5f, 0.2928932f},
        {Ease::OutSine, 0.5f, 0.7071068f},   {Ease::InOutSine, 0.25f, 0.1464466f},
        {Ease::InQuad, 0.5f, 0.25f},         {Ease::OutQuad, 0.5f, 0.75f},
        {Ease::InOutQuad, 0.25f, 0.125f},    {Ease::InOutQuad, 0.75f, 0.875f},
        {Ease::InCubic, 0.5f, 0.125f},       {Ease::OutCubic, 0.5f, 0.875f},
        {Ease::InOutCubic, 0.25f, 0.0625f},  {Ease::InQuart, 0.5f, 0.0625f},
        {Ease::OutQuart, 0.5f, 0.9375f},     {Ease::InOutQuart, 0.75f, 0.96875f},
        {Ease::InQuint, 0.5f, 0.03125f},     {Ease::OutQuint, 0.5f, 0.96875f},
        {Ease::InOutQuint, 0.25f, 0.015625f}, {Ease::InExpo, 0.5f, 0.03125f},
        {Ease::OutExpo, 0.5f, 0.96875f},     {Ease::InOutExpo, 0.25f, 0.015625f},
        {Ease::InCirc, 0.5f, 0.1339746f},    {Ease::OutCirc, 0.5f, 0.8660254f},
        {Ease::InOutCirc, 0.25f, 0.0669873f}, {Ease::InBack, 0.5f, -0.0876975f},
        {Ease::OutBack, 0.5f, 1.0876975f},   {Ease::InOutBack, 0.25f, -0.0996818f},
        {Ease::InElastic, 0.5f, -0.015625f}, {Ease::OutElastic, 0.5f, 1.015625f},
        {Ease::InOutElastic, 0.5f, 0.5f},    {Ease::OutBounce, 0.5f, 0.765625f},
        {Ease::InBounce, 0.5f, 0.234375f},   {Ease::InOutBounce, 0.25f, 0.1171875f},
    };
    for (const EaseCase& c : cases)
        EXPECT_NEAR(EvaluateEase(c.ease, c.t), c.expected, 1e-5f) << EaseName(c.ease) << " at " << c.t;
}

TEST(EaseTest, EveryEaseStartsAtZeroEndsAtOneAndParsesByName) {
    // The cast relies on the enum running from 0 to kEaseCount - 1 without gaps.
    for (int i = 0; i < kEaseCount; ++i) {
        const Ease ease = static_cast<Ease>(i);
        // Exact, not near: the plain InExpo formula gives 2^-10, about 0.001, at 0, which would
        // make a tween jump at its start.
        EXPECT_EQ(EvaluateEase(ease, 0), 0.0f) << EaseName(ease);
        EXPECT_EQ(EvaluateEase(ease, 1), 1.0f) << EaseName(ease);
        EXPECT_EQ(ParseEase(EaseName(ease)), ease);
    }
    EXPECT_EQ(ParseEase("OutQuad"), Ease::OutQuad);
    EXPECT_EQ(kDefaultEase, Ease::OutQuad);
    // Names are case-sensitive, and an unknown or empty one gives an empty optional.
    EXPECT_FALSE(ParseEase("outquad").has_value());
    EXPECT_FALSE(ParseEase("OutWobble").has_value());
    EXPECT_FALSE(ParseEase("").has_value());
}

}  // namespace
}  // namespace mirel
