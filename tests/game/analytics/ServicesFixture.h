#pragma once
#include "engine/platform/Application.h"
#include "engine/prefs/PlayerPrefs.h"
#include "game/ads/ARPUCtr.h"
#include "game/ads/AdsController.h"
#include "game/sdk/IDManager.h"
#include "game/ads/SDKManager.h"
#include "game/sdk/MediationClient.h"
#include "game/analytics/AnalyticsController.h"
#include "game/analytics/AnalyticsMgr.h"
#include "game/analytics/EventTrackingSDK.h"
#include "game/sdk/AppAnalyticsClient.h"
#include "game/sdk/AttributionClient.h"
#include "game/sdk/TrackingClient.h"
#include "game/data/CommonData.h"
#include "game/data/GameData.h"
#include "game/data/PrefsStore.h"
#include "tests/game/GameFixture.h"

#include <nlohmann/json.hpp>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

namespace mirel::testing {

// The game's outside services on a fresh data folder (preference store included), with the
// shipped content. Restart() forgets everything held in memory, as a new run of the app would.
class ServicesTest : public GameTest {
protected:
    void SetUp() override {
        GameTest::SetUp();
        PlayerPrefs::Close();
        std::filesystem::create_directories(DataDir());
        Application::SetDataPath(DataDir());
        ASSERT_TRUE(PlayerPrefs::Open(DataDir()));
        ResetServices();
    }
    void TearDown() override {
        ResetServices();
        PlayerPrefs::Close();
        Application::SetDataPath({});
        GameTest::TearDown();
    }
    static void ResetServices() { SingletonRegistry::ResetAll(); }
    void Restart() {
        ResetServices();
        Scene::Active().Clear();
        PlayerPrefs::Close();
        ASSERT_TRUE(PlayerPrefs::Open(DataDir()));
    }

    // A new install: the data folder starts empty.
    void FreshInstall() {
        ResetServices();
        Scene::Active().Clear();
        PlayerPrefs::Close();
        std::filesystem::remove_all(DataDir());
        std::filesystem::create_directories(DataDir());
        ASSERT_TRUE(PlayerPrefs::Open(DataDir()));
    }

    std::filesystem::path DataDir() { return Scratch() / "data"; }

    // Every recorded event named `name` (all of them when empty), in order.
    std::vector<nlohmann::json> Events(const std::string& name = "") {
        std::vector<nlohmann::json> out;
        std::ifstream in(DataDir() / TrackingClient::kEventsFile);
        for (std::string line; std::getline(in, line);) {
            auto j = nlohmann::json::parse(line);
            if (name.empty() || j["event"] == name) out.push_back(j);
        }
        return out;
    }
    nlohmann::json UserProperties() {
        std::ifstream in(DataDir() / TrackingClient::kUserPropertiesFile);
        if (!in) return nlohmann::json::object();
        return nlohmann::json::parse(in);
    }
};

}  // namespace mirel::testing
