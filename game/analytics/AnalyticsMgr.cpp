/*
 * Turns game moments into named events and user properties for EventTrackingSDK, and passes ad
 * entry scenarios to MediationClient. Most calls send at once and keep nothing. The exceptions are
 * the guide steps, which are flagged in the player's preferences, the play time already reported,
 * and the ad unit ids, which are read from a settings file on first need.
 */
#include "game/analytics/AnalyticsMgr.h"

#include "engine/assets/ContentJson.h"
#include "engine/assets/Resources.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "game/sdk/MediationClient.h"
#include "game/analytics/EventTrackingSDK.h"
#include "game/sdk/UtcClock.h"
#include "game/data/GameData.h"
#include "game/data/PlayerPrefsData.h"

#include <nlohmann/json.hpp>

#include <algorithm>
#include <cmath>

namespace mirel {

void AnalyticsMgr::GuideStep(int step) {
    // The saved flag makes each step count once per player, even when the guide is replayed in a
    // later run.
    if (PlayerPrefsData::GuideStepFlag(step)) return;
    EventTrackingSDK::Instance()->EventTrack("guide", "step", step);
    PlayerPrefsData::SetGuideStepFlag(step);
}

void AnalyticsMgr::ClickFinish(int playCount, const std::vector<int>& finishIds, const std::vector<BigEquipType>& types,
                               int seconds, float dressTime, float makeUpTime) {
    // The enum values go out as their integers, so renumbering BigEquipType would change the
    // meaning of the reported data.
    nlohmann::json typeIds = nlohmann::json::array();
    for (BigEquipType t : types) typeIds.push_back(static_cast<int>(t));
    EventTrackingSDK::Instance()->EventTrack("clickfinish", nlohmann::json{{"levelid1", playCount},
                                                                           {"finishid", finishIds},
                                                                           {"typeid", typeIds},
                                                                           {"time", seconds},
                                                                           {"dress_time", dressTime},
                                                                           {"mup_time", makeUpTime}});
}

void AnalyticsMgr::Result(int playCount, bool won) {
    EventTrackingSDK::Instance()->EventTrack("result", nlohmann::json{{"levelid", playCount}, {"result", won ? 1 : 0}});
}

void AnalyticsMgr::Age(int age) { EventTrackingSDK::Instance()->EventTrack("age", "age", age); }

void AnalyticsMgr::Privacy() { EventTrackingSDK::Instance()->EventTrack("privacy"); }

void AnalyticsMgr::Rwdimp(int state, const std::string& mode) {
    EventTrackingSDK::Instance()->EventTrack("rwdimp", nlohmann::json{{"adim_mode", mode}, {"rwdimp_state", state}});
}

void AnalyticsMgr::UserProoerty() {
    EventTrackingSDK* sdk = EventTrackingSDK::Instance();
    GameData* data = GameData::Instance();
    // The total grows by the time since the previous report, not by the whole run again.
    const auto now = static_cast<int64_t>(std::floor(Time::realtimeSinceStartup()));
    // With reports at 65.9 and 100.2 seconds, the second adds 100 - 65 = 35. Flooring the clock
    // instead of each difference keeps fractions from being lost over many reports. The lower
    // bound of 0 stops a clock reading below the last one from shrinking the total.
    const int64_t added = std::max<int64_t>(0, now - reportedSeconds_);
    reportedSeconds_ = now;
    sdk->SetProperty("mirel_rwdad", data->StimulateAdsNum(), PropertyType::Replace);
    sdk->SetProperty("mirel_intad", data->IntsertAdsNum(), PropertyType::Replace);
    sdk->SetProperty("mirel_totaltime", added, PropertyType::Add);
    sdk->SetProperty("mirel_trophy", PlayerPrefsData::TrophyCount(), PropertyType::Replace);
    // The text is the time of this report, so Replace would overwrite the first value each time.
    sdk->SetProperty("mirel_registime", UtcNowText(), PropertyType::Once);
    sdk->SetProperty("mirel_totalopencount", PlayerPrefsData::EnterGameCount(), PropertyType::Replace);
}

// Only success is remembered: after a missing file or a bad key, the next scenario call reads the
// file again and logs the error again.
bool AnalyticsMgr::LoadAdScenarioSettings() {
    if (adSettingsLoaded_) return true;
    auto text = Resources::LoadText(kAdScenarioSettings);
    if (!text) {
        Log::Errorf("AnalyticsMgr: no ad unit settings {}", kAdScenarioSettings);
        return false;
    }
    const nlohmann::json j = ContentJson::TryParse(*text);
    auto read = [&](const char* key, std::string& out) {
        // The order of the tests matters: indexing a const json object with an absent key is
        // undefined, so contains must come first. A root that is not an object ends in the same
        // error as a missing key.
        if (j.is_object() && j.contains(key) && j[key].is_string()) {
            out = j[key].get<std::string>();
            return true;
        }
        Log::Errorf("AnalyticsMgr: {}: \"{}\" must be a text", Resources::ResolveFile(kAdScenarioSettings, {".json"}), key);
        return false;
    };
    // Stops at the first bad key, so rewardedEntryUnitId may already be filled when this fails;
    // adSettingsLoaded_ tells whether both ids are usable.
    if (!read("rewardedUnitId", rewardedEntryUnitId) || !read("interstitialUnitId", interstitialEntryUnitId)) return false;
    adSettingsLoaded_ = true;
    return true;
}

// Without valid settings the scenario is dropped rather than sent with an empty unit id.
void AnalyticsMgr::RewardedVideoEntryAdScenario(RewardScene scene) {
    if (!LoadAdScenarioSettings()) return;
    MediationClient::Instance()->RewardedVideoEntryScenario(rewardedEntryUnitId, EnumMemberName(scene));
}

void AnalyticsMgr::InterstitialEntryAdScenario(InsertScene scene) {
    if (!LoadAdScenarioSettings()) return;
    MediationClient::Instance()->InterstitialEntryScenario(interstitialEntryUnitId, EnumMemberName(scene));
}

}  // namespace mirel
