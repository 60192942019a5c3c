#include "engine/ui/CanvasGroup.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Selectable.h"
#include "tests/engine/ui/UIFixture.h"

namespace mirel {
namespace {

using testing::UITest;

// Two overlapping buttons; "Front" is drawn last, so it is on top.
constexpr const char* kOverlap = R"({
  "name": "Overlap", "rect": { "anchor": "stretch" },
  "children": [
    { "name": "Back", "rect": { "size": [400, 400] },
      "components": [ { "type": "Image" }, { "type": "Button" } ] },
    { "name": "Front", "rect": { "size": [200, 200] },
      "components": [ { "type": "CanvasGroup" } ],
      "children": [ { "name": "Face", "rect": { "anchor": "stretch" },
                      "components": [ { "type": "Image" }, { "type": "Button" } ] } ] },
    { "name": "Label", "rect": { "size": [400, 400] },
      "components": [ { "type": "Text", "text": "no raycast" } ] }
  ] })";

TEST_F(UITest, ATapReachesOnlyTheTopMostRaycastTarget) {
    GameObject* root = FromJson(kOverlap);
    int back = 0, front = 0;
    root->Find("Back")->GetComponent<Button>()->onClick().AddListener([&] { ++back; });
    root->Find("Front/Face")->GetComponent<Button>()->onClick().AddListener([&] { ++front; });
    driver->Frames(1);
    std::string error;
    ASSERT_TRUE(driver->Tap("CanvasRoot/Canvas/Overlap(Clone)/Front/Face", error)) << error;
    EXPECT_EQ(front, 1);
    EXPECT_EQ(back, 0) << "the text on top is not a raycast target and the back button is covered";

    // Where only the back button lies, it gets the tap.
    Vector2 c = TestDriver::ScreenCenter(root->Find("Back"));
    Input::Press(c + Vector2{150, 150});
    driver->Frames(1);
    Input::Release(c + Vector2{150, 150});
    driver->Frames(1);
    EXPECT_EQ(back, 1);
    EXPECT_EQ(front, 1);
}

TEST_F(UITest, AGroupThatDoesNotBlockRaycastsLetsTheTapThrough) {
    GameObject* root = FromJson(kOverlap);
    int back = 0, front = 0;
    root->Find("Back")->GetComponent<Button>()->onClick().AddListener([&] { ++back; });
    root->Find("Front/Face")->GetComponent<Button>()->onClick().AddListener([&] { ++front; });
    root->Find("Front")->GetComponent<CanvasGroup>()->setBlocksRaycasts(false);
    driver->Frames(1);
    std::string error;
    ASSERT_TRUE(driver->Tap("CanvasRoot/Canvas/Overlap(Clone)/Front/Face", error));
    EXPECT_EQ(front, 0);
    EXPECT_EQ(back, 1);

    // Not interactable: the tap lands on the face but the button ignores it.
    root->Find("Front")->GetComponent<CanvasGroup>()->setBlocksRaycasts(true);
    root->Find("Front")->GetComponent<CanvasGroup>()->setInteractable(false);
    ASSERT_TRUE(driver->Tap("CanvasRoot/Canvas/Overlap(Clone)/Front/Face", error));
    EXPECT_EQ(front, 0);
    EXPECT_EQ(back, 1);
}

constexpr const char* kList = R"({
  "name": "List", "rect": { "size": [600, 800] },
  "components": [ { "type": "Image" },
                  { "type": "ScrollRect", "content": "Viewport/Content", "viewport": "Viewport" } ],
  "children": [ { "name": "Viewport", "rect": { "anchor": "stretch" }, "components": [ { "type": "RectMask2D" } ],
    "children": [ { "name": "Content", "rect": { "anchor": "stretchTop", "pivot": [0.5, 1], "size": [0, 0] },
      "components": [ { "type": "VerticalLayoutGroup", "spacing": 10 },
                      { "type": "ContentSizeFitter", "verticalFit": "PreferredSize" } ] } ] } ] })";

TEST_F(UITest, ADragOnAScrollViewMovesItsContentAndClicksNoCell) {
    GameObject* list = FromJson(kList);
    GameObject* content = list->Find("Viewport/Content");
    auto cell = Template::Parse(R"({ "name": "Cell", "rect": { "size": [600, 100] },
        "components": [ { "type": "Image" }, { "type": "Button" } ] })", "cell.json");
    int clicks = 0;
    for (int i = 0; i < 20; ++i)
        cell->Instantiate(content)->GetComponent<Button>()->onClick().AddListener([&] { ++clicks; });
    driver->Frames(2);
    EXPECT_FLOAT_EQ(content->transform().rect().height, 20 * 100 + 19 * 10);
    float before = content->transform().anchoredPosition().y;

    std::string error;
    ASSERT_TRUE(driver->Drag("CanvasRoot/Canvas/List(Clone)", {0, -200}, {0, 200}, 0.3f, error)) << error;
    float moved = content->transform().anchoredPosition().y - before;
    EXPECT_GT(moved, 300);
    EXPECT_EQ(clicks, 0);
    driver->Seconds(1);
    EXPECT_GT(content->transform().anchoredPosition().y - before, moved) << "inertia carries it on";

    // Dragging past the top springs back to the edge.
    ASSERT_TRUE(driver->Drag("CanvasRoot/Canvas/List(Clone)", {0, 200}, {0, -300}, 0.2f, error));
    ASSERT_TRUE(driver->Drag("CanvasRoot/Canvas/List(Clone)", {0, 200}, {0, -300}, 0.2f, error));
    ASSERT_TRUE(driver->Drag("CanvasRoot/Canvas/List(Clone)", {0, 200}, {0, -300}, 0.2f, error));
    ASSERT_TRUE(driver->Drag("CanvasRoot/Canvas/List(Clone)", {0, 200}, {0, -300}, 0.2f, error));
    driver->Seconds(2);
    EXPECT_NEAR(content->transform().anchoredPosition().y, before, 1.0f);
    EXPECT_EQ(clicks, 0);

    ASSERT_TRUE(driver->Tap("CanvasRoot/Canvas/List(Clone)/Viewport/Content/#0", error));
    EXPECT_EQ(clicks, 1) << "a tap still clicks";
}

TEST_F(UITest, PathsWithChildIndicesResolve) {
    FromJson(kOverlap);
    EXPECT_EQ(TestDriver::Resolve("CanvasRoot/Canvas/Overlap(Clone)/#1/#0"),
              Scene::Active().Find("CanvasRoot/Canvas/Overlap(Clone)/Front/Face"));
    EXPECT_EQ(TestDriver::Resolve("CanvasRoot/Canvas/Overlap(Clone)/#9"), nullptr);
    EXPECT_EQ(TestDriver::Resolve("CanvasRoot/Nope"), nullptr);
}

TEST_F(UITest, EveryTargetUnderAPointComesNearestFirstAndAClickCanBeSentToOneNode) {
    GameObject* root = FromJson(kOverlap);
    int back = 0, front = 0;
    root->Find("Back")->GetComponent<Button>()->onClick().AddListener([&] { ++back; });
    root->Find("Front/Face")->GetComponent<Button>()->onClick().AddListener([&] { ++front; });
    driver->Frames(1);
    GameObject* face = root->Find("Front/Face");
    const std::vector<GameObject*> hits = UISystem::Get().RaycastAll(TestDriver::ScreenCenter(face));
    EXPECT_EQ(hits, (std::vector<GameObject*>{face, root->Find("Back")})) << "the label is no target";

    // Sent to the face's parent, which has no click receiver of its own, a click reaches nobody.
    PointerEventData e;
    UISystem::SendPointerClick(root->Find("Front"), e);
    EXPECT_EQ(front + back, 0);
    UISystem::SendPointerClick(face, e);
    EXPECT_EQ(front, 1);
    EXPECT_EQ(back, 0);
}

}  // namespace
}  // namespace mirel
