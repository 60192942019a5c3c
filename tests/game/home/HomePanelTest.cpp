/*
 * Checks how the home screen picks its next-reward badge, hands out reached rewards, times the
 * rating prompt and runs its visual effects. Trophy, play and guide values go into the preferences
 * before OpenHome, because opening the screen already acts on them. Reward screens and the prompt
 * follow with a delay, so the tests step time with Seconds or Frames and then look the panels up
 * in PanelController.
 */
#include "game/home/HomePanel.h"

#include "engine/core/FindComponent.h"
#include "engine/render/ShinePass.h"
#include "engine/ui/Image.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/Text.h"
#include "game/rewards/RewardPanel.h"
#include "game/home/HomeComponent.h"
#include "tests/game/home/HomeFixture.h"

#include <gmock/gmock.h>

#include <filesystem>
#include <functional>

namespace mirel {
namespace {

class HomePanelTest : public testing::HomeTest {
protected:
    HomePanel* OpenHome() {
        PanelController::Instance()->Open(HomePanel::kPanelName);
        return static_cast<HomePanel*>(PanelController::Instance()->Get(HomePanel::kPanelName));
    }
};

TEST_F(HomePanelTest, BadgeSkipsPlainPointsAndEndsOnTheLastReward) {
    using K = ThroyRewardType;
    // IDs run from 1, so the rewards are rows 1, 3 and 5. A reward is next only while its point is
    // above the trophies: at 10, row 3 is already reached, the plain row 4 is skipped and row 5 is
    // the answer. From 30 on no reward lies ahead, and the answer stays row 5 instead of the plain
    // row 6 or null.
    ReplaceTrophyRoad({{0, K::city}, {5, K::None}, {10, K::dressitem}, {20, K::None}, {30, K::headitem}, {40, K::None}});
    struct Case {
        int trophies, row;
    };
    for (Case c : {Case{0, 3}, Case{4, 3}, Case{10, 5}, Case{25, 5}, Case{30, 5}, Case{400, 5}}) {
        SCOPED_TRACE(c.trophies);
        auto next = HomePanel::NextReward(c.trophies);
        ASSERT_NE(next, nullptr);
        EXPECT_EQ(next->ID, c.row);
    }
}

TEST_F(HomePanelTest, BadgeShowsTheShippedLastRewardWhenEverythingIsReached) {
    // 432 is the point of the road's final city, so no row lies ahead and the badge falls back to
    // that last reward's picture.
    PlayerPrefsData::SetTrophyCount(432);
    PlayerPrefsData::SetRewardID(36);  // nothing left to grant
    HomePanel* home = OpenHome();
    ASSERT_NE(home, nullptr);
    Image* icon = home->_Component->nextRewardIcon;
    ASSERT_NE(icon->sprite(), nullptr);
    EXPECT_EQ(icon->sprite()->name, "Rome");
}

TEST_F(HomePanelTest, RatingPromptOnceAfterTheThirdContest) {
    OpenHome();
    Seconds(0.6f);  // the reward loop has found nothing to show
    // The count must be above 3. Counts 2 and 3 also leave the stored flag unset, so a later
    // contest can still bring the prompt up.
    for (int playCount : {2, 3}) {
        PlayerPrefsData::SetPlayCount(playCount);
        EventCenter::Broadcast(GameEventType::Rate);
        EXPECT_EQ(PanelController::Instance()->Get("RatePanel"), nullptr) << playCount;
        EXPECT_FALSE(PlayerPrefsData::HavedRate()) << playCount;
    }
    PlayerPrefsData::SetPlayCount(4);
    EventCenter::Broadcast(GameEventType::Rate);
    EXPECT_NE(PanelController::Instance()->Get("RatePanel"), nullptr);
    EXPECT_TRUE(PlayerPrefsData::HavedRate());
    // The first prompt has to be gone before the next broadcast, or the last check would find the
    // old panel. Count 5 is past the threshold, so only the stored flag holds the prompt back.
    PanelController::Instance()->Close("RatePanel");
    Seconds(0.1f);
    PlayerPrefsData::SetPlayCount(5);
    EventCenter::Broadcast(GameEventType::Rate);
    EXPECT_EQ(PanelController::Instance()->Get("RatePanel"), nullptr);
}

// Closing a reward screen raises Rate after the queue has already opened the next screen.
TEST_F(HomePanelTest, TheRatingPromptWaitsUntilTheLastRewardScreenIsClosed) {
    PlayerPrefsData::SetPlayCount(4);
    PlayerPrefsData::SetTrophyCount(22);  // three reward screens
    OpenHome();
    Seconds(0.55f);
    for (int screen = 0; screen < 3; ++screen) {
        SCOPED_TRACE(screen);
        ASSERT_NE(PanelController::Instance()->Get(RewardPanel::kPanelName), nullptr);
        EXPECT_EQ(PanelController::Instance()->Get("RatePanel"), nullptr);
        EXPECT_FALSE(PlayerPrefsData::HavedRate());
        Seconds(0.4f);
        ASSERT_TRUE(Tap("CanvasRoot/CanvasWindows/RewardPanel(Clone)/OKButton"));
        // This wait covers both the close and the opening of the following screen, which the next
        // pass expects at once. After the third pass the queue is empty and the prompt comes
        // instead.
        Seconds(0.3f);
    }
    EXPECT_EQ(PanelController::Instance()->Get(RewardPanel::kPanelName), nullptr);
    EXPECT_NE(PanelController::Instance()->Get("RatePanel"), nullptr);
    EXPECT_TRUE(PlayerPrefsData::HavedRate());
}

// The shipped content with the rating prompt's template taken away.
TEST_F(HomePanelTest, APromptThatCouldNotOpenIsNotCountedAsOffered) {
    namespace fs = std::filesystem;
    const fs::path assets = Scratch() / "assets";
    const fs::path missing = fs::path("Corvel/Prefabs/Panels/RatePanel.json");
    // Links to every shipped file and folder except the ones on the way to the missing template.
    std::function<void(const fs::path&)> mirror = [&](const fs::path& rel) {
        // Folders on the way to the missing template must be real ones: a link to the whole folder
        // would bring the template back.
        fs::create_directories(assets / rel);
        for (const auto& entry : fs::directory_iterator(fs::path(MIREL_ASSET_DIR) / rel)) {
            const fs::path child = rel / entry.path().filename();
            if (child == missing) continue;
            // The slash makes this match whole folder names. Corvel, Corvel/Prefabs and
            // Corvel/Prefabs/Panels lead to the missing path and are walked into; other entries,
            // folders included, become a single link.
            const std::string prefix = child.generic_string() + "/";
            if (missing.generic_string().rfind(prefix, 0) == 0) mirror(child);
            else fs::create_symlink(entry.path(), assets / child);
        }
    };
    mirror("");
    Resources::SetRoot(assets.string());
    PlayerPrefsData::SetPlayCount(4);
    OpenHome();
    // The test broadcasts no Rate itself: with no reward due, the opened home screen gets to the
    // prompt on its own within this time.
    Seconds(0.6f);
    // A panel's missing template is broken content: the run ends naming it.
    EXPECT_TRUE(FrameLoop::exitRequested());
    EXPECT_EQ(FrameLoop::exitCode(), 2);
    EXPECT_THAT(FrameLoop::exitReason(), ::testing::HasSubstr("panel template 'Corvel/Prefabs/Panels/RatePanel' not found"));
    // The flag may be stored only once the panel is open. Stored earlier, it would suppress later
    // prompts though the player never saw one.
    EXPECT_FALSE(PlayerPrefsData::HavedRate());
}

TEST_F(HomePanelTest, ThreeRewardsReachedInOneContestShowOneAfterAnother) {
    PlayerPrefsData::SetTrophyCount(22);  // past 10 (category), 15 (dress) and 20 (category)
    OpenHome();
    // All three grants are stored while the home screen opens, before any reward screen appears.
    // Row 6 needs 25 trophies, so 22 stops at row 5.
    EXPECT_EQ(PlayerPrefsData::GetRewardID(), 5);
    Seconds(0.45f);
    EXPECT_EQ(PanelController::Instance()->Get(RewardPanel::kPanelName), nullptr);
    std::vector<int> shown;
    for (int screen = 0; screen < 3; ++screen) {
        Seconds(0.1f);
        auto* reward = static_cast<RewardPanel*>(PanelController::Instance()->Get(RewardPanel::kPanelName));
        ASSERT_NE(reward, nullptr) << "screen " << screen;
        shown.push_back(reward->shownEntry->trophyRoad->ID);
        Seconds(0.4f);  // the pop-in
        ASSERT_TRUE(Tap("CanvasRoot/CanvasWindows/RewardPanel(Clone)/OKButton"));
        Seconds(0.3f);  // the button's press animation, then the close
    }
    EXPECT_EQ(shown, (std::vector<int>{3, 4, 5}));
    EXPECT_EQ(PanelController::Instance()->Get(RewardPanel::kPanelName), nullptr);
    EXPECT_TRUE(GameManager::Instance()->rewardDataList.empty());
}

// The loader keeps bundles and templates only until a panel is destroyed.
TEST_F(HomePanelTest, ClosingARewardScreenDropsTheLoadersCaches) {
    // Ten trophies reach just one reward, row 3, so no following reward screen fills the caches
    // again before they are checked.
    PlayerPrefsData::SetTrophyCount(10);
    OpenHome();
    Seconds(0.55f);
    ASSERT_NE(PanelController::Instance()->Get(RewardPanel::kPanelName), nullptr);
    Seconds(0.4f);
    auto* loader = static_cast<AssetBundleLoader*>(LoaderManager::Instance()->loader.get());
    ASSERT_FALSE(loader->bundles.empty());
    ASSERT_FALSE(loader->prefabs.empty());
    ASSERT_TRUE(Tap("CanvasRoot/CanvasWindows/RewardPanel(Clone)/OKButton"));
    Seconds(0.3f);
    ASSERT_EQ(PanelController::Instance()->Get(RewardPanel::kPanelName), nullptr);
    EXPECT_TRUE(loader->bundles.empty());
    EXPECT_TRUE(loader->prefabs.empty());
}

// Screens of later work are refused by the panel manager; the home screen must stay whole.
TEST_F(HomePanelTest, AScreenThatDoesNotOpenLeavesTheHomeScreenUsable) {
    PlayerPrefsData::SetIsGuide(true);
    HomePanel* home = OpenHome();
    ASSERT_FALSE(home->_Component->hideObj.empty());
    LogCapture log;
    // Every button of the home screen now opens a screen; a class that is not there stands for
    // one whose build fails.
    PanelController::Instance()->Open("NoSuchPanel");
    Seconds(0.3f);
    EXPECT_TRUE(log.Contains("'NoSuchPanel'", LogLevel::Error));
    for (GameObject* o : home->_Component->hideObj) EXPECT_TRUE(o->activeSelf()) << o->name();
    EXPECT_TRUE(home->StartButton->interactable());
}

TEST_F(HomePanelTest, ShowingTheHomeScreenAgainShowsWhatTheTrophyRoadHid) {
    HomePanel* home = OpenHome();
    home->_Component->SetHiddenObjectsShown(false);
    // Opening a panel that is already open shows it again. The test goes on using the home
    // pointer, so it relies on the same instance being kept.
    PanelController::Instance()->Open(HomePanel::kPanelName);  // what the road's back button does
    for (GameObject* o : home->_Component->hideObj) EXPECT_TRUE(o->activeSelf()) << o->name();
}

TEST_F(HomePanelTest, TheStartButtonAndTheNextRewardShineTheBeamsBreatheAndTheLabelIsOutlined) {
    HomePanel* home = OpenHome();
    GameObject* root = home->panelTransform;
    // -99 stands for an image without the shine material. It fails both the check for -1 and the
    // check for above -1, so a lost effect cannot pass as a sweep at its start.
    const auto sweep = [&](const char* path) {
        const auto& m = RequireComponent<Image>(root, path).material();
        return m && m->shader == ShinePass::kShader ? m->GetFloat(ShinePass::kPosition, -99) : -99.0f;
    };
    Image& beam = RequireComponent<Image>(root, "Beams/leftL");
    const float authored = beam.alpha();
    Frames(1);
    EXPECT_FLOAT_EQ(sweep("StartButton"), -1);
    Seconds(2.2f);
    EXPECT_GT(sweep("StartButton"), -1);
    EXPECT_GT(sweep("RewardBadge/Icon"), -1);
    EXPECT_LT(beam.alpha(), authored - 0.1f);
    EXPECT_GE(beam.alpha(), 0.35f - 1e-3f);
    const auto& label = RequireComponent<Text>(root, "StartButton/Text").material();
    ASSERT_NE(label, nullptr);
    EXPECT_EQ(label->shader, Graphic::kOutlineShader);
    EXPECT_FLOAT_EQ(label->GetFloat(Graphic::kOutlineWidth), 5);

    // The trophy road hides the Start button and shows it again: its sweep starts over.
    home->_Component->SetHiddenObjectsShown(false);
    Frames(1);
    home->_Component->SetHiddenObjectsShown(true);
    // No frame runs between showing the button and this read, so the sweep must already be reset
    // when the button becomes active, not at a later update.
    EXPECT_FLOAT_EQ(sweep("StartButton"), -1);
}

TEST_F(HomePanelTest, SetUpEndsAFinishedTutorialBeforeTheGuideIsTold) {
    // Both flags together mean a tutorial that is finished but still marked as running. Opening
    // the home screen must clear the running flag before a guide step is announced.
    PlayerPrefsData::SetIsGuide(true);
    PlayerPrefsData::SetIsGuideComplete(true);
    int announced = 0;
    auto count = Callback<GuideType>::Bind(this, &announced, [&](GuideType) { ++announced; });
    EventCenter::AddListener(GuideType::GuideStep, count);
    OpenHome();
    // The callback refers to a local of this test, so it has to leave EventCenter before that
    // local goes out of scope.
    EventCenter::RemoveListener(GuideType::GuideStep, count);
    EXPECT_FALSE(PlayerPrefsData::IsGuide());
    EXPECT_EQ(announced, 0);
}

}  // namespace
}  // namespace mirel
