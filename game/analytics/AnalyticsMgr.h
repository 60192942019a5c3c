#pragma once
#include "game/analytics/RewardScene.h"
#include "game/framework/SingleTon.h"
#include "game/data/BigEquipType.h"

#include <cstdint>
#include <string>
#include <vector>

namespace mirel {

// Where the game says what happened: each operation is one event of the event-tracking service
// (or one set of user properties), named and filled here.
class AnalyticsMgr : public SingleTon<AnalyticsMgr> {
public:
    static constexpr const char* kAdScenarioSettings = "Analytics/AdScenario";

    // "guide", once per step on this install; the step's flag is stored even while tracking is off.
    void GuideStep(int step);
    void ClickFinish(int playCount, const std::vector<int>& finishIds, const std::vector<BigEquipType>& types,
                     int seconds, float dressTime, float makeUpTime);
    void Result(int playCount, bool won);
    void Age(int age);
    void Privacy();
    void Rwdimp(int state, const std::string& mode);
    // The six user properties, reported when the app loses focus.
    void UserProoerty();
    // Entry-scenario reports to the ad service when the dress panel is created.
    void RewardedVideoEntryAdScenario(RewardScene scene);
    void InterstitialEntryAdScenario(InsertScene scene);

    // The ad unit ids of the two entry-scenario reports ("Analytics/AdScenario"), read on first use.
    std::string rewardedEntryUnitId, interstitialEntryUnitId;

private:
    bool LoadAdScenarioSettings();
    bool adSettingsLoaded_ = false;
    int64_t reportedSeconds_ = 0;  // run time already added to "mirel_totaltime"
};

}  // namespace mirel
