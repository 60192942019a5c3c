/*
 * Drives the rating prompt in its two forms: a star row with a Submit button for a non-organic
 * install, and a simple OK dialog for an organic one. Open stores the install kind before it opens
 * the panel, since the panel picks its form from it. The outcome is read from three places: the
 * log for the store page, the preferences for granted items, and PanelController for the gift
 * screen.
 */
#include "game/home/RatePanel.h"

#include "engine/core/GameObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/Selectable.h"
#include "game/home/StarRate.h"
#include "game/rewards/RewardPanel.h"
#include "tests/game/home/HomeFixture.h"

#include <vector>

namespace mirel {
namespace {

constexpr const char* kPanel = "CanvasRoot/CanvasWindows/RatePanel(Clone)";
// A request to open the store page leaves this text in the log, where LogCapture finds it.
constexpr const char* kStorePage = "OpenURL market://details?id=com.mirel.game";

// The prompt is opened directly and not through the home screen, so a reward screen seen here
// comes from the prompt itself.
class RatePanelTest : public testing::HomeTest {
protected:
    // The prompt as the home screen opens it, for an install of the given kind.
    RatePanel* Open(bool organic) {
        PlayerPrefsData::AFChannel(organic);
        PanelController::Instance()->Open(RatePanel::kPanelName);
        Seconds(0.4f);  // the pop-in
        return static_cast<RatePanel*>(PanelController::Instance()->Get(RatePanel::kPanelName));
    }
    bool TapAndWait(const std::string& path) {
        bool ok = Tap(path);
        Seconds(0.3f);  // the press animation, then the call
        return ok;
    }
    static std::string Star(int k) { return std::string(kPanel) + "/AFRate/StarContent/Star" + std::to_string(k); }
    static std::vector<int> LitStars(const RatePanel& panel) {
        std::vector<int> lit;
        for (const auto& star : panel.starRateList)
            if (star->starImage->sprite() == star->litSprite) lit.push_back(star->index);
        return lit;
    }
    static RewardPanel* GiftScreen() {
        return static_cast<RewardPanel*>(PanelController::Instance()->Get(RewardPanel::kPanelName));
    }
};

TEST_F(RatePanelTest, StarsLightUpToTheLastOneTappedAndSubmitWaitsForAStar) {
    RatePanel* panel = Open(false);
    ASSERT_NE(panel, nullptr);
    EXPECT_FALSE(panel->organic());
    EXPECT_FALSE(panel->BGContent->activeSelf());
    EXPECT_TRUE(panel->AFRateContent->activeSelf());
    EXPECT_EQ(TextAt(std::string(kPanel) + "/AFRate/Text"), "How many stars would you give us?");
    ASSERT_EQ(panel->starRateList.size(), 5u);
    EXPECT_FALSE(panel->submitButton->gameObject()->activeSelf());
    EXPECT_TRUE(LitStars(*panel).empty());

    ASSERT_TRUE(Tap(Star(4)));
    EXPECT_EQ(LitStars(*panel), (std::vector<int>{1, 2, 3, 4}));
    EXPECT_TRUE(panel->submitButton->gameObject()->activeSelf());
    // A lower star turns off those above it: 4 and then 2 leaves 1 and 2 lit. Stars react at once,
    // so Tap needs no wait after it.
    ASSERT_TRUE(Tap(Star(2)));
    EXPECT_EQ(LitStars(*panel), (std::vector<int>{1, 2}));
    EXPECT_EQ(panel->rateStarCount, 2);
}

TEST_F(RatePanelTest, SubmitGivesTheGiftAndOpensTheStoreOnlyForFourOrFiveStars) {
    struct Case {
        int stars;
        bool store;
    };
    for (Case c : {Case{1, false}, Case{3, false}, Case{4, true}, Case{5, true}}) {
        SCOPED_TRACE(c.stars);
        // Forgets the items granted in the previous case, so the exact list checked below has to
        // come from this Submit.
        PlayerPrefs::DeleteKey("DressNeedTrophyItemUnLock");
        Open(false);
        ASSERT_TRUE(Tap(Star(c.stars)));
        LogCapture log;
        ASSERT_TRUE(TapAndWait(std::string(kPanel) + "/AFRate/SubmitButton"));
        EXPECT_EQ(log.Contains(kStorePage), c.store);
        EXPECT_EQ(PanelController::Instance()->Get(RatePanel::kPanelName), nullptr);
        EXPECT_EQ(PlayerPrefsData::GetDressNeedTrophyItemUnLock(), (std::vector<int>{1015, 5012}));
        RewardPanel* gift = GiftScreen();
        ASSERT_NE(gift, nullptr);
        EXPECT_EQ(gift->shownEntry->rewardDataType, ThroyRewardType::RateReward);
        // Both item IDs travel in one string joined by #, and the gift screen shows one child for
        // each.
        EXPECT_EQ(gift->shownEntry->rateDressID, "1015#5012");
        EXPECT_EQ(gift->rewardContent->childCount(), 2);
        // The entry leaves the queue when its screen opens, not when the player closes it.
        EXPECT_TRUE(GameManager::Instance()->rewardDataList.empty());
        Seconds(0.4f);
        ASSERT_TRUE(TapAndWait("CanvasRoot/CanvasWindows/RewardPanel(Clone)/OKButton"));
        EXPECT_EQ(GiftScreen(), nullptr);
    }
}

TEST_F(RatePanelTest, ClosingEitherDialogAndTheOrganicOkGiveNothing) {
    struct Case {
        bool organic;
        const char* button;
        bool store;
    };
    for (Case c : {Case{false, "/AFRate/CloseButton", false}, Case{true, "/BG/CloseButton", false},
                   Case{true, "/BG/OKButton", true}}) {
        SCOPED_TRACE(c.button);
        // Clears the stored install kind, so the previous case cannot decide which form this one
        // shows.
        PlayerPrefs::DeleteKey("IsAFOrganic");
        PlayerPrefs::DeleteKey("AFFirstChannel");
        RatePanel* panel = Open(c.organic);
        ASSERT_NE(panel, nullptr);
        EXPECT_EQ(panel->organic(), c.organic);
        // Five stars would bring the gift and the store page on Submit, so this case shows that
        // picking them and then closing brings neither.
        if (!c.organic) {
            ASSERT_TRUE(Tap(Star(5)));
        }
        LogCapture log;
        ASSERT_TRUE(TapAndWait(std::string(kPanel) + c.button));
        EXPECT_EQ(log.Contains(kStorePage), c.store);
        EXPECT_EQ(PanelController::Instance()->Get(RatePanel::kPanelName), nullptr);
        // After Submit a gift is up within 0.3 s. The longer wait here would also catch a late
        // one.
        Seconds(0.6f);
        EXPECT_EQ(GiftScreen(), nullptr);
        EXPECT_TRUE(PlayerPrefsData::GetDressNeedTrophyItemUnLock().empty());
    }
}

TEST_F(RatePanelTest, TheOrganicDialogShowsItsTexts) {
    RatePanel* panel = Open(true);
    ASSERT_NE(panel, nullptr);
    EXPECT_TRUE(panel->BGContent->activeSelf());
    EXPECT_FALSE(panel->AFRateContent->activeSelf());
    EXPECT_EQ(TextAt(std::string(kPanel) + "/BG/TitleTxt"), "Rate Us");
    EXPECT_EQ(TextAt(std::string(kPanel) + "/BG/OKButton/Text"), "Rate Now");
}

}  // namespace
}  // namespace mirel
