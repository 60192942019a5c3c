/*
 * Plays the dress panel as a player would: a test opens it through the fixture, chooses items or
 * taps buttons, lets time pass, then reads the panel's fields, the game manager's state and the
 * pictures on the layers. The panel and the managers share that state, so a tap is often checked
 * in both places. Slides and fades need time to pass before their end values can be compared, and
 * these comparisons are mostly exact. Pictures arrive later than the panel itself, so the picture
 * test waits for the queue to empty first.
 */
#include "engine/core/Log.h"
#include "engine/ui/Text.h"
#include "game/presentation/AdaptiveBG.h"
#include "game/sdk/MediationClient.h"
#include "tests/game/dressup/DressFixture.h"

namespace mirel {
namespace {

using testing::DressTest;

// A piece whose picture has not arrived gives an empty string, so a comparison fails with a
// readable message instead of crashing. The piece itself must exist and carry an Image, as neither
// is checked.
std::string PictureOf(GameObject* piece) {
    const auto& sprite = piece->GetComponent<Image>()->sprite();
    return sprite ? sprite->name : "";
}

// The choices are made in the order listed, so a later id can undo an earlier one, as 1000 does
// after 1001. The name becomes part of the test's name, so it must be unique and hold only
// characters that googletest accepts.
struct LookCase {
    const char* name;
    int theme;
    bool guide;
    std::vector<int> choices;
    bool ready;
};

class LookReadyTest : public DressTest, public ::testing::WithParamInterface<LookCase> {};

// The cases fit a need for three replaced pieces, or two while the guide runs, with no default
// body piece left on. 1001 and 4001 are two pieces, so they pass only with the guide. 2001, 4001
// and 5001 are three, yet fail because the shorts 3000 are still worn.
TEST_P(LookReadyTest, PreviewNeedsEveryDefaultBodyPieceReplacedAndEnoughMore) {
    const LookCase& c = GetParam();
    // Set before the panel opens, so that set up and all the choices run under the same guide
    // state.
    PlayerPrefsData::SetIsGuide(c.guide);
    DressPanel* panel = Open(c.theme);
    for (int id : c.choices) Choose(id);
    EXPECT_EQ(panel->IsLookReady(), c.ready);
    // The rule is asked before any time passes, the button's place only after its slide. The
    // comparison is exact, so the slide must have ended on its target within this time.
    Seconds(0.3f);
    EXPECT_EQ(panel->PreViewRect->anchoredPosition().x, c.ready ? panel->previewRectPosIntx : panel->previewRectPosOutx);
}

// With Dress (theme 103) the default body piece is 1000, else the tee 2000 and the shorts 3000
// (theme 101); the five default head pieces never count.
INSTANTIATE_TEST_SUITE_P(
    Looks, LookReadyTest,
    ::testing::Values(LookCase{"DefaultsOnly", 103, false, {}, false},
                      LookCase{"DressAlone", 103, false, {1001}, false},
                      LookCase{"DressAndShoes", 103, false, {1001, 4001}, false},
                      LookCase{"DressShoesBag", 103, false, {1001, 4001, 5003}, true},
                      LookCase{"NewHairCounts", 103, false, {1001, 4001, 11001}, true},
                      LookCase{"BodyPieceChosenAgain", 103, false, {1001, 4001, 5003, 1000}, false},
                      LookCase{"GuideDressAndShoes", 103, true, {1001, 4001}, true},
                      LookCase{"GuideDressAlone", 103, true, {1001}, false},
                      LookCase{"NoDressTopAndBottom", 101, false, {2001, 3001}, false},
                      LookCase{"NoDressTopBottomShoes", 101, false, {2001, 3001, 4001}, true},
                      LookCase{"NoDressGuideTopBottomShoes", 101, true, {2001, 3001, 4001}, true},
                      LookCase{"NoDressTopOnly", 101, false, {2001, 4001, 5001}, false}),
    [](const auto& info) { return std::string(info.param.name); });

// The mediation SDK is told of the two ad entry points each time the dress panel is set up; the
// calls are routine and logged at debug level only.
TEST_F(DressTest, SetUpReportsBothAdEntryScenariosAtDebugLevel) {
    MediationClient* ads = MediationClient::Instance();
    // The client is a shared instance that may already have counted calls, so the test compares
    // growth, not totals.
    const size_t rewarded = ads->CallCount("RewardedVideoEntryScenario");
    const size_t interstitial = ads->CallCount("InterstitialEntryScenario");
    // Must exist before the panel opens, or the lines written during set up would be missed.
    LogCapture log;
    Open();
    EXPECT_EQ(ads->CallCount("RewardedVideoEntryScenario"), rewarded + 1);
    EXPECT_EQ(ads->CallCount("InterstitialEntryScenario"), interstitial + 1);
    EXPECT_TRUE(log.Contains("RewardedVideoEntryScenario(", LogLevel::Debug));
    EXPECT_TRUE(log.Contains("dresspanelreward", LogLevel::Debug));
    EXPECT_TRUE(log.Contains("dresspanelinsert", LogLevel::Debug));
    // The shared ending of both call names covers the two of them with one check.
    EXPECT_FALSE(log.Contains("EntryScenario", LogLevel::Info));
}

TEST_F(DressTest, OpeningStartsInDressUpModeOnTheFirstDressCategory) {
    DressPanel* panel = Open();
    // Each mode has its own current category, and both are set at opening: Hair is already waiting
    // for make-up while Dress is on show. Of the two mode buttons only the one leading to the
    // other mode is visible.
    EXPECT_EQ(GM()->currentMenuContent, MenuContent::DressUp);
    EXPECT_EQ(GM()->CurrentDressBigEquipType, BigEquipType::Dress);
    EXPECT_EQ(GM()->CurrentMakeBigEquipType, BigEquipType::Hair);
    EXPECT_TRUE(panel->MakeUpButton->gameObject()->activeSelf());
    EXPECT_FALSE(panel->DressUpButton->gameObject()->activeSelf());
    EXPECT_TRUE(MenuCell(BigEquipType::Dress)->selected());
    EXPECT_TRUE(panel->isdress);
    EXPECT_EQ(GM()->gameScene, GameScene::Dresspanel);
}

// The cases of the rule itself are the AdaptiveBG tests'.
TEST_F(DressTest, TheBackgroundIsGrownToCoverThePanelByItsAdaptiveBackground) {
    DressPanel* panel = Open();
    ASSERT_NE(panel->BGFit, nullptr);
    EXPECT_EQ(panel->BGFit->BGRect.get(), panel->BGRect->gameObject());
    // Scale and size are overwritten so that the result depends on this call of Fit alone. On a
    // 1080 x 1920 canvas the width needs 1080 / 1000 = 1.08 and the height 1920 / 2000 = 0.96; the
    // larger factor covers both and is used on both axes.
    panel->BGRect->setLocalScale({1, 1, 1});
    panel->BGRect->setSizeDelta({1000, 2000});
    panel->BGFit->Fit();
    EXPECT_FLOAT_EQ(panel->BGRect->localScale().x, 1.08f);
    EXPECT_FLOAT_EQ(panel->BGRect->localScale().y, 1.08f);
}

TEST_F(DressTest, PicturesArriveOnTheFramesAfterTheOpeningAndHiddenListsWaitUntilShown) {
    DressPanel* panel = OpenFirstFrame();
    auto icon = [](int id) { return Cell(id)->node()->Find("Icon")->GetComponent<Image>()->sprite(); };
    // The frame limit keeps a queue that never empties from hanging the test.
    auto settle = [this] {
        for (int i = 0; i < 600 && !PictureQueue::Instance()->empty(); ++i) Frames(1);
        PictureQueue::Instance()->Flush();  // test frames take no time, the decoding threads do
    };
    settle();
    EXPECT_NE(panel->BG->sprite(), nullptr);
    EXPECT_EQ(panel->BG->color(), Color::White());
    EXPECT_NE(icon(1001), nullptr);   // the list on show
    EXPECT_EQ(icon(4001), nullptr);   // a hidden one costs nothing yet
    EXPECT_EQ(PictureOf(Layer(10)), "body");  // the bare body is a layer of its own
    EXPECT_EQ(PictureOf(Layer(40)->GetChild(0)), "1000");
    EXPECT_EQ(Layer(40)->GetChild(0)->transform().sizeDelta(), Vector2(800, 1500));
    EXPECT_FALSE(PaintLayers(BigEquipType::Lip).front()->Is0To1);  // the bare lips started with their picture
    // Showing the shoes list is what asks for its icons, so the queue has to be waited for a
    // second time.
    Tap(MenuCell(BigEquipType::Shoes)->node());
    Seconds(0.5f);
    settle();
    EXPECT_NE(icon(4001), nullptr);
    // A piece chosen by the player shows at once.
    Choose(4001);
    EXPECT_EQ(PictureOf(Layer(20)->GetChild(0)), "4001");
}

struct PreviewCase {
    const char* name;
    bool makeUp;
};

class PreviewTest : public DressTest, public ::testing::WithParamInterface<PreviewCase> {};

TEST_P(PreviewTest, LeavingThePreviewReturnsToTheModeItCameFrom) {
    DressPanel* panel = Open();
    // The same three pieces as the DressShoesBag case, enough for a ready look outside the guide.
    for (int id : {1001, 4001, 5003}) Choose(id);
    Seconds(0.25f);  // the look is ready: the preview button slides in
    if (GetParam().makeUp) {
        TapPath("UI/Right/MakeUpButton");
        Seconds(1.5f);
    }
    TapPath("UI/PreViewButton");
    Seconds(1.5f);
    // modle is true while editing and false in the preview, whichever mode the player came from.
    // The character likewise takes the dress view here in both cases, so the make-up view has to
    // be restored on the way back.
    EXPECT_FALSE(panel->modle);
    EXPECT_EQ(panel->PlayerRect->localScale().x, DressPanel::kDressViewScale);
    EXPECT_EQ(panel->PlayerRect->anchoredPosition(), DressPanel::kDressViewPos);
    EXPECT_EQ(panel->BottomContent->anchoredPosition().y, DressPanel::kBottomHiddenY);
    EXPECT_EQ(panel->RightContent->anchoredPosition().x, DressPanel::kRightHiddenX);
    EXPECT_EQ(panel->SubmitLookButton->transform()->localScale().x, 1.0f);
    EXPECT_EQ(panel->SubmitLookCG->alpha(), 1.0f);
    EXPECT_TRUE(panel->SubmitLookCG->blocksRaycasts());
    // Only the counter of the current mode runs, so the sum serves both cases.
    const float counted = panel->dresstime + panel->makeuptime;
    Seconds(0.5f);
    EXPECT_EQ(panel->dresstime + panel->makeuptime, counted);  // the counter rests in the preview

    TapPath("UI/Left/BackGameButton");
    Seconds(1.0f);
    EXPECT_TRUE(panel->modle);
    const bool m = GetParam().makeUp;
    EXPECT_EQ(panel->PlayerRect->localScale().x, m ? DressPanel::kMakeUpViewScale : DressPanel::kDressViewScale);
    EXPECT_EQ(panel->PlayerRect->anchoredPosition(), m ? DressPanel::kMakeUpViewPos : DressPanel::kDressViewPos);
    EXPECT_EQ(panel->BottomContent->anchoredPosition().y, DressPanel::kBottomShownY);
    EXPECT_EQ(panel->RightContent->anchoredPosition().x, DressPanel::kRightShownX);
    EXPECT_EQ(panel->SettingButton->transform()->anchoredPosition().x, panel->inSetbtnPosX);
    EXPECT_EQ(panel->SubmitLookCG->alpha(), 0.0f);
    EXPECT_FALSE(panel->SubmitLookCG->blocksRaycasts());
    // The button to dress-up shows only in make-up mode, which proves that the mode came back and
    // not just the camera view.
    EXPECT_EQ(panel->DressUpButton->gameObject()->activeSelf(), m);
    EXPECT_GT(panel->dresstime + panel->makeuptime, counted);
}

INSTANTIATE_TEST_SUITE_P(Modes, PreviewTest, ::testing::Values(PreviewCase{"DressUp", false}, PreviewCase{"MakeUp", true}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(DressTest, EditingTimeIsCountedPerModeInTenthsOfASecond) {
    DressPanel* panel = OpenFirstFrame();
    EXPECT_NEAR(panel->dresstime, 0.1f, 1e-4f);  // the first tenth at once
    Seconds(1.0f);
    // The counter moves in steps of 0.1, so the tolerance allows for one tick falling on either
    // side of the reading.
    EXPECT_NEAR(panel->dresstime, 1.1f, 0.11f);
    // Called directly, with no tap or waiting, so the dress time read next is the value at the
    // moment of the switch.
    panel->OnMakeUpButton();
    const float dress = panel->dresstime;
    Seconds(1.0f);
    EXPECT_NEAR(panel->dresstime, dress, 1e-4f);
    EXPECT_NEAR(panel->makeuptime, 1.0f, 0.11f);
    // Back to editing quicker than a tick: still one counter, not two.
    panel->OnPreviewButton();
    panel->OnBackToEditButton();
    const float make = panel->makeuptime;
    Seconds(1.0f);
    // Two counters running together would add about 2.0 in this second, far outside the tolerance.
    EXPECT_NEAR(panel->makeuptime - make, 1.0f, 0.15f);
}

TEST_F(DressTest, TheLeaveDialogKeepsTheOutfitAndTheModeWhenClosed) {
    DressPanel* panel = Open();
    Choose(1001);
    TapPath("UI/Left/BackButton");
    Seconds(0.5f);
    EXPECT_TRUE(panel->ExitMaskPanel->activeSelf());
    EXPECT_EQ(panel->ExitPanel_CG->alpha(), 1.0f);
    EXPECT_TRUE(panel->ExitPanel_CG->blocksRaycasts());
    EXPECT_EQ(panel->ExitPanel_CG->transform()->localScale().x, 1.0f);
    const float counted = panel->dresstime;
    Seconds(0.5f);
    EXPECT_GT(panel->dresstime, counted);  // the counter keeps running behind the dialog
    TapPath("UI/ExitMaskPanel/ExitPanel/CloseButton");
    Seconds(0.5f);
    EXPECT_FALSE(panel->ExitMaskPanel->activeSelf());
    // An invisible dialog that still blocked raycasts would swallow the taps meant for the panel
    // below.
    EXPECT_FALSE(panel->ExitPanel_CG->blocksRaycasts());
    EXPECT_EQ(Worn(BigEquipType::Dress), 1001);
    EXPECT_EQ(GM()->currentMenuContent, MenuContent::DressUp);

    // The dialog is opened a second time, which also shows that closing it left the back button
    // working.
    TapPath("UI/Left/BackButton");
    Seconds(0.5f);
    TapPath("UI/ExitMaskPanel/ExitPanel/OKButton");
    Seconds(0.5f);
    EXPECT_EQ(Panel(), nullptr);
    EXPECT_NE(PanelController::Instance()->Get("HomePanel"), nullptr);
    // The dictionary belongs to the game manager, which outlives the panel, so leaving has to
    // empty it.
    EXPECT_TRUE(GM()->ThumbItemDic.empty());
}

TEST_F(DressTest, ALanguageChangeRewritesThePanelTexts) {
    DressPanel* panel = Open();
    EXPECT_EQ(panel->PreViewBtnTxt->text(), "Preview");
    EXPECT_EQ(panel->ExitPanel_OK_Txt->text(), "Leave");
    // The panel stays open during the change, and the same text objects are read before and after,
    // so reopening cannot be what updates them.
    LanguageManager::Instance()->OnLoadMutiLanguage(MutiLanguageType::language_Chinese);
    EXPECT_EQ(panel->PreViewBtnTxt->text(), "预览");
    EXPECT_EQ(panel->ExitPanel_Title->text(), "离开比赛");
    EXPECT_EQ(panel->SubmitLookTxt->text(), "提交");
}

}  // namespace
}  // namespace mirel
