#pragma once
#include "engine/core/Log.h"
#include "engine/platform/Application.h"
#include "engine/prefs/PlayerPrefs.h"
#include "game/analytics/AnalyticsMgr.h"
#include "game/data/GameManager.h"
#include "game/rewards/RewardManager.h"
#include "game/data/AssetBundleLoader.h"
#include "game/data/CommonData.h"
#include "game/data/LoaderManager.h"
#include "game/data/PlayerPrefsData.h"
#include "game/data/PrefsStore.h"
#include "game/data/TableManager.h"
#include "game/dressup/DressUpMananger.h"
#include "game/framework/EventCenter.h"
#include "game/framework/EventTypes.h"
#include "game/data/LanguageManager.h"
#include "game/guide/GuideCtr.h"
#include "tests/game/GameFixture.h"

#include <initializer_list>
#include <memory>
#include <string>
#include <utility>

namespace mirel::testing {

// The game from the home screen on: shipped tables and English texts loaded, the asset loader
// in place, the panel layers found, and a fresh preference store in the test's own folder.
class HomeTest : public GameTest {
protected:
    void SetUp() override {
        GameTest::SetUp();
        ResetSingletons();
        Application::SetDataPath(Scratch() / "data");
        Application::SetLocale("en");
        PlayerPrefs::Close();
        ASSERT_TRUE(PlayerPrefs::Open(Scratch() / "data"));
        ASSERT_TRUE(CommonData::Instance()->LoadTables());
        LanguageManager::Instance()->Init();
        LoaderManager::Instance()->loader = std::make_unique<AssetBundleLoader>();
        UISystem::Get().CreateCanvasRoot(0);
        PanelController::Instance()->Init();
        EventCenter::AddListener(GameEventType::Rate, &CountRate);
        rates = 0;
    }
    void TearDown() override {
        EventCenter::RemoveListener(GameEventType::Rate, &CountRate);
        GameTest::TearDown();
        ResetSingletons();
        PlayerPrefs::Close();
        Application::SetDataPath({});
        Application::SetLocale("");
    }
    static void ResetSingletons() { SingletonRegistry::ResetAll(); }

    // A panel's copy on its layer, or null.
    static GameObject* PanelCopy(const std::string& layer, const std::string& panel) {
        return Scene::Active().Find("CanvasRoot/" + layer + "/" + panel + "(Clone)");
    }
    bool Tap(const std::string& path) {
        std::string error;
        bool ok = driver->Tap(path, error);
        EXPECT_TRUE(ok) << error;
        return ok;
    }
    static std::string TextAt(const std::string& path) {
        std::string text, error;
        EXPECT_TRUE(TestDriver::TextOf(path, text, error)) << error;
        return text;
    }

    // Replaces the shipped trophy road with rows (point, kind) numbered from 1, each granting
    // item 9 and showing the avatar gift's picture.
    static void ReplaceTrophyRoad(std::initializer_list<std::pair<int, ThroyRewardType>> rows) {
        auto& road = CommonData::Instance()->dic_TrophyRoad;
        road.Clear();
        int id = 0;
        for (auto [point, kind] : rows) {
            auto row = std::make_shared<TrophyRoad>();
            row->ID = ++id;
            row->trophyRoadPoint = point;
            row->unlockPartType = kind;
            row->unlockPartSpecific = {9};
            row->ChengJiuTu = row->ZhuXianTu = row->ZhuXianLunZhuanTu = "Gift_Avatar";
            road.Add(row->ID, row);
        }
    }

    static void CountRate() { ++rates; }
    static inline int rates = 0;
};

}  // namespace mirel::testing
