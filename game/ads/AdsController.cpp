/*
 * Links the installed ad adapter with the saved ad counter, the native layer and the tip display.
 * Init must come before PlayingAds, since it builds the bridge class name from the application
 * identifier.
 */
#include "game/ads/AdsController.h"

#include "engine/platform/Application.h"
#include "engine/platform/NativeBridge.h"
#include "game/data/GameData.h"
#include "game/framework/Utility.h"

namespace mirel {

namespace {
constexpr int kNoVideoText = 10054;
}

void AdsController::Init(std::shared_ptr<IAds> adapter) {
    if (AdsInstance || !adapter) return;
    AdsInstance = std::move(adapter);
    AdsInstance->InitAds();
    bridgeClass_ = std::string(Application::identifier()) + kBridgeClassSuffix;
}

void AdsController::PlayingAds(bool playing) {
    NativeBridge::CallStatic(bridgeClass_, "PlayintAds", {playing ? "true" : "false"});
}

void AdsController::PlaySucceed(const std::string&) {
    GameData* data = GameData::Instance();
    data->SetStimulateAdsNum(data->StimulateAdsNum() + 1);
}

void AdsController::OnCloseRewardVideo() { PlayingAds(false); }

// Only shows a text tip; no loading starts here, and the placement is not used.
void AdsController::ShowLoading(const std::string&) { Utility::Tip(kNoVideoText); }

}  // namespace mirel
