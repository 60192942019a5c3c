/*
 * Presses the cheat panel's buttons and checks what they change: the contest state, the trophy and
 * play counts, the language, and which panels open. The fixture instantiates the panel straight
 * from its template under CanvasTips, where the tap paths expect it. Its content starts folded, so
 * a test unfolds it before tapping a button inside, then runs frames before reading labels or
 * state.
 */
#include "game/home/GM.h"

#include "engine/assets/Resources.h"
#include "game/home/DebugConsole.h"
#include "game/home/HomePanel.h"
#include "tests/game/home/HomeFixture.h"

namespace mirel {
namespace {

constexpr const char* kGM = "CanvasRoot/CanvasTips/GMPanel(Clone)";

class GMTest : public testing::HomeTest {
protected:
    void SetUp() override {
        HomeTest::SetUp();
        auto t = Resources::LoadTemplate(GM::kTemplatePath);
        // A fatal failure here ends SetUp with gm still null, and the test body is then not run.
        ASSERT_NE(t, nullptr);
        gm = t->Instantiate(Scene::Active().Find("CanvasRoot/CanvasTips"))->GetComponent<GM>();
        Frames(1);
    }
    GM* gm = nullptr;
};

TEST_F(GMTest, ACityButtonFoldsThePanelAndStartsThatContest) {
    ASSERT_TRUE(Tap(std::string(kGM) + "/GMButton"));
    // Unfolding gets several frames, while folding after a button press is expected within one.
    Frames(15);
    ASSERT_TRUE(gm->content->activeSelf());
    ASSERT_TRUE(Tap(std::string(kGM) + "/Content/Tokyo"));
    Frames(1);
    EXPECT_FALSE(gm->content->activeSelf());
    GameManager* state = GameManager::Instance();
    EXPECT_EQ(state->CountryID, 1);
    EXPECT_EQ(state->themeID, 201);
    ASSERT_NE(state->NPCHead, nullptr);
    // The opponent is drawn as on the match screen: never the player's own face.
    EXPECT_EQ(state->NPCHead->name, std::to_string(state->NPCHeadID));
    EXPECT_NE(state->NPCHeadID, PlayerPrefsData::CurrentHeadImg());
    // Until the VS screen exists the shortcut goes straight on to the dress panel.
    const char* next = PanelController::IsPanelType("VSPanel") ? "VSPanel" : "DressPanel";
    EXPECT_NE(PanelController::Instance()->Get(next), nullptr) << next;
}

TEST_F(GMTest, TheAgeGateButtonFoldsThePanelAndOpensTheAgeGate) {
    // Unfolds the content by a direct call; the tap on GMButton is covered by the city test.
    gm->PressContentButton();
    Frames(1);
    ASSERT_TRUE(Tap(std::string(kGM) + "/Content/AgeGateButton"));
    Frames(1);
    EXPECT_FALSE(gm->content->activeSelf());
    EXPECT_NE(PanelController::Instance()->Get("AgePanel"), nullptr);
}

TEST_F(GMTest, TrophyCheatsAndTheLanguageSwitch) {
    // The language checks below read this panel's start button, so it has to be open before the
    // switch.
    PanelController::Instance()->Open(HomePanel::kPanelName);
    gm->PressContentButton();
    Frames(1);
    ASSERT_TRUE(Tap(std::string(kGM) + "/Content/Add20"));
    Frames(15);
    EXPECT_EQ(PlayerPrefsData::TrophyCount(), 20);
    EXPECT_EQ(TextAt(std::string(kGM) + "/Content/TrophyText"), "Trophies 20");

    const std::string start = "CanvasRoot/Canvas/HomePanel(Clone)/StartButton/Text";
    EXPECT_EQ(TextAt(start), "Start");
    ASSERT_TRUE(Tap(std::string(kGM) + "/Content/Language/Chinese"));
    Frames(1);
    const std::string chinese = TextAt(start);
    // Only a change from the English text is required, so the translations can be reworded freely.
    EXPECT_NE(chinese, "Start");
    ASSERT_TRUE(Tap(std::string(kGM) + "/Content/Language/Traditional"));
    Frames(1);
    EXPECT_NE(TextAt(start), "Start");
    ASSERT_TRUE(Tap(std::string(kGM) + "/Content/Language/English"));
    Frames(1);
    EXPECT_EQ(TextAt(start), "Start");
}

TEST_F(GMTest, PlayCountWidgetStepsBetweenContestsAndNamesTheirOutcome) {
    // A reference into the shared table. Rows are keyed from 1, so the last key equals the size.
    // The second and last rows are set to lost, which makes the labels expected below independent
    // of the table's data.
    auto& outcomes = CommonData::Instance()->dic_WinLose;
    outcomes.at(2)->result = false;
    outcomes.at(static_cast<int>(outcomes.size()))->result = false;
    gm->PressContentButton();
    Frames(1);
    const std::string widget = std::string(kGM) + "/Content/PlayCount";
    EXPECT_EQ(TextAt(widget + "/Text"), "1 成功");
    ASSERT_TRUE(Tap(widget + "/PreviousButton"));
    Frames(1);
    EXPECT_EQ(PlayerPrefsData::PlayCount(), 1) << "never below the first contest";
    ASSERT_TRUE(Tap(widget + "/NextButton"));
    Frames(1);
    EXPECT_EQ(PlayerPrefsData::PlayCount(), 2);
    EXPECT_EQ(TextAt(widget + "/Text"), "2 失败");
    // Past the table the label shows the last row.
    PlayerPrefsData::SetPlayCount(500);
    Frames(1);
    // Only the outcome comes from the last row; the number stays the real play count.
    EXPECT_EQ(TextAt(widget + "/Text"), "500 失败");
}

TEST_F(GMTest, TheConsoleShowsTheLatestLogLines) {
    GameObject* console = Scene::Active().Find("CanvasRoot/CanvasTips/DebugConsole(Clone)");
    ASSERT_NE(console, nullptr);
    auto* c = console->GetComponent<DebugConsole>();
    EXPECT_FALSE(c->shown());
    // Logged while the console is still hidden, so it must collect lines before it is first shown.
    Log::Info("a line for the console");
    ASSERT_TRUE(Tap("CanvasRoot/CanvasTips/DebugConsole(Clone)/Toggle"));
    Frames(1);
    EXPECT_TRUE(c->shown());
    EXPECT_NE(TextAt("CanvasRoot/CanvasTips/DebugConsole(Clone)/Panel/Text").find("a line for the console"), std::string::npos);
    // This one arrives while the console is open, so the text must refresh by itself; warnings
    // carry a "W" in front.
    Log::Warning("and a later warning");
    Frames(1);
    EXPECT_NE(TextAt("CanvasRoot/CanvasTips/DebugConsole(Clone)/Panel/Text").find("W and a later warning"), std::string::npos);
    ASSERT_TRUE(Tap("CanvasRoot/CanvasTips/DebugConsole(Clone)/Toggle"));
    Frames(1);
    EXPECT_FALSE(c->shown());
}

}  // namespace
}  // namespace mirel
