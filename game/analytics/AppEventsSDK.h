#pragma once
#include "game/analytics/IAnalytics.h"

namespace mirel {

// The app-analytics adapter: events go to the app-analytics service; user properties do not.
class AppEventsSDK : public IAnalytics {
public:
    void InitAnalytics() override;
    void SetProperty(const std::string& name, const nlohmann::json& value, PropertyType mode) override;
    void EventTrack(const std::string& name) override;
    void EventTrack(const std::string& name, const std::string& parameter, const std::string& value) override;
};

}  // namespace mirel
