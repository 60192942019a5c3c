/*
 * Follows a rewarded-video request through the adapter to the mediation client and checks what
 * comes of it: tips, tracking events, the watch counter, the overlay and the reward callback. The
 * fixture starts the shared singletons in order, canvas and panels, then tracking, then the host
 * the adapter is given; a test then installs an adapter and, if it needs a video, waits for the
 * first load. Seconds and Frames move the clock through pauses, loads and playback. Separate tests
 * cover the choice of id configuration and the stored revenue sum.
 */
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "game/ads/ADS_Mediation.h"
#include "game/ads/ADS_TestSDK.h"
#include "game/framework/Utility.h"
#include "tests/game/analytics/ServicesFixture.h"

#include <string>

namespace mirel {
namespace {

using testing::ServicesTest;

// Runs the adapter's retry tick, as the start-up component does in the game.
class RoutineHost : public Component {};

class AdsTest : public ServicesTest {
protected:
    void SetUp() override {
        ServicesTest::SetUp();
        UISystem::Get().CreateCanvasRoot(0);
        PanelController::Instance()->Init();
        EventTrackingSDK::Instance()->InitAnalytics();
        host = GameObject::Create("Host")->AddComponent<RoutineHost>();
    }
    void TearDown() override {
        // The template is process-wide, so one loaded during this test would otherwise still be
        // there in the next.
        Utility::tipTemplate.reset();
        ServicesTest::TearDown();
    }
    void InstallMediation() {
        AdsController::Instance()->Init(std::make_shared<ADS_Mediation>(host));
        // A bare pointer into what AdsController holds: it is good only as long as AdsInstance
        // keeps that adapter.
        adapter = AdsController::Instance()->AdsInstance.get();
    }
    bool Request(int& rewards) {
        // The callback holds the counter by reference and can run seconds later, so the caller's
        // variable has to outlive the video.
        return adapter->PlayStimulateAds([&rewards] { ++rewards; }, "dresspanelreward");
    }
    // Counts the active children whose names start with Tip, adding each comparison as 0 or 1. The
    // video overlay sits on the same layer but does not match.
    static int Tips() {
        int n = 0;
        GameObject* layer = Scene::Active().Find("CanvasRoot/CanvasTips");
        for (int i = 0; i < layer->childCount(); ++i)
            n += layer->GetChild(i)->name().starts_with("Tip") && layer->GetChild(i)->activeSelf();
        return n;
    }
    static GameObject* Overlay() { return Scene::Active().Find("CanvasRoot/CanvasTips/RewardedVideoPanel(Clone)"); }
    static int StimulateAdsNum() { return GameData::Instance()->StimulateAdsNum(); }
    static MediationClient* Client() { return MediationClient::Instance(); }
    void TapClose() {
        std::string error;
        ASSERT_TRUE(driver->Tap("CanvasRoot/CanvasTips/RewardedVideoPanel(Clone)/CloseButton", error)) << error;
        Frames(1);
    }
    // The first video is asked for 5 s after start and takes the service a few seconds to load.
    void WaitForFirstVideo() {
        Seconds(ADS_Mediation::kFirstRequestDelay + Client()->loadSeconds + 0.1f);
        // InstanceID is reached through ADS_BaseSDK, and the cast is unchecked, so
        // InstallMediation has to come first.
        ASSERT_TRUE(Client()->HasRewardedVideo(static_cast<ADS_BaseSDK*>(adapter)->InstanceID));
    }

    RoutineHost* host = nullptr;
    IAds* adapter = nullptr;
};

TEST_F(AdsTest, ARequestDuringTheRetryPauseOnlyShowsTheTip) {
    InstallMediation();
    int rewards = 0;
    EXPECT_FALSE(Request(rewards)) << "nothing has loaded yet";
    EXPECT_EQ(Tips(), 1);
    ASSERT_EQ(Events("mirel_rwdimp").size(), 1u);
    EXPECT_EQ(Events("mirel_rwdimp")[0]["properties"], (nlohmann::json{{"adim_mode", "home"}, {"rwdimp_state", 0}}));
    // Taken after the first refusal, so the later comparisons measure just the requests below.
    const size_t asked = Client()->CallCount("HasRewardedVideo");

    Seconds(0.5f);
    EXPECT_FALSE(Request(rewards));
    EXPECT_EQ(Tips(), 2);
    EXPECT_EQ(Client()->CallCount("HasRewardedVideo"), asked) << "the service is not asked during the pause";
    EXPECT_EQ(Events("mirel_rwdimp").size(), 1u);

    // Brings the clock to 2.5 s after the first refusal.
    Seconds(2.0f);
    EXPECT_FALSE(Request(rewards));
    EXPECT_EQ(Client()->CallCount("HasRewardedVideo"), asked + 1) << "the pause is over after two ticks";
    EXPECT_EQ(Events("mirel_rwdimp").size(), 2u);
    EXPECT_EQ(StimulateAdsNum(), 0);
}

TEST_F(AdsTest, AWatchedVideoCountsTwiceAndRunsTheRewardOnce) {
    InstallMediation();
    WaitForFirstVideo();
    int rewards = 0;
    LogCapture log;
    EXPECT_TRUE(Request(rewards));
    ASSERT_NE(Overlay(), nullptr);
    EXPECT_EQ(StimulateAdsNum(), 1) << "counted as it starts";
    EXPECT_EQ(Events("mirel_rwdimp").back()["properties"]["rwdimp_state"], 1);
    EXPECT_TRUE(log.Contains("PlayintAds(true)"));

    Seconds(Client()->videoSeconds + 0.1f);
    EXPECT_EQ(rewards, 1);
    EXPECT_EQ(StimulateAdsNum(), 2);
    TapClose();
    EXPECT_EQ(Overlay(), nullptr);
    EXPECT_TRUE(log.Contains("PlayintAds(false)"));
    EXPECT_TRUE(static_cast<ADS_BaseSDK*>(adapter)->rewardScene.empty());
    EXPECT_TRUE(Client()->HasRewardedVideo(static_cast<ADS_BaseSDK*>(adapter)->InstanceID))
        << "the service keeps one video loaded";
    // Closing the overlay must not run the reward a second time.
    EXPECT_EQ(rewards, 1);
}

TEST_F(AdsTest, OfTwoRequestsInARowOnlyTheSecondActionRuns) {
    // Shorter than the 1 s wait below, so that the next video is ready by the second request; set
    // before the adapter makes its first one.
    Client()->loadSeconds = 0.5f;
    InstallMediation();
    WaitForFirstVideo();
    int first = 0, second = 0;
    EXPECT_TRUE(Request(first));
    Seconds(1.0f);  // the next video has loaded behind the one on screen
    Request(second);
    // The second request replaces the waiting handler instead of adding to it, which is why first
    // stays 0.
    EXPECT_EQ(Client()->rewardedHandlerCount(), 1u);
    Seconds(Client()->videoSeconds);
    EXPECT_EQ(first, 0);
    EXPECT_EQ(second, 1);
}

TEST_F(AdsTest, TheTestAdapterOnlyCounts) {
    AdsController::Instance()->Init(std::make_shared<ADS_TestSDK>());
    AdsController::Instance()->Init(std::make_shared<ADS_Mediation>(host));  // ignored
    adapter = AdsController::Instance()->AdsInstance.get();
    // The type shows that the second Init left the first adapter in place.
    ASSERT_NE(dynamic_cast<ADS_TestSDK*>(adapter), nullptr);
    int rewards = 0;
    EXPECT_TRUE(Request(rewards));
    EXPECT_TRUE(Request(rewards));
    Seconds(12.0f);
    EXPECT_EQ(StimulateAdsNum(), 2);
    EXPECT_EQ(rewards, 0);
    EXPECT_EQ(Overlay(), nullptr);
    EXPECT_EQ(Tips(), 0);
    EXPECT_TRUE(Events("mirel_rwdimp").empty());
    EXPECT_TRUE(Client()->calls().empty());
}

TEST_F(AdsTest, TheChannelPicksItsIdConfiguration) {
    WriteFile("assets/GameChannel/GameChannel.json", R"({ "runtimeChannel": "IOS_CN" })");
    WriteFile("assets/IDConfig/IDConfig_IOS_CN.json", R"({ "adKeyID": "key-cn", "rewardAdID": "reward-cn", "appID": "app-cn" })");
    // Another channel's file lies beside the right one, so picking the wrong file would show up as
    // key-en.
    WriteFile("assets/IDConfig/IDConfig_IOS_EN.json", R"({ "adKeyID": "key-en" })");
    Resources::SetRoot((Scratch() / "assets").string());
    IDConfig* ids = IDManager::Instance()->IDList();
    ASSERT_NE(ids, nullptr);
    EXPECT_EQ(ids->adKeyID, "key-cn");
    EXPECT_EQ(ids->rewardAdID, "reward-cn");
    EXPECT_EQ(ids->deviceKey, "");
    ADS_Mediation mediation(host);
    EXPECT_EQ(mediation.appKey, "key-cn");
    EXPECT_EQ(mediation.InstanceID, "reward-cn");

    std::filesystem::remove(Scratch() / "assets/IDConfig/IDConfig_IOS_CN.json");
    // Drops the instance so that the next Instance() call starts anew and has to look for the
    // files again, instead of answering with the ids found above.
    IDManager::SetInstance(nullptr);
    {
        LogCapture log;
        EXPECT_EQ(IDManager::Instance()->IDList(), nullptr);
        EXPECT_TRUE(log.Contains("当前平台-- IOS_CN --不存在ID配置文件!", LogLevel::Error));
    }
    std::filesystem::remove(Scratch() / "assets/GameChannel/GameChannel.json");
    IDManager::SetInstance(nullptr);
    {
        LogCapture log;
        EXPECT_EQ(IDManager::Instance()->IDList(), nullptr);
        EXPECT_TRUE(log.Contains("不存在ID配置文件!", LogLevel::Error));
        // The short text is also the tail of the message logged for a known channel, so the absent
        // prefix is what tells the two failures apart.
        EXPECT_FALSE(log.Contains("当前平台"));
    }
}

TEST_F(AdsTest, RevenueFiguresAddUpAndSurviveARestart) {
    EXPECT_TRUE(ARPUCtr::Instance()->AddEcpm("0.5"));
    EXPECT_TRUE(ARPUCtr::Instance()->AddEcpm("1.25"));
    Restart();
    // 0.5 + 1.25, read after the restart and so from what was stored.
    EXPECT_FLOAT_EQ(ARPUCtr::Instance()->ecpm(), 1.75f);
    // A float parser accepts nan and inf, and reads 1.5 from 1.5x, so AddEcpm has to demand that
    // the whole text is used and the value is finite.
    for (const char* bad : {"", "abc", "1.5x", "nan", "inf"}) {
        LogCapture log;
        EXPECT_FALSE(ARPUCtr::Instance()->AddEcpm(bad)) << bad;
        EXPECT_TRUE(log.Contains("is not a number", LogLevel::Error)) << bad;
    }
    EXPECT_FLOAT_EQ(ARPUCtr::Instance()->ecpm(), 1.75f);
}

}  // namespace
}  // namespace mirel
