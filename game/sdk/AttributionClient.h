#pragma once
#include "game/framework/SingleTon.h"

#include <functional>
#include <map>
#include <optional>
#include <string>

namespace mirel {

// Local stand-in of the install-attribution service. Once started it delivers the install's
// conversion data, on the main thread at the end of the frame: the text of
// "analytics/conversion_data.json" in the data folder when there is one, else an organic install.
class AttributionClient : public SingleTon<AttributionClient> {
public:
    static constexpr const char* kConversionFile = "analytics/conversion_data.json";
    // Field names of the conversion data.
    static constexpr const char* kInstallStatus = "install_status";
    static constexpr const char* kMediaSource = "media_source";

    struct Listener {
        std::function<void(const std::string&)> onConversionDataSuccess;
        std::function<void(const std::string&)> onConversionDataFail;
        std::function<void(const std::string&)> onAppOpenAttribution;
        std::function<void(const std::string&)> onAppOpenAttributionFailure;
    };

    void SetIsDebug(bool on) { debug_ = on; }
    bool isDebug() const { return debug_; }
    // Without a listener the conversion data is never delivered.
    void InitSDK(const std::string& devKey, const std::string& appId, std::optional<Listener> listener);
    void StartSDK();
    bool started() const { return started_; }

    // The service's parser: a JSON object's fields as texts; empty for anything else.
    static std::map<std::string, std::string> CallbackStringToDictionary(const std::string& text);
    // The service's logger.
    static void AFLog(const std::string& tag, const std::string& text);

private:
    std::string devKey_, appId_;
    std::optional<Listener> listener_;
    bool debug_ = false;
    bool started_ = false;
};

}  // namespace mirel
