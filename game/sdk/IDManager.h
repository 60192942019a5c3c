#pragma once
#include "game/sdk/GameChannel.h"
#include "game/sdk/IDConfig.h"
#include "game/framework/SingleTon.h"

#include <memory>

namespace mirel {

// Finds the build's channel ("GameChannel/GameChannel") and loads its ids
// ("IDConfig/IDConfig_<channel>"), each once on first request and kept.
class IDManager : public SingleTon<IDManager> {
public:
    static constexpr const char* kChannelResource = "GameChannel/GameChannel";
    static constexpr const char* kIdResourcePrefix = "IDConfig/IDConfig_";

    GameChannel* Channel();
    // The channel's ids, or null (with the error logged) when the channel or its ids are missing.
    IDConfig* IDList();

private:
    std::shared_ptr<GameChannel> channel_;
    std::shared_ptr<IDConfig> ids_;
};

}  // namespace mirel
