/*
 * Sends the game's events and user properties to TrackingClient under uniform names. Each public
 * method asks Enabled first, so a call made while tracking is off is dropped, not queued. That
 * includes InitAnalytics, which has to be called again once the flag turns true. The EventTrack
 * overloads differ only in the properties they attach.
 */
#include "game/analytics/EventTrackingSDK.h"

#include "engine/assets/Resources.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "game/sdk/UtcClock.h"
#include "game/sdk/TrackingClient.h"
#include "game/data/CommonData.h"

#include <algorithm>
#include <cctype>

namespace mirel {

namespace {

std::string Lower(std::string text) {
    // tolower needs a value in the unsigned char range; a negative char, as UTF-8 text can hold,
    // would be undefined behaviour.
    std::transform(text.begin(), text.end(), text.begin(), [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return text;
}

// "ClickFinish" becomes "mirel_clickfinish". Callers pass the name without the prefix, or it would
// appear twice.
std::string EventName(const std::string& name) { return EventTrackingSDK::kEventPrefix + Lower(name); }

}  // namespace

bool EventTrackingSDK::Enabled() { return CommonData::Instance()->analyzeCountry; }

void EventTrackingSDK::InitAnalytics() {
    if (!Enabled()) return;
    TrackingClient* client = TrackingClient::Instance();
    // When the service already runs, no second configuration object is made, but the steps after
    // this block are repeated.
    if (!client->started()) {
        auto settings = Resources::LoadTemplate(kSettingsTemplate);
        if (!settings) {
            Log::Errorf("EventTrackingSDK: no configuration template {}", kSettingsTemplate);
            // Leaving here also skips the automatic events and the registration time.
            return;
        }
        // The configuration object wakes and starts the service; it stays for the whole run.
        GameObject* config = settings->Instantiate(nullptr);
        Scene::Active().DontDestroyOnLoad(config);
    }
    client->EnableAutoTrack(TrackingClient::AppStart | TrackingClient::AppEnd | TrackingClient::AppCrash |
                            TrackingClient::AppInstall);
    SetProperty("mirel_registime", UtcNowText(), PropertyType::Once);
}

void EventTrackingSDK::SetProperty(const std::string& name, const nlohmann::json& value, PropertyType mode) {
    if (!Enabled()) return;
    TrackingClient* client = TrackingClient::Instance();
    // Unlike an event, a property gets no prefix, so callers write "mirel_" themselves.
    const std::string key = Lower(name);
    switch (mode) {
        case PropertyType::Once: client->UserSetOnce(key, value); break;
        case PropertyType::Replace: client->UserSet(key, value); break;
        case PropertyType::Add: client->UserAdd(key, value); break;
    }
}

void EventTrackingSDK::EventTrack(const std::string& name) {
    if (!Enabled()) return;
    TrackingClient::Instance()->Track(EventName(name));
}

void EventTrackingSDK::EventTrack(const std::string& name, const std::string& parameter, const std::string& value) {
    if (!Enabled()) return;
    TrackingClient::Instance()->Track(EventName(name), {{Lower(parameter), value}});
}

void EventTrackingSDK::EventTrack(const std::string& name, const std::string& parameter, int value) {
    if (!Enabled()) return;
    // The value stays a number in the JSON instead of becoming text.
    TrackingClient::Instance()->Track(EventName(name), {{Lower(parameter), value}});
}

void EventTrackingSDK::EventTrack(const std::string& name, const nlohmann::json& properties) {
    if (!Enabled()) return;
    TrackingClient::Instance()->Track(EventName(name), properties);
}

}  // namespace mirel
