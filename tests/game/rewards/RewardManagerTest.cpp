/*
 * Runs RewardManager over trophy roads with known rows and checks what gets queued, stored and
 * shown. A test puts a road in place or reads the shipped one, sets the trophy count, then calls
 * JudgeReward, which fills GameManager's rewardDataList and moves the stored reward position. Road
 * and count must be set before that call, because it reads both. The last test goes on to
 * OnShowRewardPanelLoop, which turns queue entries into screens.
 */
#include "game/rewards/RewardManager.h"

#include "game/rewards/RewardDataItem.h"
#include "game/rewards/RewardPanel.h"
#include "engine/ui/Image.h"
#include "game/rewards/RewardCityPanel.h"
#include "tests/game/home/HomeFixture.h"

#include <algorithm>
#include <vector>

namespace mirel {
namespace {

class RewardManagerTest : public testing::HomeTest {
protected:
    struct Row {
        int point;
        ThroyRewardType kind;
        std::vector<int> ids = {};
        std::string picture = "";
    };
    // Replaces the shipped road with these rows, numbered from 1.
    static void Road(std::initializer_list<Row> rows) {
        // Taken by reference so that Clear and Add change the shared table; a copy would leave
        // JudgeReward reading the shipped rows.
        auto& road = CommonData::Instance()->dic_TrophyRoad;
        road.Clear();
        int id = 0;
        for (const Row& r : rows) {
            auto row = std::make_shared<TrophyRoad>();
            row->ID = ++id;
            row->trophyRoadPoint = r.point;
            row->unlockPartType = r.kind;
            row->unlockPartSpecific = r.ids;
            row->ChengJiuTu = r.picture;
            road.Add(row->ID, row);
        }
    }
    static std::vector<int> QueuedRows() {
        std::vector<int> ids;
        // Reads the road row behind an entry, so it suits queues whose entries carry one, as those
        // from JudgeReward do.
        for (const auto& e : GameManager::Instance()->rewardDataList) ids.push_back(e->trophyRoad->ID);
        return ids;
    }
};

TEST_F(RewardManagerTest, PlainPointsAndTheComingSoonCityQueueNothingButAreGrantedPast) {
    using K = ThroyRewardType;
    Road({{0, K::city, {1}, "Paris"}, {5, K::None}, {10, K::city, {6}, "Rome"}, {15, K::city, {2}, "Tokyo"},
          {20, K::dressitem, {1001}}, {30, K::headitem, {9}}, {40, K::city, {3}, "Rio"}});
    // 25 points reach rows 1 to 5 (0 to 20 points); row 6 needs 30.
    PlayerPrefsData::SetTrophyCount(25);
    RewardManager::Instance()->JudgeReward();
    // Row 1 is the start, row 2 is plain points and row 3 is the Rome city, which leaves 4 and 5.
    EXPECT_EQ(QueuedRows(), (std::vector<int>{4, 5}));
    EXPECT_EQ(PlayerPrefsData::GetRewardID(), 5);
    const auto& queue = GameManager::Instance()->rewardDataList;
    EXPECT_EQ(queue[0]->rewardDataType, K::city);
    EXPECT_EQ(queue[0]->languageID, 0);
    EXPECT_EQ(queue[1]->languageID, 10021);

    // The next visit starts where this one stopped.
    GameManager::Instance()->rewardDataList.clear();
    // The queue was emptied by hand because no screen consumed it; 35 points now reach row 6 at 30
    // but not row 7 at 40.
    PlayerPrefsData::SetTrophyCount(35);
    RewardManager::Instance()->JudgeReward();
    EXPECT_EQ(QueuedRows(), (std::vector<int>{6}));
    EXPECT_EQ(PlayerPrefsData::GetRewardID(), 6);
}

TEST_F(RewardManagerTest, ACountPastTheEndGrantsEveryRowButTheFirstAndTheLast) {
    const auto& road = CommonData::Instance()->dic_TrophyRoad;
    std::vector<int> expected;
    int index = 0;
    for (const auto& [id, row] : road) {
        // Rebuilds the expected queue from the shipped rows: index 0 and the last index drop out,
        // then rows that are no reward, then the Rome city.
        if (index > 0 && index + 1 < static_cast<int>(road.size()) && RewardManager::IsRewardType(*row) &&
            !(row->unlockPartType == ThroyRewardType::city && row->ChengJiuTu == "Rome"))
            expected.push_back(id);
        ++index;
    }
    PlayerPrefsData::SetTrophyCount(1000);  // stored as the road's end, 432
    RewardManager::Instance()->JudgeReward();
    EXPECT_EQ(QueuedRows(), expected);
    // The position stops one short of the row count, so the last row stays ungranted even when the
    // count reaches the road's end.
    EXPECT_EQ(PlayerPrefsData::GetRewardID(), static_cast<int>(road.size()) - 1);
    // The item rows among them are stored for good.
    EXPECT_FALSE(PlayerPrefsData::GetDressNeedTrophyItemUnLock().empty());
    EXPECT_FALSE(PlayerPrefsData::GetMakeNeddTrophyItemUnLock().empty());
}

TEST_F(RewardManagerTest, ANegativeStoredPositionStartsAtTheFirstRewardRow) {
    using K = ThroyRewardType;
    Road({{0, K::city, {1}, "Paris"}, {5, K::headitem, {9}}, {50, K::None}});
    // A position below the first row must not make the walk look up rows that do not exist; the
    // result is the same as for a fresh start, row 2 alone.
    PlayerPrefsData::SetRewardID(-4);
    PlayerPrefsData::SetTrophyCount(10);
    RewardManager::Instance()->JudgeReward();
    EXPECT_EQ(QueuedRows(), (std::vector<int>{2}));
    EXPECT_EQ(PlayerPrefsData::GetRewardID(), 2);
}

TEST_F(RewardManagerTest, AnItemAlreadyUnlockedIsNotAddedAgain) {
    using K = ThroyRewardType;
    Road({{0, K::None}, {5, K::dressitem, {1001, 1002}}, {10, K::makeitem, {12006}}, {50, K::None}});
    PlayerPrefsData::SetDressNeedTrophyItemUnLock(1002);  // given earlier, by the rating gift
    PlayerPrefsData::SetMakeNeddTrophyItemUnLock(12006);
    PlayerPrefsData::SetTrophyCount(10);
    RewardManager::Instance()->JudgeReward();
    // 1002 was stored first and keeps its place; the row's 1001 is appended and its 1002 skipped,
    // so the order shows that nothing was rewritten.
    EXPECT_EQ(PlayerPrefs::GetString("DressNeedTrophyItemUnLock"), "1002,1001");
    EXPECT_EQ(PlayerPrefs::GetString("MakeNeddTrophyItemUnLock"), "12006");
    EXPECT_EQ(QueuedRows(), (std::vector<int>{2, 3})) << "the screens still show";
}

TEST_F(RewardManagerTest, TheQueueOpensTheRightScreenAndRatesWhenEmpty) {
    using K = ThroyRewardType;
    Road({{0, K::city, {1}, "Paris"}, {5, K::city, {3, 4}, "Rio"}, {10, K::bigtype, {15}}, {50, K::None}});
    // 10 points reach rows 2 and 3, so the queue holds a city screen followed by a category
    // screen.
    PlayerPrefsData::SetTrophyCount(10);
    RewardManager::Instance()->JudgeReward();
    RewardManager::Instance()->OnShowRewardPanelLoop();
    // A static_cast keeps null as null, so the assertion below still catches a screen that did not
    // open.
    auto* city = static_cast<RewardCityPanel*>(PanelController::Instance()->Get(RewardCityPanel::kPanelName));
    ASSERT_NE(city, nullptr);
    ASSERT_EQ(city->rewardContent->childCount(), 2);  // the city's two pictures, in id order
    for (int i = 0; i < 2; ++i) {
        auto* icon = city->rewardContent->GetChild(i)->Find("Icon")->GetComponent<Image>();
        ASSERT_NE(icon->sprite(), nullptr);
        EXPECT_EQ(icon->sprite()->name, i == 0 ? "3" : "4");
    }
    EXPECT_EQ(rates, 0);
    Seconds(0.4f);
    ASSERT_TRUE(Tap("CanvasRoot/CanvasWindows/RewardCityPanel(Clone)/OKButton"));
    Seconds(0.3f);
    // One tap both closes the city screen and opens the next entry's RewardPanel.
    EXPECT_EQ(PanelController::Instance()->Get(RewardCityPanel::kPanelName), nullptr);
    EXPECT_NE(PanelController::Instance()->Get(RewardPanel::kPanelName), nullptr);
    EXPECT_EQ(rates, 1);  // the city screen's button; the queue still had the category
}

}  // namespace
}  // namespace mirel
