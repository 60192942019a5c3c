#include "game/contest/GameOverPanel.h"

#include "engine/ui/Text.h"
#include "game/data/LanguageManager.h"
#include "tests/game/home/HomeFixture.h"

namespace mirel {
namespace {

class GameOverPanelTest : public testing::HomeTest {
protected:
    void SetUp() override {
        HomeTest::SetUp();
        EventCenter::AddListener(GameEventType::HomeContentShowAni, &CountShowAni);
        shown = 0;
    }
    void TearDown() override {
        EventCenter::RemoveListener(GameEventType::HomeContentShowAni, &CountShowAni);
        HomeTest::TearDown();
    }
    static void SetGlobal(const std::string& key, const std::string& value) {
        CommonData::Instance()->GlobalTable.at(key)->paraml = value;
    }
    GameOverPanel* Open(bool won, int country, int trophies) {
        GameManager::Instance()->playerWon = won;
        GameManager::Instance()->CountryID = country;
        PlayerPrefsData::SetTrophyCount(trophies);
        PanelController::Instance()->Open<GameOverPanel>();
        return static_cast<GameOverPanel*>(PanelController::Instance()->Get(GameOverPanel::kPanelName));
    }
    static void CountShowAni() { ++shown; }
    static inline int shown = 0;
};

TEST_F(GameOverPanelTest, AFiveTrophyWinAt430StoresTheTopFillsTheBarShowsNoTipAndClosesAfterSevenSeconds) {
    SetGlobal("winPoint", "5");
    const int lastCountry = static_cast<int>(CommonData::Instance()->dic_Country.size()) - 1;
    const int playCount = PlayerPrefsData::PlayCount();
    GameOverPanel* panel = Open(true, lastCountry, 430);
    ASSERT_NE(panel, nullptr);
    EXPECT_EQ(panel->goal, 432);
    EXPECT_EQ(panel->progressText->text(), "430/432");
    EXPECT_EQ(PlayerPrefsData::TrophyCount(), 432);
    EXPECT_EQ(PlayerPrefsData::PlayCount(), playCount + 1);
    EXPECT_TRUE(PlayerPrefsData::IsGuideComplete());

    Seconds(1.1f);
    EXPECT_TRUE(panel->wonPanel->activeSelf());
    EXPECT_FALSE(panel->failPanel->activeSelf());
    Seconds(4.0f);  // slider in at 2.9 s, bar and count from 3.9 s to 4.3 s, tip 0.5 s later
    EXPECT_EQ(panel->progressText->text(), "432/432");
    EXPECT_NEAR(panel->sliderFront->anchoredPosition().x, 0.0f, 1e-3f) << "full bar";
    EXPECT_EQ(panel->rewardTip->localScale().x, 0.0f) << "no tip at the top of the road";
    EXPECT_EQ(shown, 0);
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
        if (index++ >= PlayerPrefsData::GetRewardID() && kind >= 1 && kind <= 6 &&
            row->unlockPartType != ThroyRewardType::city && row->trophyRoadPoint >= 4) {
            rewardPoint = row->trophyRoadPoint;
            break;
        }
    }
    ASSERT_GE(rewardPoint, 4) << "the shipped road has an item reward";
    SetGlobal("losePoint", "4");
    GameOverPanel* panel = Open(false, 0, rewardPoint - 3);
    ASSERT_NE(panel, nullptr);
    EXPECT_EQ(PlayerPrefsData::TrophyCount(), rewardPoint + 1);
    EXPECT_TRUE(panel->rewardReached);
    Seconds(1.1f);
    EXPECT_TRUE(panel->failPanel->activeSelf());
    EXPECT_FALSE(panel->wonPanel->activeSelf());
    Seconds(4.0f);
    EXPECT_NEAR(panel->rewardTip->localScale().x, 1.0f, 1e-3f) << "the reward bubble is shown";
}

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
