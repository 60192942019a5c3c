#pragma once
#include "game/sdk/RuntimeChannel.h"

#include <memory>
#include <string>

namespace mirel {

// The channel of this build, a configuration resource: { "runtimeChannel": "IOS_CN" }.
class GameChannel {
public:
    RuntimeChannel runtimeChannel = RuntimeChannel::GooglePlay;

    // The resource at path, or null when there is none; throws AssetError naming the file and
    // the key when it is broken.
    static std::shared_ptr<GameChannel> Load(const std::string& path);
};

}  // namespace mirel
