#pragma once
#include "game/analytics/PropertyType.h"
#include "game/framework/SingleTon.h"

#include <nlohmann/json.hpp>

#include <string>

namespace mirel {

// The event-tracking adapter: every game event and user property, names lower-cased and events
// prefixed with "mirel_". Nothing is sent while CommonData::analyzeCountry is false.
class EventTrackingSDK : public SingleTon<EventTrackingSDK> {
public:
    static constexpr const char* kEventPrefix = "mirel_";
    static constexpr const char* kSettingsTemplate = "Analytics/TrackingSettings";

    // Starts the service from its configuration template, switches on its automatic events and
    // records the registration time once.
    void InitAnalytics();
    void SetProperty(const std::string& name, const nlohmann::json& value, PropertyType mode);
    void EventTrack(const std::string& name);
    void EventTrack(const std::string& name, const std::string& parameter, const std::string& value);
    void EventTrack(const std::string& name, const std::string& parameter, int value);
    // The properties go as given, names unchanged.
    void EventTrack(const std::string& name, const nlohmann::json& properties);

private:
    static bool Enabled();
};

}  // namespace mirel
