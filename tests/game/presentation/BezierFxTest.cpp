/*
 * Checks the flight of a node along a curve to a target: first the computed points alone, then the
 * timed run on two scene nodes. The flyer is hidden on construction, PlayFx shows and launches it,
 * and the callback runs once, a pause after landing. SetActive(false) blocks launching until it is
 * set back to true.
 */
#include "game/presentation/BezierFx.h"

#include "tests/game/GameFixture.h"

#include <cmath>

namespace mirel {
namespace {

using testing::GameTest;

float Distance(Vector3 a, Vector3 b) {
    const Vector3 d = a - b;
    return std::sqrt(d.x * d.x + d.y * d.y + d.z * d.z);
}

TEST(BezierFxArc, EndsExactlyAtTheDestinationAndLeavesTheStartOut) {
    const Vector3 s{-300, -200, 0}, e{400, 700, 0};
    const auto points = BezierFx::ArcPoints(s, e, 0.3f, 1.0f, 15);
    ASSERT_EQ(points.size(), 15u);
    EXPECT_EQ(points.back().x, e.x);
    EXPECT_EQ(points.back().y, e.y);
    for (const auto& p : points) EXPECT_GT(Distance(p, s), 1.0f);
    // The first point is B(1/15) with the control point (S + E) * 0.3 lifted by 1.
    const Vector3 c{(s.x + e.x) * 0.3f, (s.y + e.y) * 0.3f + 1.0f, 0};
    // With the start left out, point i of 15 sits at t = i / 15, so the first is at 1/15 and the
    // last at exactly 1. Here the control point is (30, 151).
    const float t = 1.0f / 15, u = 1 - t;
    EXPECT_NEAR(points.front().x, u * u * s.x + 2 * t * u * c.x + t * t * e.x, 1e-3f);
    EXPECT_NEAR(points.front().y, u * u * s.y + 2 * t * u * c.y + t * t * e.y, 1e-3f);
}

class BezierFxTest : public GameTest {
protected:
    void SetUp() override {
        GameTest::SetUp();
        heart = GameObject::Create("Heart");
        box = GameObject::Create("ScoreBox");
        heart->transform().setPosition({-200, -300, 0});
        box->transform().setPosition({250, 600, 0});
    }
    GameObject* heart = nullptr;
    GameObject* box = nullptr;
    int arrived = 0;
};

TEST_F(BezierFxTest, FlyerIsHiddenUntilLaunchedAndLandsOnTheBoxBeforeOnArrivedRuns) {
    // Duration 2: 0.4 s delay, then a 1 s flight, landing at 1.4 s; onArrived at 1.7 s.
    BezierFx fx(heart, box, 2.0f, [this] { ++arrived; });
    EXPECT_FALSE(heart->activeSelf());
    fx.PlayFx();
    EXPECT_TRUE(heart->activeSelf());
    // Sampled at 1.5 s (landed), 1.65 s (still waiting), 1.75 s (arrived) and 3.75 s (not called
    // again).
    Seconds(1.5f);
    EXPECT_LT(Distance(heart->transform().position(), box->transform().position()), 0.5f);
    EXPECT_EQ(arrived, 0);
    Seconds(0.15f);
    EXPECT_EQ(arrived, 0) << "onArrived must wait 0.3 s after landing";
    Seconds(0.1f);
    EXPECT_EQ(arrived, 1);
    Seconds(2.0f);
    EXPECT_EQ(arrived, 1);
}

TEST_F(BezierFxTest, HiddenFlyerIgnoresPlayFxUntilShownAgain) {
    BezierFx fx(heart, box, 1.0f, [this] { ++arrived; });
    const Vector3 start = heart->transform().position();
    fx.SetActive(false);
    fx.PlayFx();
    // The same wait is long enough for a full run below, so an unmoved flyer here means PlayFx did
    // nothing.
    Seconds(2.0f);
    EXPECT_FALSE(heart->activeSelf());
    EXPECT_EQ(Distance(heart->transform().position(), start), 0.0f);
    EXPECT_EQ(arrived, 0);

    fx.SetActive(true);
    fx.PlayFx();
    Seconds(2.0f);
    EXPECT_EQ(arrived, 1);
    EXPECT_LT(Distance(heart->transform().position(), box->transform().position()), 0.5f);
}

}  // namespace
}  // namespace mirel
