#pragma once
#include "game/ads/IAds.h"

#include <functional>
#include <string>

namespace mirel {

// What both adapters share: the ids and the pending request.
class ADS_BaseSDK : public IAds {
public:
    std::string appKey;      // of the ad mediation service
    std::string InstanceID;  // the rewarded-video ad unit
    // The reward handler registered with the service for the current request (0: none).
    int tempStimulateAction = 0;
    std::function<void()> rewardCallback;
    std::string rewardScene;

    // Keeps the request's action and placement; the adapter decides the rest.
    bool PlayStimulateAds(std::function<void()> onRewarded, const std::string& scene) override;
    // The service closed the video: nothing of the request is left to grant.
    void onVideoClose(const std::string& unitId);
};

}  // namespace mirel
