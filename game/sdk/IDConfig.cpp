/*
 * Fills an IDConfig from a JSON resource by matching each key against a table of field names. An
 * absent resource gives null; a malformed one throws, and the partly filled config is dropped with
 * it.
 */
#include "game/sdk/IDConfig.h"

#include "engine/assets/AssetError.h"
#include "engine/assets/ContentJson.h"
#include "engine/assets/Resources.h"

#include <nlohmann/json.hpp>

#include <utility>

namespace mirel {

std::shared_ptr<IDConfig> IDConfig::Load(const std::string& path) {
    auto text = Resources::LoadText(path);
    if (!text) return nullptr;
    const std::string file = Resources::ResolveFile(path, {".json"});
    const nlohmann::json j = ContentJson::TryParse(*text);
    if (!j.is_object()) throw AssetError(file + ": not a JSON object");
    auto config = std::make_shared<IDConfig>();
    // Each entry pairs a key with the address of the field in the new config, so the loop below
    // can write through the pointer. A new id needs an entry here, or its key is rejected as
    // unknown.
    const std::pair<const char*, std::string*> fields[] = {
        {"adKeyID", &config->adKeyID},       {"rewardAdID", &config->rewardAdID},
        {"insertID", &config->insertID},     {"bannerID", &config->bannerID},
        {"nativeBannerID", &config->nativeBannerID}, {"splashID", &config->splashID},
        {"deviceKey", &config->deviceKey},   {"appID", &config->appID},
        {"extraNetworkAppID", &config->extraNetworkAppID}, {"extraNetworkUnitID", &config->extraNetworkUnitID}};
    for (auto& [key, value] : j.items()) {
        std::string* out = nullptr;
        for (auto& [name, field] : fields)
            if (key == name) out = field;
        // Unknown keys are errors, so a misspelt key is reported by name instead of leaving its
        // field silently empty.
        if (!out) throw AssetError(file + ": " + key + ": unknown key");
        if (!value.is_string()) throw AssetError(file + ": " + key + ": expected a text");
        *out = value.get<std::string>();
    }
    return config;
}

}  // namespace mirel
