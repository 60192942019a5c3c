#include "game/ads/SDKManager.h"

#include "engine/core/Log.h"
#include "game/ads/ADS_Mediation.h"
#include "game/ads/ADS_TestSDK.h"
#include "game/ads/AdsController.h"
#include "game/analytics/EventTrackingSDK.h"
#include "game/analytics/standin/AppAnalyticsClient.h"
#include "game/app/GameLanuch.h"

namespace mirel {

void SDKManager::Init() {
    GameLanuch* launch = GameLanuch::instance;
    AdsController* ads = AdsController::Instance();
    if (!ads->AdsInstance) {
        if (launch && launch->isDebug) ads->Init(std::make_shared<ADS_TestSDK>());
        else ads->Init(std::make_shared<ADS_Mediation>(launch));
    } else if (auto mediation = std::dynamic_pointer_cast<ADS_Mediation>(ads->AdsInstance)) {
        mediation->KeepTicking(launch);
    }

    EventTrackingSDK::Instance()->InitAnalytics();

    AppAnalyticsClient* app = AppAnalyticsClient::Instance();
    app->SetAnalyticsCollectionEnabled(true);
    app->CheckAndFixDependenciesAsync([app](AppAnalyticsClient::DependencyStatus status) {
        if (status == AppAnalyticsClient::DependencyStatus::Available) app->FetchDefaultInstance();
        else Log::Errorf("SDKManager: could not resolve all app-analytics dependencies: {}", EnumMemberName(status));
    });
}

}  // namespace mirel
