/*
 * Starts the install-attribution service with the channel's ids and turns its answer into a stored
 * organic flag and a user property. Load reads the two switches from the template, and Start
 * passes them on to AttributionClient. The answer comes back later as text through the listener,
 * where only the conversion-data success does more than log.
 */
#include "game/analytics/AttributionSDK.h"

#include "engine/assets/ComponentRegistry.h"
#include "engine/assets/TemplateReader.h"
#include "game/sdk/IDManager.h"
#include "game/analytics/EventTrackingSDK.h"
#include "game/sdk/AttributionClient.h"
#include "game/data/PlayerPrefsData.h"

#include <algorithm>
#include <cctype>

namespace mirel {

MIREL_COMPONENT(AttributionSDK);

void AttributionSDK::Load(TemplateReader& r) {
    isDebug = r.Bool("isDebug", false);
    getConversionData = r.Bool("getConversionData", true);
}

void AttributionSDK::Start() {
    // Without an id list, devKey and appID keep the values they already have.
    if (IDConfig* ids = IDManager::Instance()->IDList()) {
        devKey = ids->deviceKey;
        appID = ids->appID;
    }
    AttributionClient* client = AttributionClient::Instance();
    client->SetIsDebug(isDebug);
    // Stays empty when getConversionData is false: the service still starts, but without callbacks
    // no install source is recorded.
    std::optional<AttributionClient::Listener> listener;
    if (getConversionData) {
        // Each callback tests this reference before use, since an answer can arrive after the
        // component has gone.
        Ref<AttributionSDK> self(this);
        listener = AttributionClient::Listener{
            [self](const std::string& t) { if (self) self->onConversionDataSuccess(t); },
            [self](const std::string& t) { if (self) self->onConversionDataFail(t); },
            [self](const std::string& t) { if (self) self->onAppOpenAttribution(t); },
            [self](const std::string& t) { if (self) self->onAppOpenAttributionFailure(t); }};
    }
    client->InitSDK(devKey, appID, listener);
    client->StartSDK();
}

void AttributionSDK::onConversionDataSuccess(const std::string& conversionData) {
    AttributionClient::AFLog("didReceiveConversionData", conversionData);
    const auto data = AttributionClient::CallbackStringToDictionary(conversionData);
    auto status = data.find(AttributionClient::kInstallStatus);
    // Without an install status nothing is sent, so the set-once property stays free for a later
    // answer.
    if (data.empty() || status == data.end()) return;
    std::string lowered = status->second;
    std::transform(lowered.begin(), lowered.end(), lowered.begin(), [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    // Remains the value for a non-organic install without a media source; AFChannel is not called
    // in that case.
    std::string source = "unknownull";
    if (status->second == "Organic" || lowered == "organic") {
        source = "organic";
        PlayerPrefsData::AFChannel(true);
    } else if (auto media = data.find(AttributionClient::kMediaSource); media != data.end()) {
        source = media->second;
        std::transform(source.begin(), source.end(), source.begin(), [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
        PlayerPrefsData::AFChannel(false);
    }
    // SetProperty drops the value while tracking is off, whereas AFChannel above is called either
    // way.
    EventTrackingSDK::Instance()->SetProperty("mirel_mediasource", source, PropertyType::Once);
}

void AttributionSDK::onConversionDataFail(const std::string& error) {
    AttributionClient::AFLog("didReceiveConversionDataWithError", error);
}

void AttributionSDK::onAppOpenAttribution(const std::string& attributionData) {
    AttributionClient::AFLog("onAppOpenAttribution", attributionData);
}

void AttributionSDK::onAppOpenAttributionFailure(const std::string& error) {
    AttributionClient::AFLog("onAppOpenAttributionFailure", error);
}

}  // namespace mirel
