/*
 * Imitates a started video without an ad service: it stores the request, counts it, tells the
 * native side that a video is playing and returns true at once.
 */
#include "game/ads/ADS_TestSDK.h"

#include "game/ads/AdsController.h"
#include "game/data/GameData.h"

namespace mirel {

bool ADS_TestSDK::PlayStimulateAds(std::function<void()> onRewarded, const std::string& scene) {
    ADS_BaseSDK::PlayStimulateAds(std::move(onRewarded), scene);
    stimulateHandler_ = [](const std::string&) { AdsController::Instance()->PlaySucceed(""); };
    GameData* data = GameData::Instance();
    data->SetStimulateAdsNum(data->StimulateAdsNum() + 1);
    AdsController::Instance()->PlayingAds(true);
    return true;
}

}  // namespace mirel
