/*
 * Forwards the game's network calls to the current client and keeps that client's last state
 * report. Reports arrive on the client's network thread and are read from elsewhere, so
 * reportMutex_ guards the state and its text. Until the first Connect, the message calls return an
 * error code.
 */
#include "game/base/NetManager.h"

#include "game/base/CErrCode.h"

namespace mirel::base {

int NetManager::Connect(const std::string& host, std::uint16_t port) {
    // The old client goes first, so whatever it still reports while being destroyed is wiped
    // below; reportMutex_ is not held here, as such a report needs it.
    client_.reset();
    {
        std::lock_guard lock(reportMutex_);
        lastState_ = NetState::NS_Null;
        lastText_.clear();
    }
    client_ = std::make_unique<NetAsyncTCPClient>();
    client_->SetMaxFrameLength(maxFrameLength_);
    // Subscribing before BeginConnect lets the earliest reports of the attempt be recorded.
    subscription_ = client_->AddNetStateChange(
        [this](NetState state, const std::string& text) { NetStateChangeResponse(state, text); });
    return client_->BeginConnect(host, port);
}

bool NetManager::Disconnect(int timeout) {
    if (!client_) {
        return false;
    }
    // Unsubscribing first keeps the reports of this close out of LastReport; State still asks the
    // client.
    client_->RemoveNetStateChange(subscription_);
    return client_->DisConnect(timeout);
}

int NetManager::SendMsg(const NetBitStream& message) {
    return client_ ? client_->SendMsg(message) : CErrCode::ERR_BASE_NET_SOCKET_NOCREATECLIENT;
}

int NetManager::GetRevMsg(std::unique_ptr<NetBitStream>& message) {
    return client_ ? client_->GetOneMsg(message) : CErrCode::ERR_BASE_NET_SOCKET_NOCREATECLIENT;
}

int NetManager::ReturnRecvMsg(std::unique_ptr<NetBitStream> message) {
    return client_ ? client_->ReturnRecvMsg(std::move(message)) : CErrCode::ERR_BASE_NET_SOCKET_NOCREATECLIENT;
}

bool NetManager::IsConnected() const { return client_ && client_->IsConnected(); }

NetState NetManager::State() const { return client_ ? client_->State() : NetState::NS_Null; }

std::pair<NetState, std::string> NetManager::LastReport() const {
    std::lock_guard lock(reportMutex_);
    return {lastState_, lastText_};
}

void NetManager::NetStateChangeResponse(NetState state, const std::string& text) {
    std::lock_guard lock(reportMutex_);
    lastState_ = state;
    lastText_ = text;
}

}  // namespace mirel::base
