/*
 * Opens the guide overlay above a pair of test buttons or the real dress panel and checks where
 * taps land, what the overlay points at and which steps get broadcast. The fixture switches the
 * guide on and collects broadcast steps in a static list. A test that needs controls builds them
 * before calling OpenGuide, so the overlay comes up over a screen that is already there. Overlay
 * updates and animations advance only as the test runs frames or seconds, so those waits belong
 * between an action and its checks.
 */
#include "game/guide/GuidePanel.h"

#include "engine/assets/Template.h"
#include "engine/core/Log.h"
#include "engine/ui/CutoutMask.h"
#include "engine/ui/Selectable.h"
#include "game/guide/Guide.h"
#include "game/guide/GuideConfig.h"
#include "tests/game/dressup/DressFixture.h"

#include <vector>

namespace mirel {
namespace {

constexpr const char* kOverlay = "CanvasRoot/CanvasWindows/GuidePanel(Clone)";

// The guide's overlay over real screens, with the guide on.
class GuidePanelTest : public testing::DressTest {
protected:
    void SetUp() override {
        DressTest::SetUp();
        PlayerPrefsData::SetIsGuide(true);
        // The same function pointer goes to RemoveListener in TearDown, so adding and removing
        // must stay paired.
        EventCenter::AddListener(GuideType::GuideStep, &OnStep);
        // The list is static and outlives a test, so steps left by the previous one are dropped
        // here.
        steps.clear();
    }
    void TearDown() override {
        EventCenter::RemoveListener(GuideType::GuideStep, &OnStep);
        DressTest::TearDown();
    }
    static void OnStep(GuideType step) { steps.push_back(step); }
    // Static because OnStep has no fixture instance to write to.
    static inline std::vector<GuideType> steps;

    // Gives null when the overlay is not in the scene, so callers assert the result before using
    // it.
    Guide* OpenGuide() {
        PanelController::Instance()->Open(GuidePanel::kPanelName);
        Frames(2);  // the overlay's first frame shows its first step
        GameObject* overlay = Scene::Active().Find(kOverlay);
        return overlay ? overlay->GetComponent<Guide>() : nullptr;
    }
    static GameObject* Node(const std::string& path) { return Scene::Active().Find(path); }
    // A part counts as shown only if it exists, is active together with its parents and has a
    // positive x scale. One that is active but shrunk to zero is therefore hidden, and so is a
    // missing one.
    static bool Shown(const char* part) {
        GameObject* n = Node(std::string(kOverlay) + "/" + part);
        return n && n->activeInHierarchy() && n->transform().localScale().x > 0;
    }
    // Two buttons side by side on the main layer that count their taps.
    void TwoButtons() {
        // The centres lie 500 units apart and each button is 300 wide, which leaves a gap of 200,
        // so a tap on one can't land on the other.
        auto t = Template::Parse(R"({ "name": "Pair", "rect": { "anchor": "stretch" }, "children": [
            { "name": "Left", "rect": { "pos": [-250, 0], "size": [300, 160] }, "components": [ { "type": "Image" }, { "type": "Button" } ] },
            { "name": "Right", "rect": { "pos": [250, 0], "size": [300, 160] }, "components": [ { "type": "Image" }, { "type": "Button" } ] } ] })",
                                 "pair.json");
        GameObject* pair = t->Instantiate(Node("CanvasRoot/Canvas"));
        left = pair->Find("Left");
        pair->Find("Left")->GetComponent<Button>()->onClick().AddListener([this] { taps.push_back("left"); });
        pair->Find("Right")->GetComponent<Button>()->onClick().AddListener([this] { taps.push_back("right"); });
    }
    // A finger where the named button is: the overlay may lie over it.
    void TapOver(const char* which) { driver->TapAt(TestDriver::ScreenCenter(Node(std::string("CanvasRoot/Canvas/Pair(Clone)/") + which))); }
    // Unlike TapOver, which only gives the driver a screen position, this names the control and
    // fails the test with the driver's own message if the tap is refused.
    bool TapPair(const char* which) {
        std::string error;
        bool ok = driver->Tap(std::string("CanvasRoot/Canvas/Pair(Clone)/") + which, error);
        EXPECT_TRUE(ok) << error;
        return ok;
    }
    GameObject* left = nullptr;
    std::vector<std::string> taps;
};

TEST_F(GuidePanelTest, WhileCatchingTapsOnlyTheFocusedControlIsReachedAndThenTheStepGoesOn) {
    TwoButtons();
    Guide* guide = OpenGuide();
    ASSERT_TRUE(guide);
    guide->FocusOn(left, Guide::Shape::Circle, [this] { taps.push_back("step"); });
    guide->SetGuideMIngRaycast(true);
    Frames(1);

    TapOver("Right");
    EXPECT_TRUE(taps.empty()) << "a tap beside the focused control reaches nothing";
    TapPair("Left");
    EXPECT_EQ(taps, (std::vector<std::string>{"left", "step"})) << "the control first, then the step's callback";

    guide->SetGuideMIngRaycast(false);
    // Drops the "left" and "step" entries from above, so the next comparison sees only the taps
    // made in pass-through mode.
    taps.clear();
    TapPair("Right");
    TapPair("Left");
    EXPECT_EQ(taps, (std::vector<std::string>{"right", "left"})) << "passing taps through runs no step callback";

    // The hole sits on the control and follows it when it moves.
    CutoutMask* veil = guide->maskImage();
    ASSERT_EQ(veil->shape(), CutoutMask::Shape::Circle);
    // Copied before the move, because the veil's hole is updated in place. The button goes from y
    // 0 to 400, so the centre has to rise by 400.
    const Vector2 before = veil->holeCenter();
    left->transform().setAnchoredPosition({-250, 400});
    Frames(1);
    EXPECT_NEAR(veil->holeCenter().y - before.y, 400, 0.5f);
    // Half the diagonal of the 300 by 160 button is 340 / 2 = 170, the smallest radius at which a
    // centred circle still covers its corners.
    EXPECT_GE(veil->holeRadius(), 0.5f * std::hypot(300.0f, 160.0f));

    guide->FocusOn(left, Guide::Shape::Rect, {});
    EXPECT_EQ(veil->shape(), CutoutMask::Shape::Rect);
    guide->FocusOn(left, Guide::Shape::Null, {});
    EXPECT_EQ(veil->shape(), CutoutMask::Shape::Circle) << "a null focus draws as the circle";
}

TEST_F(GuidePanelTest, AStepWithNoControlIsReportedOnceAndLetsEveryTapThrough) {
    TwoButtons();
    // Has to exist before the overlay opens, since the missing control is reported while the first
    // step is being shown.
    LogCapture log;
    Guide* guide = OpenGuide();  // its first step points at the home screen's start button: there is none
    ASSERT_TRUE(guide);
    EXPECT_FALSE(guide->catchesTaps());
    EXPECT_EQ(guide->target(), nullptr);
    // Sends the step that already failed a second time; the count below must stay at one.
    EventCenter::Broadcast(GuideType::GuideStep, GuideType::HomeStartButton);
    Frames(1);
    // An entry counts only if a single message holds both the step's name and the full path of the
    // control it looked for.
    int reports = 0;
    for (const LogEntry& e : log.Entries())
        reports += e.message.find("HomeStartButton") != std::string::npos &&
                   e.message.find("CanvasRoot/Canvas/HomePanel(Clone)/StartButton") != std::string::npos;
    EXPECT_EQ(reports, 1);
    TapPair("Right");
    EXPECT_EQ(taps, std::vector<std::string>{"right"});

    // A control that goes away while the overlay catches taps frees the screen too.
    guide->FocusOn(left, Guide::Shape::Circle, {});
    guide->SetGuideMIngRaycast(true);
    GameObject::Destroy(left);
    // Gives the overlay time to notice that its target is gone and to stop catching taps.
    Frames(2);
    EXPECT_FALSE(guide->catchesTaps());
    TapPair("Right");
    // The list was not cleared, so the first "right" is the tap from before the control was
    // destroyed.
    EXPECT_EQ(taps, (std::vector<std::string>{"right", "right"}));
}

TEST_F(GuidePanelTest, TheDressStepsPointAtTheirCellsAndTheFingerHintYieldsToThePreview) {
    ASSERT_TRUE(Open());
    Guide* guide = OpenGuide();
    ASSERT_TRUE(guide);
    // As the panel's set-up does once the overlay is there: the first dress cell, a moment later.
    GuideCtr::Instance()->Guide_DressFirstItemButton();
    Seconds(0.2f);
    EXPECT_EQ(guide->target(), Node("CanvasRoot/Canvas/DressPanel(Clone)/UI/Bottom")->GetChild(0)->Find("Viewport/Content")->GetChild(2));
    EXPECT_FALSE(guide->catchesTaps());
    EXPECT_TRUE(Shown("GuideFx"));

    // The dress on, then a lipstick, which makes the look ready: the preview button slides out
    // as the hint starts. The hint plays and the preview button is the target, its effect
    // hidden until the tool is pressed.
    ASSERT_TRUE(Tap(guide->target()));
    GuideCtr* ctr = GuideCtr::Instance();
    EXPECT_TRUE(ctr->isClickDressitem);
    // One dress alone does not make the look ready, so the preview button must not have come out
    // yet.
    EXPECT_FALSE(ctr->isPreviewShow);
    // Zero stands for "none found". The loop passes over the lip category's remove item, whose id
    // is DeleteID, because choosing that would put no lipstick on.
    int lipstick = 0;
    for (const auto& [id, cell] : GM()->dic_LittleItem)
        if (cell->item()->BigEquipTypeID == BigEquipType::Lip && id != Record(BigEquipType::Lip)->DeleteID) lipstick = id;
    ASSERT_NE(lipstick, 0) << "the tutorial theme has a lipstick";
    Choose(lipstick);
    Frames(1);
    ASSERT_TRUE(ctr->isPreviewShow);
    GameObject* preview = Node("CanvasRoot/Canvas/DressPanel(Clone)/UI/PreViewButton");
    EXPECT_EQ(guide->target(), preview);
    EXPECT_TRUE(Shown("finger"));
    EXPECT_FALSE(Shown("GuideFx"));
    Seconds(0.5f);
    EXPECT_FALSE(Shown("GuideFx")) << "no effect while the finger runs";

    // Called directly in place of a finger on the tool; this is the event that ends the hint and
    // lets the effect appear.
    ctr->Guide_LipTuMoToolOnPointerDown();
    Seconds(0.3f);
    EXPECT_FALSE(Shown("finger"));
    EXPECT_EQ(guide->target(), preview);
    EXPECT_TRUE(Shown("GuideFx"));
    EXPECT_GT(guide->maskImage()->alpha(), 0.0f) << "the veil shows with the effect";
}

TEST_F(GuidePanelTest, ARemoveItemOfAnyCategoryNeverAdvancesTheGuide) {
    ASSERT_TRUE(Open());
    Seconds(0.2f);
    // Counts the categories really tested, so that a run in which the loop skipped nearly
    // everything can't pass.
    int tried = 0;
    for (int c = static_cast<int>(BigEquipType::Dress); c <= static_cast<int>(BigEquipType::EyeBrow); ++c) {
        const GameBigTypeDataBase* record = Record(static_cast<BigEquipType>(c));
        // A category without a record, or whose remove item has no cell, can't be tapped and is
        // left out.
        if (!record || !Cell(record->DeleteID)) continue;
        ++tried;
        // Emptied for each category, so a failure names the one that broadcast the step.
        steps.clear();
        Choose(record->DeleteID);
        Seconds(0.2f);
        EXPECT_TRUE(steps.empty()) << "category " << c;
    }
    EXPECT_GE(tried, 5);
    EXPECT_FALSE(GuideCtr::Instance()->isClickDressitem || GuideCtr::Instance()->isClickLipItem ||
                 GuideCtr::Instance()->isClickLipItemTuMo);
    for (int step : {3, 4, 6}) EXPECT_FALSE(PlayerPrefsData::GuideStepFlag(step)) << "analytics step " << step;
}

TEST_F(GuidePanelTest, TheEndStoresThatTheGuideIsOverAndClosesTheOverlay) {
    ASSERT_TRUE(OpenGuide());
    GuideCtr::Instance()->Guide_EndOver();
    Frames(2);
    EXPECT_FALSE(PlayerPrefsData::IsGuide());
    // Checked twice: the object must have left the scene, and the controller must have forgotten
    // the panel.
    EXPECT_EQ(Node(kOverlay), nullptr);
    EXPECT_EQ(PanelController::Instance()->Get(GuidePanel::kPanelName), nullptr);
}

}  // namespace
}  // namespace mirel
