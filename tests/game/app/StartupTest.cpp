#include "engine/platform/Application.h"
#include "engine/platform/Screen.h"
#include "engine/ui/Canvas.h"
#include "engine/prefs/PlayerPrefs.h"
#include "engine/platform/NativeBridge.h"
#include "game/ads/ARPUCtr.h"
#include "game/app/GameLanuch.h"
#include "game/data/CommonData.h"
#include "game/data/PlayerPrefsData.h"
#include "game/framework/EventCenter.h"
#include "game/framework/EventTypes.h"
#include "game/data/LanguageManager.h"
#include "game/framework/PanelController.h"
#include "game/sdk/TrackingClient.h"
#include "tests/game/GameFixture.h"
#include "engine/tween/Tweens.h"

#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

namespace mirel {
namespace {

class StartupTest : public testing::GameTest {
protected:
    void SetUp() override {
        GameTest::SetUp();
        Application::SetDataPath(Scratch() / "data");
        PlayerPrefs::Open((Scratch() / "data").string());
    }
    void TearDown() override {
        PlayerPrefs::Close();
        Application::SetDataPath({});
        GameTest::TearDown();
    }
};

// Each check prints what went wrong, so a failing child says why.
bool Check(bool ok, const char* what) {
    if (!ok) std::fprintf(stderr, "startup check failed: %s\n", what);
    return ok;
}

std::vector<std::string> order;
void OnLanuch() { order.push_back("FrameWorkLanuch"); }

// The start-up runs in a child process: the listeners it leaves on the process-wide bus go with it.
TEST_F(StartupTest, TheFrameworkStartsInOrderAndTheLaunchHookCountsTheEntry) {
    GTEST_FLAG_SET(death_test_style, "fast");
    EXPECT_EXIT(
        {
            bool ok = true;
            SceneSettings settings;
            settings.isGM = false;
            GameLanuch::CreateScene(settings);
            EventCenter::AddListener(FrameEventType::FrameWorkLanuch, &OnLanuch);
            ok &= Check(EventCenter::ListenerCount(FrameEventType::FrameWorkInit) == 5, "five FrameWorkInit listeners");
            ok &= Check(PlayerPrefsData::EnterGameCount() == 1, "EnterGameCount is 1 before the first start");
            Frames(1);
            // The tables were read before the texts (the language list is a table), and the
            // panel manager found its layers before the launch hook opened the loading panel.
            ok &= Check(!CommonData::Instance()->dic_ThemeData.empty(), "tables loaded");
            ok &= Check(!LanguageManager::Instance()->GetText(0).empty(), "texts loaded");
            ok &= Check(PanelController::Instance()->root != nullptr, "layers found");
            ok &= Check(PlayerPrefsData::EnterGameCount() == 2, "EnterGameCount is 2 after the start");
            ok &= Check(order.empty(), "FrameWorkLanuch waits a frame");
            Frames(1);
            ok &= Check(order.size() == 1, "FrameWorkLanuch one frame after FrameWorkInit");
            std::exit(ok ? 0 : 1);
        },
        ::testing::ExitedWithCode(0), "");
}

// A reload drops the tables and the panel manager: the handlers of the old start-up must go
// with them (they would load tables into a freed object and launch the game twice).
TEST_F(StartupTest, AReloadStartsTheGameOnceMoreWithTheNewObjectsOnly) {
    GTEST_FLAG_SET(death_test_style, "fast");
    EXPECT_EXIT(
        {
            bool ok = true;
            SceneSettings settings;
            settings.isGM = false;
            GameLanuch::CreateScene(settings);
            Frames(3);
            ok &= Check(PlayerPrefsData::EnterGameCount() == 2, "EnterGameCount is 2 after the first start");
            // From inside a frame, as a handler of the game would call it.
            Tweens::DelayedCall(0, [] { GameLanuch::instance->LoadSene("Main"); });
            Frames(4);
            ok &= Check(EventCenter::ListenerCount(FrameEventType::FrameWorkInit) == 5, "five FrameWorkInit listeners");
            ok &= Check(PlayerPrefsData::EnterGameCount() == 3, "the reload launched the game once");
            ok &= Check(!CommonData::Instance()->dic_ThemeData.empty(), "the new tables are loaded");
            ok &= Check(PanelController::Instance()->root != nullptr, "the new panel manager found its layers");
            std::exit(ok ? 0 : 1);
        },
        ::testing::ExitedWithCode(0), "");
}

// Leaving the app reports the user properties; coming back does not report them again.
TEST_F(StartupTest, FocusLossReportsTheUserProperties) {
    GTEST_FLAG_SET(death_test_style, "fast");
    EXPECT_EXIT(
        {
            SceneSettings settings;
            settings.isGM = false;
            GameLanuch::CreateScene(settings);
            Frames(3);
            const nlohmann::json& props = TrackingClient::Instance()->userProperties();
            bool ok = Check(!props.contains("mirel_totalopencount"), "no properties before the player leaves");
            GameLanuch::instance->OnApplicationFocus(false);
            ok &= Check(props.value("mirel_totalopencount", 0) == 2, "the open count is reported on focus loss");
            ok &= Check(props.contains("mirel_trophy") && props.contains("mirel_totaltime"), "trophies and play time too");
            std::exit(ok ? 0 : 1);
        },
        ::testing::ExitedWithCode(0), "");
}

TEST_F(StartupTest, SplashAdRevenueArrivesAsANativeMessage) {
    GTEST_FLAG_SET(death_test_style, "fast");
    EXPECT_EXIT(
        {
            SceneSettings settings;
            settings.isGM = false;
            GameLanuch::CreateScene(settings);
            const float before = ARPUCtr::Instance()->ecpm();
            bool ok = Check(NativeBridge::SendMessage("GameLanuch", "GetSplashAdEcpm", "0.5"), "delivered");
            ok &= Check(ARPUCtr::Instance()->ecpm() == before + 0.5f, "revenue added");
            ok &= Check(!NativeBridge::SendMessage("Nobody", "GetSplashAdEcpm", "1"), "no such receiver");
            std::exit(ok ? 0 : 1);
        },
        ::testing::ExitedWithCode(0), "");
}

TEST_F(StartupTest, TheScreenMatchFollowsTheDeviceAndTheScene) {
    struct Case {
        int w, h;
        float dpi;
        MatchMode mode;
        bool preset;
        bool pad;
        float match;
    };
    const Case cases[] = {
        {1080, 1920, 440, MatchMode::Vertical, false, false, 0},    // a phone in portrait: match the width
        {1080, 1920, 440, MatchMode::Horizontal, false, false, 1},
        {1536, 2048, 120, MatchMode::Vertical, false, true, 1},     // diagonal / (3 × dpi) ≥ 7: a tablet matches the height
        {1536, 2048, 264, MatchMode::Vertical, false, false, 0},    // 3.2 by that rule: still a phone
        {1080, 1920, 0, MatchMode::Vertical, false, true, 1},       // no density reported: a tablet
        {1080, 1920, 440, MatchMode::Horizontal, true, true, 0},    // preset in the scene
    };
    GTEST_FLAG_SET(death_test_style, "fast");
    // In a child: creating the component registers its listeners on the process-wide bus.
    EXPECT_EXIT(
        {
            bool ok = true;
            for (const Case& c : cases) {
                Scene::Active().Clear();
                Screen::Set(c.w, c.h, c.dpi);
                SceneSettings s;
                s.matchMode = c.mode;
                s.IsPadPreset = c.preset;
                s.IsPad = c.preset;
                s.isGM = false;
                GameLanuch* g = GameLanuch::CreateScene(s);
                if (g->IsPad != c.pad || UISystem::Get().scaler()->matchWidthOrHeight != c.match) {
                    std::fprintf(stderr, "%dx%d @%g: pad %d match %g\n", c.w, c.h, c.dpi, g->IsPad,
                                 UISystem::Get().scaler()->matchWidthOrHeight);
                    ok = false;
                }
            }
            std::exit(ok ? 0 : 1);
        },
        ::testing::ExitedWithCode(0), "");
}

}  // namespace
}  // namespace mirel
