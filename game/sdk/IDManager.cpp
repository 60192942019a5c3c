/*
 * Resolves the build's ids in two steps, channel first and then the id resource named after it, so
 * IOS_EN leads to "IDConfig/IDConfig_IOS_EN". A failed lookup isn't kept: the next call tries
 * again and logs again.
 */
#include "game/sdk/IDManager.h"

#include "engine/core/Log.h"

namespace mirel {

GameChannel* IDManager::Channel() {
    if (!channel_) {
        channel_ = GameChannel::Load(kChannelResource);
        if (!channel_) Log::Error("不存在ID配置文件!");
    }
    return channel_.get();
}

IDConfig* IDManager::IDList() {
    if (ids_) return ids_.get();
    GameChannel* channel = Channel();
    if (!channel) return nullptr;
    const std::string name = EnumMemberName(channel->runtimeChannel);
    ids_ = IDConfig::Load(kIdResourcePrefix + name);
    if (!ids_) Log::Error("当前平台-- " + name + " --不存在ID配置文件!");
    return ids_.get();
}

}  // namespace mirel
