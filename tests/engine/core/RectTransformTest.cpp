/*
 * Checks the geometry of RectTransform: how anchors, pivot and size give a rectangle, and how
 * points pass between local, world and screen space. A table of layouts covers the rectangle and
 * local position, and separate tests cover offsets, conversions through a scaled and rotated
 * chain, and changes of parent. Nodes not given anchors or a pivot rely on centred defaults.
 */
#include "engine/core/GameObject.h"
#include "tests/engine/core/CoreFixture.h"

namespace mirel {
namespace {

using testing::SceneTest;

// The size is the parent's size times the anchor span, plus sizeDelta, and the rectangle starts at
// -pivot * size. For "stretch both, inset" that is 200 * 1 - 20 = 180 wide from -90. The local
// position is the anchor point seen from the parent's centre plus anchoredPosition: for "top-right
// anchor, pivot 1", (200, 150) + (-4, -6) = (196, 144).
struct LayoutCase {
    const char* what;
    Vector2 parentSize;
    Vector2 anchorMin, anchorMax, pivot, anchoredPosition, sizeDelta;
    Rect expectedRect;         // local rectangle
    Vector2 expectedLocalPos;  // in the parent's local space (parent pivot at centre)
};

class RectLayout : public SceneTest, public ::testing::WithParamInterface<LayoutCase> {};

TEST_P(RectLayout, RectAndLocalPosition) {
    const LayoutCase& c = GetParam();
    GameObject* parent = GameObject::Create("Parent");
    parent->transform().setSizeDelta(c.parentSize);
    GameObject* child = GameObject::Create("Child", parent);
    RectTransform& rt = child->transform();
    rt.setAnchors(c.anchorMin, c.anchorMax);
    rt.setPivot(c.pivot);
    rt.setAnchoredPosition(c.anchoredPosition);
    rt.setSizeDelta(c.sizeDelta);
    EXPECT_EQ(rt.rect(), c.expectedRect) << c.what;
    EXPECT_EQ(rt.localPosition().xy(), c.expectedLocalPos) << c.what;
}

// Tests are named by index because the descriptions hold spaces and commas, which test names don't
// allow; the description appears in the failure text instead.
INSTANTIATE_TEST_SUITE_P(
    Cases, RectLayout,
    ::testing::Values(
        LayoutCase{"centred fixed size", {200, 100}, {.5f, .5f}, {.5f, .5f}, {.5f, .5f}, {0, 0}, {50, 20}, {-25, -10, 50, 20}, {0, 0}},
        LayoutCase{"stretch both, inset", {200, 100}, {0, 0}, {1, 1}, {.5f, .5f}, {0, 0}, {-20, -10}, {-90, -45, 180, 90}, {0, 0}},
        LayoutCase{"bottom-left anchor, pivot 0", {200, 100}, {0, 0}, {0, 0}, {0, 0}, {10, 5}, {30, 30}, {0, 0, 30, 30}, {-90, -45}},
        LayoutCase{"top-right anchor, pivot 1", {400, 300}, {1, 1}, {1, 1}, {1, 1}, {-4, -6}, {40, 40}, {-40, -40, 40, 40}, {196, 144}},
        LayoutCase{"stretch x, top", {400, 300}, {0, 1}, {1, 1}, {.5f, 1}, {0, -10}, {0, 60}, {-200, -60, 400, 60}, {0, 140}},
        LayoutCase{"stretch y only, pivot left", {100, 800}, {0, 0}, {0, 1}, {0, .5f}, {5, 0}, {20, 0}, {0, -400, 20, 800}, {-45, 0}}),
    [](const auto& info) { return "case" + std::to_string(info.index); });

TEST_F(SceneTest, OffsetsMoveEdgesAndKeepTheOtherEdge) {
    GameObject* parent = GameObject::Create("Parent");
    parent->transform().setSizeDelta({300, 300});
    RectTransform& rt = GameObject::Create("Child", parent)->transform();
    rt.setAnchors({0, 0}, {1, 1});
    rt.setSizeDelta({0, 0});
    // With stretched anchors the offsets are distances from the parent's edges: 300 - 10 - 30 =
    // 260 wide and 300 - 20 - 40 = 240 high. Setting the second offset must leave the first as it
    // was.
    rt.setOffsetMin({10, 20});
    rt.setOffsetMax({-30, -40});
    EXPECT_EQ(rt.rect().size(), (Vector2{260, 240}));
    EXPECT_EQ(rt.offsetMin(), (Vector2{10, 20}));
    EXPECT_EQ(rt.offsetMax(), (Vector2{-30, -40}));
    // Axis 0 is the width. The anchors still span all 300 units, so sizeDelta has to make up the
    // difference of -200.
    rt.SetSizeWithCurrentAnchors(0, 100);
    EXPECT_FLOAT_EQ(rt.rect().width, 100);
}

TEST_F(SceneTest, WorldAndScreenConversionsFollowScaleRotationAndParents) {
    GameObject* root = GameObject::Create("Root");
    RectTransform& r = root->transform();
    r.setSizeDelta({1080, 1920});
    r.setLocalScale({0.5f, 0.5f, 1});
    r.setLocalPosition({270, 480, 0});  // a 540×960 screen
    GameObject* child = GameObject::Create("Child", root);
    RectTransform& c = child->transform();
    c.setSizeDelta({100, 100});
    c.setAnchoredPosition({200, 0});
    c.setLocalRotationZ(90);

    // The child's offset of 200 is halved by the root's scale: 270 + 100 = 370. Its own rotation
    // does not move its pivot.
    EXPECT_NEAR(c.position().x, 370, 1e-3);
    EXPECT_NEAR(c.position().y, 480, 1e-3);
    Vector3 corners[4];
    c.GetWorldCorners(corners);
    // Rotated by 90°: the local bottom-left (-50,-50) lands at (+25,-25) from the centre.
    EXPECT_NEAR(corners[0].x, 395, 1e-3);
    EXPECT_NEAR(corners[0].y, 455, 1e-3);

    Vector2 local;
    // The point is 20 above the centre on screen, which is 40 once the scale is undone, and
    // turning back by 90° lays it along local x. At y = 530 the same steps give 100, outside the
    // half width of 50.
    ASSERT_TRUE(RectTransform::ScreenPointToLocalPointInRectangle(c, {370, 500}, local));
    EXPECT_NEAR(local.x, 40, 1e-3);
    EXPECT_NEAR(local.y, 0, 1e-3);
    EXPECT_TRUE(RectTransform::RectangleContainsScreenPoint(c, {370, 500}));
    EXPECT_FALSE(RectTransform::RectangleContainsScreenPoint(c, {370, 530}));

    c.setPosition({100, 100, 0});
    EXPECT_NEAR(c.position().x, 100, 1e-3);
    EXPECT_NEAR(c.position().y, 100, 1e-3);
    // World 100 is 170 left of the root, and -170 / 0.5 = -340 in the root's units.
    EXPECT_NEAR(c.anchoredPosition().x, -340, 1e-3);
}

TEST_F(SceneTest, ReparentingKeepsWorldPositionWhenAsked) {
    GameObject* a = GameObject::Create("A");
    a->transform().setLocalPosition({100, 50, 0});
    a->transform().setLocalScale({2, 2, 1});
    GameObject* b = GameObject::Create("B");
    GameObject* n = GameObject::Create("N", a);
    n->transform().setAnchoredPosition({10, 10});
    Vector3 before = n->transform().position();
    // Keeping the world place means new local values: the node sat at 100 + 2 * 10 = 120, and B
    // has no scale, so the node itself takes on the scale of 2.
    n->SetParent(b, true);
    EXPECT_NEAR(n->transform().position().x, before.x, 1e-3);
    EXPECT_NEAR(n->transform().position().y, before.y, 1e-3);
    EXPECT_NEAR(n->transform().localScale().x, 2, 1e-4);
    // Without keeping the world place the local scale of 2 stays as it is, now multiplied by A's
    // own 2.
    n->SetParent(a, false);
    EXPECT_EQ(n->transform().localScale().x, 2);
    EXPECT_EQ(n->parent(), a);
}

}  // namespace
}  // namespace mirel
