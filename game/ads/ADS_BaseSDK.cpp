/*
 * Holds the one pending request for the adapters: a new request overwrites it, and closing the
 * video tells AdsController before dropping it.
 */
#include "game/ads/ADS_BaseSDK.h"

#include "game/ads/AdsController.h"

namespace mirel {

bool ADS_BaseSDK::PlayStimulateAds(std::function<void()> onRewarded, const std::string& scene) {
    rewardCallback = std::move(onRewarded);
    rewardScene = scene;
    return true;
}

void ADS_BaseSDK::onVideoClose(const std::string&) {
    AdsController::Instance()->OnCloseRewardVideo();
    rewardCallback = nullptr;
    rewardScene.clear();
}

}  // namespace mirel
