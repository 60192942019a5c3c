#pragma once

namespace mirel::base {

// Connection state of a client; every state report carries one of these as its event code.
enum class NetState : int {
    NS_Null = 0,
    State_Initialized = 1,  // connecting
    State_Connected = 2,
    State_ConnectFailed = 4,
    State_DisconTimeout = 8,
    State_DisconRecvErr = 16,
    State_DisconSendErr = 32,
    State_ClientClose = 64,
    State_Disonnected = 128,
};

}  // namespace mirel::base
