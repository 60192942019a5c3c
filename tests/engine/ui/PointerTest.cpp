/*
 * Follows taps, presses and drags from the finger to the node that reacts to them. Most tests
 * build the same overlapping buttons, count clicks through listeners and drive input in one of two
 * ways: through the test driver, which refuses nodes a finger could not reach, or through raw
 * Input calls, which need a frame after the press and another after the release. A scrolling list
 * shows that a drag moves content without clicking, and the last tests look up nodes by child
 * index and query or bypass the raycast directly.
 */
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Selectable.h"
#include "tests/engine/ui/UIFixture.h"

#include <functional>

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

// Front covers ±100 around the centre and Back ±200, so a tap at the centre lies over both
// buttons, and the text on top of them as well.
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
    // At 150 from the centre on both axes the point is outside Front and still inside Back. The
    // text covers it too and must let it pass.
    Input::Press(c + Vector2{150, 150});
    // Press and release are given a frame each, so that the press is handled before the finger
    // lifts.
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
    // Set on the parent, it must also take the Face below it out of the raycast.
    root->Find("Front")->GetComponent<CanvasGroup>()->setBlocksRaycasts(false);
    driver->Frames(1);
    // A finger on the face: the driver itself would refuse, the face is not what it touches.
    const Vector2 c = TestDriver::ScreenCenter(root->Find("Front/Face"));
    Input::Press(c);
    driver->Frames(1);
    Input::Release(c);
    driver->Frames(1);
    EXPECT_EQ(front, 0);
    EXPECT_EQ(back, 1);
    std::string error;

    // Not interactable: the tap lands on the face but the button ignores it.
    root->Find("Front")->GetComponent<CanvasGroup>()->setBlocksRaycasts(true);
    root->Find("Front")->GetComponent<CanvasGroup>()->setInteractable(false);
    // The driver succeeds because the face is what the finger touches; whether the button reacts
    // is not its concern. Back keeps its single click from before, so a button that ignores a tap
    // does not hand it on to the one beneath.
    ASSERT_TRUE(driver->Tap("CanvasRoot/Canvas/Overlap(Clone)/Front/Face", error));
    EXPECT_EQ(front, 0);
    EXPECT_EQ(back, 1);
}

// The driver does only what a finger could: each refusal names the node and the reason.
TEST_F(UITest, TheDriverRefusesWhatAFingerCannotTouch) {
    // Paths are relative to the Overlap node. The reason is the text that must follow the quoted
    // path in the error, and it may be just the beginning of it.
    struct Case {
        const char* what;
        std::function<void(GameObject*)> arrange;
        const char* path;
        const char* reason;  // empty: the tap lands
    };
    // The label is drawn last yet counts as covered, because a raycast passes through it to the
    // face. The off-screen case moves Front by 600 from the centre of a 1080 wide screen: 540 +
    // 600 = 1140.
    const Case cases[] = {
        {"the top button", [](GameObject*) {}, "Front/Face", ""},
        {"a button under another", [](GameObject*) {}, "Back", "is covered by 'CanvasRoot/Canvas/Overlap(Clone)/Front/Face'"},
        {"a text over a button", [](GameObject*) {}, "Label", "is covered by"},
        {"an inactive one", [](GameObject* r) { r->Find("Front")->SetActive(false); }, "Front/Face", "is inactive"},
        {"a faded one", [](GameObject* r) { r->Find("Front")->GetComponent<CanvasGroup>()->setAlpha(0); }, "Front/Face",
         "is fully transparent"},
        {"one off the right edge",
         [](GameObject* r) { r->Find("Front")->transform().setAnchoredPosition({600, 0}); }, "Front/Face",
         "is off screen: its centre (1140, 960) is outside the 1080x1920 screen"},
    };
    for (const Case& c : cases) {
        // Each case rearranges the nodes, so it gets a scene of its own, with the canvas root made
        // again before the JSON is loaded.
        Scene::Active().Clear();
        UISystem::Get().CreateCanvasRoot(0.5f);
        GameObject* root = FromJson(kOverlap);
        int clicks = 0;
        for (const char* b : {"Back", "Front/Face"})
            root->Find(b)->GetComponent<Button>()->onClick().AddListener([&] { ++clicks; });
        c.arrange(root);
        // Runs a frame so the new nodes and the arrangement are in place before the driver judges
        // them.
        driver->Frames(1);
        const std::string path = std::string("CanvasRoot/Canvas/Overlap(Clone)/") + c.path;
        for (int how = 0; how < 3; ++how) {
            std::string error;
            const bool ok = how == 0   ? driver->Tap(path, error)
                            : how == 1 ? driver->Press(path, error)
                                       : driver->Drag(path, {0, 0}, {300, 0}, 0.1f, error);
            // Lifts the finger after a press that landed, which completes a click and leaves no
            // finger down for the drag that follows. A refused press has nothing to release.
            if (how == 1 && ok) driver->Release();
            EXPECT_EQ(ok, !*c.reason) << c.what << " (" << how << "): " << error;
            if (*c.reason) {
                EXPECT_NE(error.find("'" + path + "' " + c.reason), std::string::npos) << c.what << ": " << error;
            }
        }
        // The tap and the released press make two clicks. The drag ends 300 right of the centre,
        // well off the 200 wide face, so it adds none; a refused gesture must not click at all.
        EXPECT_EQ(clicks, *c.reason ? 0 : 2) << c.what;
    }
}

// The content starts with no height and hangs from the viewport's top by its pivot. Its fitter
// makes it as tall as the cells, and a growing y moves it up, showing later cells.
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
    // Gives the layout time to size the content: 20 cells and 19 gaps make 2190 against a viewport
    // of 800, which leaves 1390 to scroll.
    driver->Frames(2);
    EXPECT_FLOAT_EQ(content->transform().rect().height, 20 * 100 + 19 * 10);
    // Taken at the top of the list, so it is also the place the spring must return to later.
    float before = content->transform().anchoredPosition().y;

    std::string error;
    ASSERT_TRUE(driver->Drag("CanvasRoot/Canvas/List(Clone)", {0, -200}, {0, 200}, 0.3f, error)) << error;
    float moved = content->transform().anchoredPosition().y - before;
    // The finger travels 400 upwards; more than 300 is asked for, so the content need not follow
    // the whole way.
    EXPECT_GT(moved, 300);
    EXPECT_EQ(clicks, 0);
    driver->Seconds(1);
    EXPECT_GT(content->transform().anchoredPosition().y - before, moved) << "inertia carries it on";

    // Dragging past the top springs back to the edge.
    ASSERT_TRUE(driver->Drag("CanvasRoot/Canvas/List(Clone)", {0, 200}, {0, -300}, 0.2f, error));
    ASSERT_TRUE(driver->Drag("CanvasRoot/Canvas/List(Clone)", {0, 200}, {0, -300}, 0.2f, error));
    ASSERT_TRUE(driver->Drag("CanvasRoot/Canvas/List(Clone)", {0, 200}, {0, -300}, 0.2f, error));
    // Four drags of 500 make 2000, more than the full 1390, so the list is pulled past its top
    // however far inertia had carried it.
    ASSERT_TRUE(driver->Drag("CanvasRoot/Canvas/List(Clone)", {0, 200}, {0, -300}, 0.2f, error));
    // Leaves time for the spring to settle, as the position is compared to within one unit.
    driver->Seconds(2);
    EXPECT_NEAR(content->transform().anchoredPosition().y, before, 1.0f);
    EXPECT_EQ(clicks, 0);

    // The first cell is in view again only because the list is back at its top. The count of one
    // also covers all the drags before it.
    ASSERT_TRUE(driver->Tap("CanvasRoot/Canvas/List(Clone)/Viewport/Content/#0", error));
    EXPECT_EQ(clicks, 1) << "a tap still clicks";
}

TEST_F(UITest, PathsWithChildIndicesResolve) {
    FromJson(kOverlap);
    // Indices count from zero in child order: #1 is Front, after Back, and #0 is its Face. With
    // three children #9 finds nothing and yields null, just as an unknown name does.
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
    // The driver would settle on one target; this asks for all of them, so the covered Back is
    // listed behind the face that hides it.
    const std::vector<GameObject*> hits = UISystem::Get().RaycastAll(TestDriver::ScreenCenter(face));
    EXPECT_EQ(hits, (std::vector<GameObject*>{face, root->Find("Back")})) << "the label is no target";

    // Sent to the face's parent, which has no click receiver of its own, a click reaches nobody.
    PointerEventData e;
    // Goes straight to the given node without a raycast, and does not pass down to the button on
    // its child.
    UISystem::SendPointerClick(root->Find("Front"), e);
    EXPECT_EQ(front + back, 0);
    // No frame runs before the count is checked, so the listener is called within this call.
    UISystem::SendPointerClick(face, e);
    EXPECT_EQ(front, 1);
    EXPECT_EQ(back, 0);
}

}  // namespace
}  // namespace mirel
