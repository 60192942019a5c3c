#pragma once

#include <cstdint>
#include <memory>
#include <mutex>
#include <string>
#include <utility>

#include "game/base/NetAsyncTCPClient.h"

namespace mirel::base {

// Owner of one client: each Connect starts over with a fresh one.
class NetManager {
public:
    int Connect(const std::string& host, std::uint16_t port);
    bool Disconnect(int timeout);

    int SendMsg(const NetBitStream& message);
    int GetRevMsg(std::unique_ptr<NetBitStream>& message);
    int ReturnRecvMsg(std::unique_ptr<NetBitStream> message);

    bool IsConnected() const;
    NetState State() const;
    // The latest state report of the current client and its text.
    std::pair<NetState, std::string> LastReport() const;

    // Applies to the clients made by later Connect calls.
    void SetMaxFrameLength(std::int32_t length) { maxFrameLength_ = length; }

private:
    void NetStateChangeResponse(NetState state, const std::string& text);

    std::int32_t maxFrameLength_ = NetAsyncTCPClient::DEFAULT_MAX_FRAME_LENGTH;
    mutable std::mutex reportMutex_;
    NetState lastState_ = NetState::NS_Null;
    std::string lastText_;
    std::unique_ptr<NetAsyncTCPClient> client_;  // last: its reports reach the members above
    int subscription_ = 0;
};

}  // namespace mirel::base
