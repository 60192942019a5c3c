/*
 * Starts once and hands the listener one text of conversion data, read from a local file or built
 * in place. InitSDK has to come before StartSDK, which reads the key, the app id and the listener
 * it stored. The result goes out through a deferred call, so the listener never runs inside
 * StartSDK.
 */
#include "game/sdk/AttributionClient.h"

#include "engine/assets/ContentJson.h"
#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "engine/platform/Application.h"

#include <nlohmann/json.hpp>

#include <filesystem>
#include <fstream>
#include <sstream>

namespace mirel {

void AttributionClient::InitSDK(const std::string& devKey, const std::string& appId, std::optional<Listener> listener) {
    devKey_ = devKey;
    appId_ = appId;
    listener_ = std::move(listener);
}

void AttributionClient::StartSDK() {
    if (started_) return;
    if (devKey_.empty() || appId_.empty()) {
        Log::Error("AttributionClient: no developer key or app id; the service does not start");
        return;
    }
    // Set only after the key check, so a start refused for missing ids can be tried again after
    // another InitSDK. A start without a listener does count, and a listener given later receives
    // nothing.
    started_ = true;
    if (!listener_) return;
    const std::filesystem::path file = Application::dataPath() / kConversionFile;
    bool ok = true;
    std::string text;
    if (std::filesystem::exists(file)) {
        std::ifstream in(file);
        std::stringstream buffer;
        buffer << in.rdbuf();
        text = buffer.str();
        if (!in || !ContentJson::TryParse(text).is_object()) {
            ok = false;
            text = file.string() + ": not a JSON object";
        }
    } else {
        text = nlohmann::json{{kInstallStatus, "Organic"}}.dump();
    }
    // The deferred call owns copies of the listener and text, so a later InitSDK doesn't change
    // who is called.
    Listener listener = *listener_;
    Scene::Active().RunAfterFrame([listener, ok, text] {
        const auto& call = ok ? listener.onConversionDataSuccess : listener.onConversionDataFail;
        if (call) call(text);
    });
}

std::map<std::string, std::string> AttributionClient::CallbackStringToDictionary(const std::string& text) {
    std::map<std::string, std::string> map;
    const nlohmann::json j = ContentJson::TryParse(text);
    if (!j.is_object()) return map;
    // Strings are stored without quotes, other values as their JSON text: {"a":"x","b":3} gives a
    // → x and b → 3.
    for (auto& [key, value] : j.items()) map[key] = value.is_string() ? value.get<std::string>() : value.dump();
    return map;
}

void AttributionClient::AFLog(const std::string& tag, const std::string& text) { Log::Infof("[Attribution] {}: {}", tag, text); }

}  // namespace mirel
