/*
 * Makes analytics calls and reads back the events and user properties they leave, within a run and
 * across Restart. Tracking has to be started with StartTracking before a report has any effect,
 * and again after a restart, while passed guide steps and the install source are stored and
 * outlive it. The attribution tests put the service's answer in a file, add the component and let
 * frames run, then look at both the reported source and the stored flags. FreshInstall takes the
 * stored state back to the beginning between cases.
 */
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "game/analytics/AttributionSDK.h"
#include "game/data/PlayerPrefsData.h"
#include "tests/game/analytics/ServicesFixture.h"

#include <string>

namespace mirel {
namespace {

using testing::ServicesTest;

class AnalyticsTest : public ServicesTest {
protected:
    void StartTracking() {
        EventTrackingSDK::Instance()->InitAnalytics();
        ASSERT_TRUE(TrackingClient::Instance()->started());
    }
};

TEST_F(AnalyticsTest, EventsArePrefixedLowerCasedAndStampedInUtc) {
    StartTracking();
    AnalyticsMgr::Instance()->Result(4, true);
    EventTrackingSDK::Instance()->EventTrack("Privacy", "Page", "Terms");
    AnalyticsMgr::Instance()->ClickFinish(4, {101, 605}, {BigEquipType::Dress, BigEquipType::Lip}, 37, 21.5f, 9.25f);

    auto result = Events("mirel_result");
    ASSERT_EQ(result.size(), 1u);
    EXPECT_EQ(result[0]["properties"], (nlohmann::json{{"levelid", 4}, {"result", 1}}));
    const std::string time = result[0]["time"];
    // The length of YYYY-MM-DDTHH:MM:SS.mmmZ: 10 + 1 + 8 + 4 + 1, so the milliseconds are part of
    // it.
    EXPECT_EQ(time.size(), 24u) << time;
    EXPECT_EQ(time.back(), 'Z') << time;

    auto privacy = Events("mirel_privacy");
    ASSERT_EQ(privacy.size(), 1u);
    // Privacy and Page were passed with capitals: the event name and the property key are lowered,
    // but the value Terms keeps its case.
    EXPECT_EQ(privacy[0]["properties"], (nlohmann::json{{"page", "Terms"}}));

    auto finish = Events("mirel_clickfinish");
    ASSERT_EQ(finish.size(), 1u);
    EXPECT_EQ(finish[0]["properties"]["finishid"], (nlohmann::json{101, 605}));
    // The equipment types go out as their enum numbers, 1 for Dress and 12 for Lip.
    EXPECT_EQ(finish[0]["properties"]["typeid"], (nlohmann::json{1, 12}));
    EXPECT_EQ(finish[0]["properties"]["time"], 37);
    EXPECT_FLOAT_EQ(finish[0]["properties"]["mup_time"].get<float>(), 9.25f);

    // Started once per install, at every start; the install itself only the first time.
    EXPECT_EQ(Events("app_install").size(), 1u);
    EXPECT_EQ(Events("app_start").size(), 1u);
    Restart();
    StartTracking();
    EXPECT_EQ(Events("app_install").size(), 1u);
    EXPECT_EQ(Events("app_start").size(), 2u);
    EXPECT_EQ(Events("app_end").size(), 1u) << "the first run ended";
}

TEST_F(AnalyticsTest, AGuideStepIsSentOnceEvenAcrossRestarts) {
    StartTracking();
    AnalyticsMgr::Instance()->GuideStep(3);
    AnalyticsMgr::Instance()->GuideStep(3);
    Restart();
    StartTracking();
    // This repeat comes in a new run, so it is held back by a stored flag; one kept in memory
    // would have gone with the restart.
    AnalyticsMgr::Instance()->GuideStep(3);
    AnalyticsMgr::Instance()->GuideStep(4);
    auto guide = Events("mirel_guide");
    ASSERT_EQ(guide.size(), 2u);
    EXPECT_EQ(guide[0]["properties"]["step"], 3);
    EXPECT_EQ(guide[1]["properties"]["step"], 4);
}

TEST_F(AnalyticsTest, WithTrackingSwitchedOffNothingIsSentButStepFlagsAreStored) {
    StartTracking();
    // Starting has already sent events and set properties, so the test compares with a snapshot
    // and not with nothing.
    const size_t before = Events().size();
    const auto propertiesBefore = UserProperties();
    CommonData::Instance()->analyzeCountry = false;
    AnalyticsMgr::Instance()->GuideStep(2);
    AnalyticsMgr::Instance()->Age(18);
    AnalyticsMgr::Instance()->Rwdimp(0, "home");
    AnalyticsMgr::Instance()->UserProoerty();
    EventTrackingSDK::Instance()->InitAnalytics();
    EXPECT_EQ(Events().size(), before);
    EXPECT_EQ(UserProperties(), propertiesBefore);
    // The flag is stored although no event went out. If it were set only on sending, the call
    // after tracking is switched on again would send step 2 late.
    EXPECT_TRUE(PlayerPrefsData::GuideStepFlag(2));

    CommonData::Instance()->analyzeCountry = true;
    AnalyticsMgr::Instance()->GuideStep(2);
    EXPECT_TRUE(Events("mirel_guide").empty()) << "the step counts as passed";
}

TEST_F(AnalyticsTest, UserPropertiesFollowTheirModes) {
    AnalyticsMgr::Instance()->UserProoerty();
    EXPECT_FALSE(std::filesystem::exists(DataDir() / TrackingClient::kUserPropertiesFile))
        << "nothing is set before the services have started";

    StartTracking();
    // Kept to show that the later reports leave the registration time as it was first set.
    const auto registered = UserProperties()["mirel_registime"];
    ASSERT_TRUE(registered.is_string());
    GameData::Instance()->SetStimulateAdsNum(4);
    PlayerPrefsData::SetTrophyCount(12);
    PlayerPrefsData::SetEnterGameCount(3);
    Seconds(3.0f);
    AnalyticsMgr::Instance()->UserProoerty();
    auto p = UserProperties();
    EXPECT_EQ(p["mirel_rwdad"], 4);
    EXPECT_EQ(p["mirel_intad"], 0);
    EXPECT_EQ(p["mirel_trophy"], 12);
    EXPECT_EQ(p["mirel_totalopencount"], 3);
    EXPECT_EQ(p["mirel_totaltime"], 3);
    EXPECT_EQ(p["mirel_registime"], registered);

    // The total grows by the time since the previous report only (3 + 2, not 3 + 5).
    GameData::Instance()->SetStimulateAdsNum(6);
    Seconds(2.0f);
    AnalyticsMgr::Instance()->UserProoerty();
    p = UserProperties();
    EXPECT_EQ(p["mirel_totaltime"], 5);
    // The ad count is replaced by the latest value, 6 and not 4 + 6, unlike the total time, which
    // adds up.
    EXPECT_EQ(p["mirel_rwdad"], 6);
    EXPECT_EQ(p["mirel_registime"], registered);
}

TEST_F(AnalyticsTest, ADamagedUserPropertiesFileIsKeptAsideNotOverwritten) {
    std::filesystem::create_directories(DataDir() / "analytics");
    // The temporary stream closes at the end of the statement, so the broken text is on disk
    // before StartTracking reads the file.
    std::ofstream(DataDir() / TrackingClient::kUserPropertiesFile) << "{ not json";
    LogCapture log;
    StartTracking();
    EXPECT_TRUE(log.Contains("user_properties.json is not a JSON object", LogLevel::Error));
    EXPECT_TRUE(UserProperties().contains("mirel_registime"));
    int aside = 0;
    for (auto& f : std::filesystem::directory_iterator(DataDir() / "analytics"))
        aside += f.path().filename().string().starts_with("user_properties.json.corrupt-");
    EXPECT_EQ(aside, 1);
}

// The install source as the attribution service reports it, on the attribution component.
class AttributionTest : public AnalyticsTest {
protected:
    void RunWithConversionData(const std::string& text) {
        // Tracking starts first, because user properties reported before that are not written.
        StartTracking();
        // An earlier case can have left its file behind, so empty text removes it; remove does not
        // fail when there is none.
        if (!text.empty()) std::ofstream(DataDir() / AttributionClient::kConversionFile) << text;
        else std::filesystem::remove(DataDir() / AttributionClient::kConversionFile);
        GameObject::Create("AttributionSDK")->AddComponent<AttributionSDK>();
        Frames(2);
    }
    // The default of true makes a flag that was never stored read as still pending.
    bool FirstChannelPending() { return PrefsStore::Instance()->GetBool("AFFirstChannel", true); }
};

TEST_F(AttributionTest, TheInstallSourceFollowsTheConversionData) {
    struct Case {
        const char* data;
        const char* source;
        bool organicStored;  // false: the stored flag is left as it was
        bool organic;
    };
    // A named source is lowered, Mirel_Ads to mirel_ads. Non-organic without a source is reported
    // as unknownull but stores no flag, so after a fresh install IsAFOrganic still answers true,
    // as it does when the status is absent.
    const Case cases[] = {
        {"", "organic", true, true},  // no settings file: an organic install
        {R"({"install_status":"organic"})", "organic", true, true},
        {R"({"install_status":"Non-organic","media_source":"Mirel_Ads"})", "mirel_ads", true, false},
        {R"({"install_status":"Non-organic"})", "unknownull", false, true},
        {R"({"media_source":"Mirel_Ads"})", nullptr, false, true},  // no install status: nothing
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.data);
        // A case has to begin with nothing stored: once the source is settled, later data changes
        // nothing, as the next test shows.
        FreshInstall();
        RunWithConversionData(c.data);
        auto p = UserProperties();
        // A null source means that the property must be absent altogether, not present with some
        // other value.
        if (c.source) EXPECT_EQ(p["mirel_mediasource"], c.source);
        else EXPECT_FALSE(p.contains("mirel_mediasource"));
        EXPECT_EQ(FirstChannelPending(), !c.organicStored);
        EXPECT_EQ(PlayerPrefsData::IsAFOrganic(), c.organic);
    }
}

TEST_F(AttributionTest, ALaterCallbackChangesNothing) {
    RunWithConversionData(R"({"install_status":"Non-organic","media_source":"Mirel_Ads"})");
    ASSERT_FALSE(PlayerPrefsData::IsAFOrganic());
    Restart();
    // The second run gets the opposite answer, so an overwrite would show in the flag and in the
    // reported source.
    RunWithConversionData(R"({"install_status":"Organic"})");
    EXPECT_FALSE(PlayerPrefsData::IsAFOrganic());
    EXPECT_EQ(UserProperties()["mirel_mediasource"], "mirel_ads");
}

}  // namespace
}  // namespace mirel
