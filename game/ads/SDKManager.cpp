/*
 * Brings up ads, event tracking and app analytics in that order, and can run again after a scene
 * reload. The ad adapter survives such a repeat, so useTestAds has an effect only before the first
 * call.
 */
#include "game/ads/SDKManager.h"

#include "engine/core/Log.h"
#include "game/ads/ADS_Mediation.h"
#include "game/ads/ADS_TestSDK.h"
#include "game/ads/AdsController.h"
#include "game/analytics/EventTrackingSDK.h"
#include "game/sdk/AppAnalyticsClient.h"
#include "game/framework/RoutineHost.h"

namespace mirel {

void SDKManager::Init() {
    Component* host = RoutineHost::Get();
    AdsController* ads = AdsController::Instance();
    if (!ads->AdsInstance) {
        if (useTestAds) ads->Init(std::make_shared<ADS_TestSDK>());
        else ads->Init(std::make_shared<ADS_Mediation>(host));
    } else if (auto mediation = std::dynamic_pointer_cast<ADS_Mediation>(ads->AdsInstance)) {
        mediation->KeepTicking(host);
    }

    EventTrackingSDK::Instance()->InitAnalytics();

    AppAnalyticsClient* app = AppAnalyticsClient::Instance();
    app->SetAnalyticsCollectionEnabled(true);
    // The default instance is fetched only once the dependency check reports Available; any other
    // status is logged.
    app->CheckAndFixDependenciesAsync([app](AppAnalyticsClient::DependencyStatus status) {
        if (status == AppAnalyticsClient::DependencyStatus::Available) app->FetchDefaultInstance();
        else Log::Errorf("SDKManager: could not resolve all app-analytics dependencies: {}", EnumMemberName(status));
    });
}

}  // namespace mirel
