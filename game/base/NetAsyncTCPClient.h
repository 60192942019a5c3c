#pragma once

#include <asio/io_context.hpp>
#include <asio/ip/tcp.hpp>
#include <atomic>
#include <cstdint>
#include <deque>
#include <functional>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <thread>
#include <utility>
#include <vector>

#include "game/base/NetBitStream.h"
#include "game/base/NetState.h"
#include "game/base/SafeQueue.h"

namespace mirel::base {

// Client of the length-prefixed message protocol over one TCP connection. The socket lives on
// the client's own network thread, where every completion and state report runs; the game
// thread sends, and takes received messages from a lock-free queue (one writer, one reader).
//
// Game-thread calls: BeginConnect, DisConnect, Reset, GetSendMsg, SendMsg, GetOneMsg,
// ReturnRecvMsg. The subscription calls and the read-only queries are safe from any thread.
class NetAsyncTCPClient {
public:
    static constexpr int RECEIVE_BUFFER_SIZE = 10240;
    static constexpr std::size_t QUEUE_CAPACITY = 400;
    static constexpr std::int32_t DEFAULT_MAX_FRAME_LENGTH = 16 * 1024 * 1024;

    using NetStateCallback = std::function<void(NetState state, const std::string& text)>;

    explicit NetAsyncTCPClient(int receiveBufferSize = RECEIVE_BUFFER_SIZE);
    ~NetAsyncTCPClient();
    NetAsyncTCPClient(const NetAsyncTCPClient&) = delete;
    NetAsyncTCPClient& operator=(const NetAsyncTCPClient&) = delete;

    // host must be an IPv4 literal; no name is looked up.
    int BeginConnect(const std::string& host, std::uint16_t port);
    bool IsConnected() const { return state_.load() == NetState::State_Connected; }
    NetState State() const { return state_.load(); }
    // timeout: seconds the close may wait for unsent data; 0 closes without waiting.
    bool DisConnect(int timeout);
    bool Reset();

    NetBitStream& GetSendMsg();
    // The frame is copied, so the message may be reused as soon as this returns.
    int SendMsg(const NetBitStream& message);

    int GetOneMsg(std::unique_ptr<NetBitStream>& message);
    int ReturnRecvMsg(std::unique_ptr<NetBitStream> message);

    int AddNetStateChange(NetStateCallback callback);
    void RemoveNetStateChange(int subscription);

    // Largest body length accepted from the peer; a longer, zero or negative one is refused
    // before anything is allocated for it.
    void SetMaxFrameLength(std::int32_t length);
    std::int32_t MaxFrameLength() const { return maxFrameLength_.load(); }

private:
    using Frame = std::shared_ptr<const std::vector<std::uint8_t>>;

    template <typename F> auto RunOnNet(F&& work);
    int StartConnect(const std::string& host, std::uint16_t port);
    void OnConnected(unsigned generation, const std::error_code& error);
    void ReceiveNext(unsigned generation);
    void OnReceived(unsigned generation, const std::error_code& error, std::size_t count);
    void TakeHeader();
    void TakeBody();
    void QueueSend(Frame frame);
    void WriteNext(unsigned generation);
    void OnSent(unsigned generation, const std::error_code& error);
    bool CloseSocket(int timeout);
    void Report(NetState state, const std::string& text);

    asio::io_context io_;
    std::optional<asio::executor_work_guard<asio::io_context::executor_type>> work_;

    // Network thread only.
    std::optional<asio::ip::tcp::socket> socket_;
    unsigned generation_ = 0;  // bumped at every close, so late completions of a closed socket are ignored
    std::vector<std::uint8_t> receiveBuffer_;
    std::size_t receiveOffset_ = 0;
    std::size_t receiveExpected_ = NetBitStream::HEAD_LENGTH;
    bool readingHeader_ = true;
    std::deque<Frame> sendQueue_;

    std::atomic<NetState> state_{NetState::NS_Null};
    std::atomic<std::int32_t> maxFrameLength_{DEFAULT_MAX_FRAME_LENGTH};
    SafeQueue<std::unique_ptr<NetBitStream>> receiveQueue_{QUEUE_CAPACITY};  // network thread -> game
    SafeQueue<std::unique_ptr<NetBitStream>> freeQueue_{QUEUE_CAPACITY};     // game -> network thread
    NetBitStream sendMsg_;

    std::mutex subscribersMutex_;
    std::vector<std::pair<int, NetStateCallback>> subscribers_;
    int nextSubscription_ = 1;

    std::thread thread_;  // last: started once everything above exists
};

}  // namespace mirel::base
