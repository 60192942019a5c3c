/*
 * Checks the reward screens: which icons and title a queue entry produces, and what closing does.
 * Entries reach the queue in two ways: Show pushes a handmade one, while AddRewardItem takes a
 * road row, stores its item ids and queues it. OnShowRewardPanelLoop then opens the screen for the
 * entry, and the test finds it by name through PanelController. Tests that open several screens
 * close one and run a frame before queuing the next.
 */
#include "game/rewards/RewardPanel.h"

#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/data/LanguageManager.h"
#include "game/rewards/RewardCityPanel.h"
#include "game/rewards/RewardDataItem.h"
#include "game/rewards/RewardManager.h"
#include "game/framework/Pool.h"
#include "game/framework/PoolManager.h"
#include "tests/game/home/HomeFixture.h"

#include <vector>

namespace mirel {
namespace {

class RewardPanelTest : public testing::HomeTest {
protected:
    // Queues one entry and opens it straight away. The result is null when no RewardPanel is up,
    // so callers assert on it before use; a city entry would open RewardCityPanel instead.
    RewardPanel* Show(std::shared_ptr<RewardDataItem> entry) {
        GameManager::Instance()->rewardDataList.push_back(std::move(entry));
        RewardManager::Instance()->OnShowRewardPanelLoop();
        return static_cast<RewardPanel*>(PanelController::Instance()->Get(RewardPanel::kPanelName));
    }
    static std::vector<std::string> IconNames(RewardPanel* panel) {
        std::vector<std::string> names;
        for (int i = 0; i < panel->rewardContent->childCount(); ++i) {
            GameObject* item = panel->rewardContent->GetChild(i);
            // Inactive children are not on display, so they are left out of the comparison.
            if (!item->activeSelf()) continue;
            auto* icon = item->Find("Icon")->GetComponent<Image>();
            // An icon without a sprite yields a readable mismatch in the test output instead of a
            // null access.
            names.push_back(icon->sprite() ? icon->sprite()->name : "(none)");
        }
        return names;
    }
};

TEST_F(RewardPanelTest, AThreeItemDressRewardShowsThreeIconsAndStoresThreeIds) {
    auto row = std::make_shared<TrophyRoad>();
    row->ID = 90;
    row->unlockPartType = ThroyRewardType::dressitem;
    row->unlockPartSpecific = {1010, 4009, 5006};
    // The row is handed over directly and need not be on the road; this one call does both the
    // storing and the queuing checked below.
    RewardManager::Instance()->AddRewardItem(row);
    EXPECT_EQ(PlayerPrefsData::GetDressNeedTrophyItemUnLock(), (std::vector<int>{1010, 4009, 5006}));
    RewardManager::Instance()->OnShowRewardPanelLoop();
    auto* panel = static_cast<RewardPanel*>(PanelController::Instance()->Get(RewardPanel::kPanelName));
    ASSERT_NE(panel, nullptr);
    EXPECT_EQ(IconNames(panel), (std::vector<std::string>{"1010", "4009", "5006"}));
    EXPECT_EQ(panel->rewardTitle->text(), "New items unlocked!");
}

TEST_F(RewardPanelTest, IconsOfEveryKind) {
    struct Case {
        ThroyRewardType kind;
        std::vector<int> ids;
        std::vector<std::string> pictures;
    };
    using K = ThroyRewardType;
    // Dress, make-up and avatar pictures are named by id, whereas categories have names of their
    // own: 15 gives EyeLash and 9 gives Glasses. A gameModel entry opens the panel with no icons
    // at all.
    for (const Case& c : {Case{K::makeitem, {12006}, {"12006"}}, Case{K::bigtype, {15, 9}, {"EyeLash", "Glasses"}},
                          Case{K::headitem, {9}, {"9"}}, Case{K::gameModel, {1}, {}}}) {
        SCOPED_TRACE(EnumMemberName(c.kind));
        auto entry = std::make_shared<RewardDataItem>();
        entry->rewardDataType = c.kind;
        entry->trophyRoad = std::make_shared<TrophyRoad>();
        entry->trophyRoad->unlockPartSpecific = c.ids;
        RewardPanel* panel = Show(entry);
        ASSERT_NE(panel, nullptr);
        EXPECT_EQ(IconNames(panel), c.pictures);
        // Closing comes before the next Show, so that the next lookup by name finds the new case's
        // screen and not this one.
        panel->Close();
        Frames(1);
    }
}

TEST_F(RewardPanelTest, EachScreenSaysWhatWasUnlockedInThePlayersLanguage) {
    using K = ThroyRewardType;
    struct Case {
        K kind;
        // Several ids are joined in the order given: {15, 9} must read "Lashes, Glasses", not the
        // sorted order.
        std::vector<int> ids;
        // Text number of the city's name, used by the city case alone; 0 elsewhere.
        int cityText;
        const char* english;
        const char* chinese;
    } cases[] = {{K::bigtype, {9}, 0, "New category: Glasses", "新分类：眼镜"},
                 {K::bigtype, {15, 9}, 0, "New category: Lashes, Glasses", "新分类：睫毛, 眼镜"},
                 {K::headitem, {9}, 0, "New avatar!", "新头像！"},
                 {K::dressitem, {1010}, 0, "New items unlocked!", "解锁了新物品！"},
                 {K::city, {2}, 20101, "New city: Tokyo", "新城市：东京"}};
    for (MutiLanguageType language : {MutiLanguageType::language_English, MutiLanguageType::language_Chinese}) {
        // The language is loaded before any row is queued, so the titles are made from the new
        // texts.
        LanguageManager::Instance()->OnLoadMutiLanguage(language);
        for (const Case& c : cases) {
            SCOPED_TRACE(::testing::Message() << EnumMemberName(c.kind) << " " << c.english);
            auto row = std::make_shared<TrophyRoad>();
            row->ID = 90;
            row->unlockPartType = c.kind;
            row->unlockPartSpecific = c.ids;
            row->ZhuXianDYY = c.cityText;
            RewardManager::Instance()->AddRewardItem(row);
            RewardManager::Instance()->OnShowRewardPanelLoop();
            // Cities have their own panel. Both kinds are cast to RewardScreen, which carries the
            // title and Close that the rest of the loop needs.
            RewardScreen* screen = c.kind == K::city
                                       ? static_cast<RewardScreen*>(PanelController::Instance()->Get(RewardCityPanel::kPanelName))
                                       : static_cast<RewardScreen*>(PanelController::Instance()->Get(RewardPanel::kPanelName));
            ASSERT_NE(screen, nullptr);
            EXPECT_EQ(screen->rewardTitle->text(), language == MutiLanguageType::language_English ? c.english : c.chinese);
            screen->Close();
            Frames(1);
        }
    }
}

TEST_F(RewardPanelTest, TheRatingGiftShowsItsDressItems) {
    auto entry = std::make_shared<RewardDataItem>();
    entry->rewardDataType = ThroyRewardType::RateReward;
    // The gift's ids come as one text split at '#', not from a road row, and the icons keep that
    // order.
    entry->rateDressID = "1015#5012";
    RewardPanel* panel = Show(entry);
    ASSERT_NE(panel, nullptr);
    EXPECT_EQ(IconNames(panel), (std::vector<std::string>{"1015", "5012"}));
    EXPECT_EQ(panel->rewardTitle->text(), "Thanks for rating! Here is your gift");
}

TEST_F(RewardPanelTest, ClosingTheLastScreenRatesTwiceAndReturnsTheIcons) {
    auto entry = std::make_shared<RewardDataItem>();
    entry->rewardDataType = ThroyRewardType::headitem;
    entry->trophyRoad = std::make_shared<TrophyRoad>();
    entry->trophyRoad->unlockPartSpecific = {9, 10};
    RewardPanel* panel = Show(entry);
    ASSERT_NE(panel, nullptr);
    // Kept before the tap because the panel is gone afterwards, and the template is what the pool
    // is looked up by.
    auto icons = panel->itemTemplate;
    Seconds(0.4f);
    ASSERT_TRUE(Tap("CanvasRoot/CanvasWindows/RewardPanel(Clone)/Content/CloseButton"));
    Seconds(0.3f);
    // The city screen in the manager's test rates once since another entry was waiting; here the
    // queue runs dry as well.
    EXPECT_EQ(rates, 2);  // once from the button, once from the empty queue
    EXPECT_EQ(PanelController::Instance()->Get(RewardPanel::kPanelName), nullptr);
    Pool* pool = PoolManager::GetPool2(*icons);
    ASSERT_NE(pool, nullptr);
    EXPECT_TRUE(pool->active.empty());
    // Two ids made two icons, and both must be back in the pool with none left active.
    EXPECT_EQ(pool->inactive.size(), 2u);
}

}  // namespace
}  // namespace mirel
