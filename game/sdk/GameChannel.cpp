/*
 * Reads the channel resource and turns its text name into a RuntimeChannel value. An absent
 * resource gives null, while one with bad content throws, so callers can tell the two apart.
 */
#include "game/sdk/GameChannel.h"

#include "engine/assets/AssetError.h"
#include "engine/assets/ContentJson.h"
#include "engine/assets/Resources.h"

#include <nlohmann/json.hpp>

namespace mirel {

std::shared_ptr<GameChannel> GameChannel::Load(const std::string& path) {
    auto text = Resources::LoadText(path);
    if (!text) return nullptr;
    const std::string file = Resources::ResolveFile(path, {".json"});
    const nlohmann::json j = ContentJson::TryParse(*text);
    if (!j.is_object()) throw AssetError(file + ": not a JSON object");
    // A missing or non-text key becomes an empty name, which matches no channel and so ends in the
    // throw below.
    const std::string name = j.contains("runtimeChannel") && j["runtimeChannel"].is_string()
                                 ? j["runtimeChannel"].get<std::string>() : "";
    auto channel = std::make_shared<GameChannel>();
    // Names must match exactly, including case. A channel added to the enum must be added to this
    // list and to the error text too.
    for (RuntimeChannel c : {RuntimeChannel::GooglePlay, RuntimeChannel::IOS_EN, RuntimeChannel::IOS_CN}) {
        if (name == EnumMemberName(c)) {
            channel->runtimeChannel = c;
            return channel;
        }
    }
    throw AssetError(file + ": runtimeChannel: expected \"GooglePlay\", \"IOS_EN\" or \"IOS_CN\"");
}

}  // namespace mirel
