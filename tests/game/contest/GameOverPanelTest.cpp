/*
 * Opens the contest's result panel through the panel controller and follows it through its
 * timeline: banner, trophy bar, reward tip and closing. The outcome, country, trophy count and
 * points per result are all put in place before opening, because opening already adds the points
 * and stores the new count. The bar and its text start from the old count and catch up later, so
 * the tests read the store straight after opening and the picture after running time.
 */
#include "game/contest/GameOverPanel.h"

#include "engine/core/FindComponent.h"
#include "engine/ui/Text.h"
#include "game/data/LanguageManager.h"
#include "tests/game/home/HomeFixture.h"

#include <algorithm>
#include <utility>

namespace mirel {
namespace {

class GameOverPanelTest : public testing::HomeTest {
protected:
    void SetUp() override {
        HomeTest::SetUp();
        // The bus outlives the test, so TearDown must take this listener off again. The counter is
        // static because the listener is a plain function, and is zeroed here since it keeps its
        // value from test to test.
        EventCenter::AddListener(GameEventType::HomeContentShowAni, &CountShowAni);
        shown = 0;
    }
    void TearDown() override {
        EventCenter::RemoveListener(GameEventType::HomeContentShowAni, &CountShowAni);
        HomeTest::TearDown();
    }
    // Table values are stored as text, and the key must already exist. Call it before Open, which
    // is when the points are added.
    static void SetGlobal(const std::string& key, const std::string& value) {
        CommonData::Instance()->GlobalTable.at(key)->paraml = value;
    }
    // The trophies argument is the count before the contest; the panel adds winPoint or losePoint
    // to it.
    GameOverPanel* Open(bool won, int country, int trophies) {
        GameManager::Instance()->playerWon = won;
        GameManager::Instance()->CountryID = country;
        PlayerPrefsData::SetTrophyCount(trophies);
        PanelController::Instance()->Open<GameOverPanel>();
        return static_cast<GameOverPanel*>(PanelController::Instance()->Get(GameOverPanel::kPanelName));
    }
    static void CountShowAni() { ++shown; }
    static inline int shown = 0;

    // The screen span of a node's rectangle along x.
    static std::pair<float, float> SpanX(const RectTransform& rt) {
        const Rect r = rt.rect();
        const float a = rt.TransformPoint(r.min()).x, b = rt.TransformPoint(r.max()).x;
        // Sorted, so that a mirrored node still gives its left end first.
        return {std::min(a, b), std::max(a, b)};
    }
    // How much of the bar the fill shows, from what is on screen: the fill's width inside the
    // area that clips it, over that area's width.
    static float ShownFill(GameOverPanel* panel) {
        const auto [f0, f1] = SpanX(*panel->sliderFront);
        const auto [m0, m1] = SpanX(panel->sliderFront->gameObject()->parent()->transform());
        // The fill slides under a clipping area, so its own width says nothing about what is seen.
        // With the area from 100 to 500 and the fill from -100 to 300, the overlap is 200 of 400,
        // or 0.5. A fill wholly outside counts as 0.
        return std::max(0.0f, std::min(f1, m1) - std::max(f0, m0)) / (m1 - m0);
    }
    static float FillEndX(GameOverPanel* panel) {
        const auto [f0, f1] = SpanX(*panel->sliderFront);
        const auto [m0, m1] = SpanX(panel->sliderFront->gameObject()->parent()->transform());
        // Clamped to the clipping area, so the result is the visible end of the fill even where
        // the fill reaches past it.
        return std::clamp(f1, m0, m1);
    }
};

// The fill shows the trophy count over the goal, before the contest's trophies and after them;
// the trophies won show beside the bar, and the bar with its trophy icon lies on the screen.
TEST_F(GameOverPanelTest, TheBarShowsTheTrophyFractionBeforeAndAfterTheContest) {
    struct Case {
        int before, points;
        bool won;
    };
    const Case cases[] = {{0, 10, true}, {0, 0, false}, {10, 10, true}, {25, 2, false}, {45, 10, true}};
    for (const Case& c : cases) {
        SCOPED_TRACE(::testing::Message() << c.before << " + " << c.points);
        SetGlobal(c.won ? "winPoint" : "losePoint", std::to_string(c.points));
        GameOverPanel* panel = Open(c.won, 0, c.before);
        ASSERT_NE(panel, nullptr);
        const float goal = static_cast<float>(panel->goal);
        // The goal comes from the shipped tables. A total may pass it, and the bar is then
        // expected full, but a goal of half the total or less fails here.
        ASSERT_GT(goal, static_cast<float>(c.before + c.points) / 2) << "the first country's goal";
        Frames(1);
        EXPECT_NEAR(ShownFill(panel), c.before / goal, 2e-3f) << "the fill before the contest";
        // Long enough for the bar to finish, yet short of the seven seconds after which the panel
        // closes itself.
        Seconds(5);
        EXPECT_NEAR(ShownFill(panel), std::min(1.0f, (c.before + c.points) / goal), 2e-3f) << "the fill after it";
        EXPECT_EQ(FindComponent<Text>(panel->panelTransform, "Slider/Added")->text(), "+" + std::to_string(c.points));
        std::string error;
        for (const char* part : {"Slider/Back", "Slider/Trophy", "Slider/Progress", "Slider/Added"})
            EXPECT_TRUE(TestDriver::OnScreen(panel->panelTransform->Path() + "/" + part, error)) << error;
        PanelController::Instance()->Close(GameOverPanel::kPanelName);
        Frames(2);
        // Tweens left from this round would otherwise run on into the next case.
        Tweens::KillAll();
    }
}

// 430 + 5 would be 435, but the last country's goal of 432 caps both the stored count and the bar.
TEST_F(GameOverPanelTest, AFiveTrophyWinAt430StoresTheTopFillsTheBarShowsNoTipAndClosesAfterSevenSeconds) {
    SetGlobal("winPoint", "5");
    const int lastCountry = static_cast<int>(CommonData::Instance()->dic_Country.size()) - 1;
    const int playCount = PlayerPrefsData::PlayCount();
    GameOverPanel* panel = Open(true, lastCountry, 430);
    ASSERT_NE(panel, nullptr);
    EXPECT_EQ(panel->goal, 432);
    // The text still shows the old count while the store, checked next, already holds the new one.
    EXPECT_EQ(panel->progressText->text(), "430/432");
    EXPECT_EQ(PlayerPrefsData::TrophyCount(), 432);
    EXPECT_EQ(PlayerPrefsData::PlayCount(), playCount + 1);
    EXPECT_TRUE(PlayerPrefsData::IsGuideComplete());

    Seconds(1.1f);
    EXPECT_TRUE(panel->wonPanel->activeSelf());
    EXPECT_FALSE(panel->failPanel->activeSelf());
    // This brings the clock to 5.1 s, past the 4.8 s at which a tip would have come.
    Seconds(4.0f);  // slider in at 2.9 s, bar and count from 3.9 s to 4.3 s, tip 0.5 s later
    EXPECT_EQ(panel->progressText->text(), "432/432");
    EXPECT_NEAR(panel->sliderFront->anchoredPosition().x, 0.0f, 1e-3f) << "full bar";
    EXPECT_EQ(panel->rewardTip->localScale().x, 0.0f) << "no tip at the top of the road";
    EXPECT_EQ(shown, 0);
    // At 7.1 s the panel has announced the home content once; the two frames below let the closing
    // finish.
    Seconds(2.0f);
    EXPECT_EQ(shown, 1);
    Frames(2);
    EXPECT_EQ(PanelController::Instance()->Get(GameOverPanel::kPanelName), nullptr);
}

TEST_F(GameOverPanelTest, ALossAddsLosePointAndCanReachAReward) {
    // The first reward row past the start of the road, and a count just below it.
    int rewardPoint = -1;
    int index = 0;
    for (const auto& [id, row] : CommonData::Instance()->dic_TrophyRoad) {
        const int kind = static_cast<int>(row->unlockPartType);
        // The index advances on every row because it is in the first operand, so it stays the
        // row's position in the road. Cities are left out, and at least 4 points are required so
        // that the starting count below stays positive.
        if (index++ >= PlayerPrefsData::GetRewardID() && kind >= 1 && kind <= 6 &&
            row->unlockPartType != ThroyRewardType::city && row->trophyRoadPoint >= 4) {
            rewardPoint = row->trophyRoadPoint;
            break;
        }
    }
    ASSERT_GE(rewardPoint, 4) << "the shipped road has an item reward";
    SetGlobal("losePoint", "4");
    // Starting 3 below the reward and adding 4 ends 1 past it: for a reward at 10, 7 becomes 11.
    GameOverPanel* panel = Open(false, 0, rewardPoint - 3);
    ASSERT_NE(panel, nullptr);
    EXPECT_EQ(PlayerPrefsData::TrophyCount(), rewardPoint + 1);
    EXPECT_TRUE(panel->rewardReached);
    Seconds(1.1f);
    EXPECT_TRUE(panel->failPanel->activeSelf());
    EXPECT_FALSE(panel->wonPanel->activeSelf());
    Seconds(4.0f);
    EXPECT_NEAR(panel->rewardTip->localScale().x, 1.0f, 1e-3f) << "the reward bubble is shown";
    // Compared with the visible end of the fill, allowing 1.5 units of screen distance.
    EXPECT_NEAR(TestDriver::ScreenCenter(panel->rewardTip->gameObject()).x, FillEndX(panel), 1.5f)
        << "the bubble sits at the fill's end";
}

// One panel stays open through all the switches, so its titles must change in place. Both banners
// are read each time, although a win shows only one of them.
TEST_F(GameOverPanelTest, TheBannersSpeakThePlayersLanguageAndFollowASwitch) {
    GameOverPanel* panel = Open(true, 0, 0);
    ASSERT_NE(panel, nullptr);
    auto title = [&](const char* banner) {
        return TextAt(std::string("CanvasRoot/Canvas/GameOverPanel(Clone)/") + banner + "/Title");
    };
    const struct {
        MutiLanguageType language;
        const char *won, *lost;
    } cases[] = {{MutiLanguageType::language_English, "WIN", "LOSE"},
                 {MutiLanguageType::language_Chinese, "胜利", "失败"},
                 {MutiLanguageType::language_ChineseTraditional, "勝利", "失敗"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(EnumMemberName(c.language));
        LanguageManager::Instance()->OnLoadMutiLanguage(c.language);
        EXPECT_EQ(title("WonPanel"), c.won);
        EXPECT_EQ(title("FailPanel"), c.lost);
    }
}

}  // namespace
}  // namespace mirel
