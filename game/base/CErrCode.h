/*
 * Names the integer results of the network calls. The socket codes are distinct negative values
 * with gaps, such as from -15034 to -15039, so compare with the names, not with a range.
 */
#pragma once

namespace mirel::base {

// Result codes of the network calls; 0 is success.
struct CErrCode {
    static constexpr int ERR_SUCCESS = 0;
    static constexpr int ERR_BASE_NET_SOCKET_ISCONNECTED = -15032;
    static constexpr int ERR_BASE_NET_SOCKET_CONNEXCEPTION = -15033;
    static constexpr int ERR_BASE_NET_SOCKET_DISCONNECT = -15034;
    static constexpr int ERR_BASE_NET_SOCKET_NETSTATEERR = -15039;
    static constexpr int ERR_BASE_NET_SOCKET_NOCREATECLIENT = -15040;
    static constexpr int ERR_BASE_NET_SOCKET_RECVQUEUENULL = -15041;
    static constexpr int ERR_BASE_NET_SOCKET_TMPRECVQUEUENULL = -15042;
};

}  // namespace mirel::base
