#include "engine/assets/PictureCache.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Text.h"
#include "game/data/PictureQueue.h"
#include "game/home/GameLoadingPanel.h"

#include "tests/game/home/HomeFixture.h"

namespace mirel {
namespace {

constexpr const char* kProgress = "CanvasRoot/CanvasTips/GameLoadingPanel(Clone)/SliderContent/Slider/Percent";

class GameLoadingPanelTest : public testing::HomeTest {};

TEST_F(GameLoadingPanelTest, PercentageFollowsTheFillAndTheHomePanelTakesOver) {
    PanelController::Instance()->Open(GameLoadingPanel::kPanelName);
    EXPECT_EQ(TextAt(kProgress), "0%");
    Seconds(1.75f);  // the fill starts moving at 1.8 s
    EXPECT_EQ(TextAt(kProgress), "0%");
    Seconds(1.05f);  // one second into the two-second fill
    const int percent = std::stoi(TextAt(kProgress));
    EXPECT_NEAR(percent, 50, 2);
    Seconds(1.05f);
    EXPECT_EQ(TextAt(kProgress), "100%");
    EXPECT_EQ(PanelCopy("Canvas", "HomePanel"), nullptr);
    // The number is never clipped by the fill's mask, fits its box and is clear of the bar's crown.
    GameObject* number = TestDriver::Resolve(kProgress);
    ASSERT_NE(number, nullptr);
    for (GameObject* n = number; n; n = n->parent()) EXPECT_EQ(n->GetComponent<RectMask2D>(), nullptr) << n->name();
    EXPECT_GE(number->transform().rect().width, number->GetComponent<Text>()->preferredWidth());
    auto screenX = [](GameObject* n) {
        Vector3 c[4];
        n->transform().GetWorldCorners(c);
        return std::pair{c[0].x, c[2].x};
    };
    const auto [left, right] = screenX(number);
    const auto [crownLeft, crownRight] = screenX(TestDriver::Resolve("CanvasRoot/CanvasTips/GameLoadingPanel(Clone)/SliderContent/Player"));
    EXPECT_TRUE(right <= crownLeft || crownRight <= left) << "the crown covers the number";

    Seconds(0.7f);  // past the hand-over at 4.4 s
    GameObject* home = PanelCopy("Canvas", "HomePanel");
    ASSERT_NE(home, nullptr);
    EXPECT_TRUE(home->activeInHierarchy());
    EXPECT_EQ(PanelCopy("CanvasTips", "GameLoadingPanel"), nullptr);
    EXPECT_EQ(PanelController::Instance()->Get(GameLoadingPanel::kPanelName), nullptr);
}

// While the bar fills, the home panel's pictures are decoded off the main thread and kept: the
// home screen's opening decodes only the two its code picks (the avatar, the next reward's icon).
TEST_F(GameLoadingPanelTest, TheHomeScreenOpensWithItsPicturesAlreadyDecoded) {
    PictureCache::Get().Clear();
    PanelController::Instance()->Open(GameLoadingPanel::kPanelName);
    Seconds(4.3f);
    ASSERT_EQ(PanelCopy("Canvas", "HomePanel"), nullptr);
    PictureQueue::Instance()->Flush();  // test frames take no time, the decoding threads do
    const uint64_t before = PictureCache::Get().decodes();
    EXPECT_GE(before, 20u) << "the home panel's pictures were not decoded during loading";
    Seconds(0.3f);
    ASSERT_NE(PanelCopy("Canvas", "HomePanel"), nullptr);
    EXPECT_LE(PictureCache::Get().decodes() - before, 2u);
}

TEST_F(GameLoadingPanelTest, ProgressTextRoundsToWholePercents) {
    EXPECT_EQ(GameLoadingPanel::ProgressText(-994), "0%");
    EXPECT_EQ(GameLoadingPanel::ProgressText(-497), "50%");
    EXPECT_EQ(GameLoadingPanel::ProgressText(-4.97f), "100%");
    EXPECT_EQ(GameLoadingPanel::ProgressText(0), "100%");
}

// The guide opens over the home panel only while the tutorial contest has not reached its
// result; a result stored before the app stopped ends the tutorial at the hand-over.
TEST_F(GameLoadingPanelTest, GuideOpensOnlyWhileTheTutorialIsDue) {
    struct Case {
        bool guide, complete, opensGuide;
    };
    for (Case c : {Case{true, false, true}, Case{true, true, false}, Case{false, false, false}}) {
        SCOPED_TRACE(::testing::Message() << "IsGuide " << c.guide << ", IsGuideComplete " << c.complete);
        PlayerPrefsData::SetIsGuide(c.guide);
        PlayerPrefsData::SetIsGuideComplete(c.complete);
        PanelController::Instance()->Open(GameLoadingPanel::kPanelName);
        Seconds(4.5f);
        EXPECT_EQ(PanelCopy("CanvasWindows", "GuidePanel") != nullptr, c.opensGuide);
        EXPECT_EQ(PlayerPrefsData::IsGuide(), c.guide && !c.complete);
        EXPECT_NE(PanelCopy("Canvas", "HomePanel"), nullptr);
        PanelController::Instance()->Close("HomePanel");
        if (c.opensGuide) PanelController::Instance()->Close("GuidePanel");
        Frames(1);
    }
}

}  // namespace
}  // namespace mirel
