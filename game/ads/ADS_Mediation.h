#pragma once
#include "engine/core/Object.h"
#include "game/ads/ADS_BaseSDK.h"

#include <memory>

namespace mirel {

class Component;

// The adapter of the ad mediation service. A request without a ready video shows the "no video"
// tip and starts a short retry pause (one to two ticks of one second) during which requests only
// show the tip again.
class ADS_Mediation : public ADS_BaseSDK, public std::enable_shared_from_this<ADS_Mediation> {
public:
    bool retryReady = true;  // false while the retry pause runs
    int retryTicks = 0;
    static constexpr float tickWait = 1.0f;  // seconds of game time between ticks
    static constexpr float kFirstRequestDelay = 5.0f;

    // Copies the app key and the rewarded unit id of the channel's ids; the retry tick runs as
    // a routine on routineHost (the start-up component).
    explicit ADS_Mediation(Component* routineHost);

    void InitAds() override;
    // After a scene reload the old start-up component and its tick are gone: the tick moves to
    // the new one, or a failed request would pause requests for the rest of the run.
    void KeepTicking(Component* routineHost);
    bool PlayStimulateAds(std::function<void()> onRewarded, const std::string& scene) override;

private:
    void OnReward(const std::string& unitId);
    void StartTick();
    Ref<Component> host_;
};

}  // namespace mirel
