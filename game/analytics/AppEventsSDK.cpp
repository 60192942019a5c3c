/*
 * Passes event names and parameters unchanged to the app-analytics client, after a start-up check
 * of the service's dependencies.
 */
#include "game/analytics/AppEventsSDK.h"

#include "engine/core/Log.h"
#include "game/sdk/AppAnalyticsClient.h"

namespace mirel {

void AppEventsSDK::InitAnalytics() {
    AppAnalyticsClient::Instance()->CheckAndFixDependenciesAsync([](AppAnalyticsClient::DependencyStatus status) {
        // A failed check is only logged: no flag is kept, so later events still go to the client.
        if (status != AppAnalyticsClient::DependencyStatus::Available)
            Log::Errorf("AppEventsSDK: the app-analytics dependencies are not available: {}", EnumMemberName(status));
    });
}

// Empty on purpose: the interface requires the method.
void AppEventsSDK::SetProperty(const std::string&, const nlohmann::json&, PropertyType) {}

void AppEventsSDK::EventTrack(const std::string& name) { AppAnalyticsClient::Instance()->LogEvent(name); }

void AppEventsSDK::EventTrack(const std::string& name, const std::string& parameter, const std::string& value) {
    AppAnalyticsClient::Instance()->LogEvent(name, {{parameter, value}});
}

}  // namespace mirel
