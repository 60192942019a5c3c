#include "game/base/NetAsyncTCPClient.h"

#include <algorithm>
#include <asio/ip/address_v4.hpp>
#include <asio/post.hpp>
#include <asio/write.hpp>
#include <exception>
#include <future>
#include <limits>

#include "game/base/CErrCode.h"

namespace mirel::base {

namespace {
constexpr std::size_t kHead = NetBitStream::HEAD_LENGTH;

std::int32_t ReadBodyLength(const std::vector<std::uint8_t>& buffer) {
    std::uint32_t bits = 0;
    for (std::size_t i = 0; i < kHead; ++i) {
        bits |= static_cast<std::uint32_t>(buffer[i]) << (8 * i);
    }
    return static_cast<std::int32_t>(bits);
}
}  // namespace

NetAsyncTCPClient::NetAsyncTCPClient(int receiveBufferSize)
    : work_(asio::make_work_guard(io_)),
      receiveBuffer_(static_cast<std::size_t>(std::max(receiveBufferSize, static_cast<int>(kHead)))),
      thread_([this] {
          // Whatever a completion throws past its own handling must not end the network thread.
          for (;;) {
              try {
                  io_.run();
                  return;
              } catch (...) {
              }
          }
      }) {}

// Runs work on the network thread and waits for its result, or runs it at once when already
// there (a state subscriber may call back into the client).
template <typename F> auto NetAsyncTCPClient::RunOnNet(F&& work) {
    using Result = decltype(work());
    if (io_.get_executor().running_in_this_thread()) {
        return work();
    }
    std::packaged_task<Result()> task(std::forward<F>(work));
    std::future<Result> result = task.get_future();
    asio::post(io_, [&task] { task(); });
    return result.get();
}

NetAsyncTCPClient::~NetAsyncTCPClient() {
    RunOnNet([this] { return CloseSocket(0); });
    work_.reset();
    io_.stop();
    thread_.join();
}

int NetAsyncTCPClient::BeginConnect(const std::string& host, std::uint16_t port) {
    return RunOnNet([&] { return StartConnect(host, port); });
}

int NetAsyncTCPClient::StartConnect(const std::string& host, std::uint16_t port) {
    const NetState state = state_.load();
    if (state == NetState::State_Initialized) {
        return CErrCode::ERR_BASE_NET_SOCKET_NETSTATEERR;
    }
    if (state == NetState::State_Connected) {
        return CErrCode::ERR_BASE_NET_SOCKET_ISCONNECTED;
    }
    state_ = NetState::State_Initialized;
    std::fill(receiveBuffer_.begin(), receiveBuffer_.end(), std::uint8_t{0});
    receiveOffset_ = 0;
    receiveExpected_ = kHead;
    readingHeader_ = true;
    Report(NetState::State_Initialized, "");

    std::error_code error;
    const asio::ip::address_v4 address = asio::ip::make_address_v4(host, error);
    std::string failure;
    if (error) {
        failure = "\"" + host + "\" is not an IPv4 address: " + error.message();
    } else {
        socket_.emplace(io_);
        socket_->open(asio::ip::tcp::v4(), error);
        if (error) {
            failure = "cannot open a socket: " + error.message();
        }
    }
    if (!failure.empty()) {
        Report(NetState::State_ConnectFailed, failure);
        CloseSocket(0);
        return CErrCode::ERR_BASE_NET_SOCKET_CONNEXCEPTION;
    }
    socket_->async_connect(asio::ip::tcp::endpoint(address, port),
                           [this, generation = generation_](const std::error_code& e) { OnConnected(generation, e); });
    return CErrCode::ERR_SUCCESS;
}

void NetAsyncTCPClient::OnConnected(unsigned generation, const std::error_code& error) {
    if (generation != generation_) {
        return;
    }
    if (error) {
        Report(NetState::State_ConnectFailed, error.message());
        CloseSocket(0);
        return;
    }
    state_ = NetState::State_Connected;
    ReceiveNext(generation);
}

// Never asks for more than the rest of the current header or body, so each frame ends exactly
// at the end of a read and the next frame starts a fresh one.
void NetAsyncTCPClient::ReceiveNext(unsigned generation) {
    socket_->async_read_some(
        asio::buffer(receiveBuffer_.data() + receiveOffset_, receiveExpected_),
        [this, generation](const std::error_code& e, std::size_t count) { OnReceived(generation, e, count); });
}

void NetAsyncTCPClient::OnReceived(unsigned generation, const std::error_code& error, std::size_t count) {
    if (generation != generation_ || state_.load() != NetState::State_Connected) {
        return;
    }
    if (error || count == 0) {
        Report(NetState::State_DisconRecvErr, error ? error.message() : "");
        CloseSocket(0);
        return;
    }
    try {
        receiveOffset_ += count;
        receiveExpected_ -= count;
        if (receiveExpected_ == 0) {
            if (readingHeader_) {
                TakeHeader();
            } else {
                TakeBody();
            }
        }
        if (generation == generation_) {
            ReceiveNext(generation);
        }
    } catch (const std::exception& e) {
        Report(NetState::State_DisconRecvErr, e.what());
        CloseSocket(0);
    }
}

void NetAsyncTCPClient::TakeHeader() {
    const std::int32_t length = ReadBodyLength(receiveBuffer_);
    const std::int32_t limit = maxFrameLength_.load();
    // The length comes from the peer: refuse it before sizing anything by it. Messages queued
    // so far stay readable.
    if (length <= 0 || length > limit) {
        Report(NetState::State_DisconRecvErr, "frame body length " + std::to_string(length) +
                                                  " is outside 1.." + std::to_string(limit));
        CloseSocket(0);
        return;
    }
    const std::size_t frameSize = kHead + static_cast<std::size_t>(length);
    if (receiveBuffer_.size() < frameSize) {
        receiveBuffer_.resize(frameSize);
    }
    receiveExpected_ = static_cast<std::size_t>(length);
    readingHeader_ = false;
}

void NetAsyncTCPClient::TakeBody() {
    std::unique_ptr<NetBitStream> message;
    if (!freeQueue_.Pop(message) || !message) {
        message = std::make_unique<NetBitStream>();
    }
    message->Reset();
    message->LoadBytes(receiveBuffer_, 0, receiveOffset_);
    receiveQueue_.Push(std::move(message));  // refused when full: the message is dropped
    readingHeader_ = true;
    receiveOffset_ = 0;
    receiveExpected_ = kHead;
}

NetBitStream& NetAsyncTCPClient::GetSendMsg() {
    sendMsg_.Reset();
    return sendMsg_;
}

int NetAsyncTCPClient::SendMsg(const NetBitStream& message) {
    if (state_.load() != NetState::State_Connected) {
        return CErrCode::ERR_BASE_NET_SOCKET_DISCONNECT;
    }
    try {
        const auto& bytes = message.Buffers();
        auto frame = std::make_shared<const std::vector<std::uint8_t>>(
            bytes.begin(), bytes.begin() + static_cast<std::ptrdiff_t>(message.Length()));
        asio::post(io_, [this, frame = std::move(frame)]() mutable { QueueSend(std::move(frame)); });
    } catch (const std::exception& e) {
        Report(NetState::State_DisconRecvErr, e.what());
        DisConnect(0);
        return CErrCode::ERR_BASE_NET_SOCKET_CONNEXCEPTION;
    }
    return CErrCode::ERR_SUCCESS;
}

// One write at a time: overlapping writes on a stream socket could interleave their bytes.
void NetAsyncTCPClient::QueueSend(Frame frame) {
    if (state_.load() != NetState::State_Connected || !socket_) {
        return;
    }
    sendQueue_.push_back(std::move(frame));
    if (sendQueue_.size() == 1) {
        WriteNext(generation_);
    }
}

void NetAsyncTCPClient::WriteNext(unsigned generation) {
    const Frame& frame = sendQueue_.front();
    asio::async_write(*socket_, asio::buffer(*frame),
                      [this, generation, keep = frame](const std::error_code& e, std::size_t) {
                          OnSent(generation, e);
                      });
}

void NetAsyncTCPClient::OnSent(unsigned generation, const std::error_code& error) {
    if (generation != generation_) {
        return;
    }
    if (error) {
        Report(NetState::State_DisconSendErr, error.message());
        CloseSocket(0);
        return;
    }
    sendQueue_.pop_front();
    if (!sendQueue_.empty()) {
        WriteNext(generation);
    }
}

bool NetAsyncTCPClient::DisConnect(int timeout) {
    const bool closed = RunOnNet([this, timeout] { return CloseSocket(timeout); });
    // The socket is closed, so nothing more arrives: hand the unread messages back for reuse.
    std::unique_ptr<NetBitStream> message;
    while (receiveQueue_.Pop(message)) {
        freeQueue_.Push(std::move(message));
    }
    return closed;
}

bool NetAsyncTCPClient::Reset() {
    DisConnect(0);
    return true;
}

// Network thread. Leaves both queues alone: they belong to their writer and reader.
bool NetAsyncTCPClient::CloseSocket(int timeout) {
    const bool wasConnected = state_.load() == NetState::State_Connected;
    state_ = NetState::NS_Null;
    ++generation_;
    sendQueue_.clear();
    if (!socket_) {
        return true;
    }
    std::error_code error;
    if (socket_->is_open()) {
        if (wasConnected) {
            std::error_code ignored;
            if (timeout > 0) {
                socket_->set_option(asio::socket_base::linger(true, timeout), ignored);
            }
            socket_->shutdown(asio::ip::tcp::socket::shutdown_both, ignored);  // the peer may be gone already
        }
        socket_->close(error);
    }
    socket_.reset();
    if (error) {
        Report(NetState::State_ClientClose, error.message());
        return false;
    }
    return true;
}

int NetAsyncTCPClient::GetOneMsg(std::unique_ptr<NetBitStream>& message) {
    if (!receiveQueue_.Pop(message)) {
        return CErrCode::ERR_BASE_NET_SOCKET_RECVQUEUENULL;
    }
    return CErrCode::ERR_SUCCESS;
}

int NetAsyncTCPClient::ReturnRecvMsg(std::unique_ptr<NetBitStream> message) {
    if (message) {
        freeQueue_.Push(std::move(message));  // refused when full: the message is freed
    }
    return CErrCode::ERR_SUCCESS;
}

int NetAsyncTCPClient::AddNetStateChange(NetStateCallback callback) {
    std::lock_guard lock(subscribersMutex_);
    const int id = nextSubscription_++;
    subscribers_.emplace_back(id, std::move(callback));
    return id;
}

void NetAsyncTCPClient::RemoveNetStateChange(int subscription) {
    std::lock_guard lock(subscribersMutex_);
    std::erase_if(subscribers_, [subscription](const auto& entry) { return entry.first == subscription; });
}

void NetAsyncTCPClient::SetMaxFrameLength(std::int32_t length) {
    maxFrameLength_ = std::clamp<std::int32_t>(length, 1, std::numeric_limits<std::int32_t>::max() - static_cast<std::int32_t>(kHead));
}

void NetAsyncTCPClient::Report(NetState state, const std::string& text) {
    std::vector<NetStateCallback> callbacks;
    {
        std::lock_guard lock(subscribersMutex_);
        for (const auto& entry : subscribers_) {
            callbacks.push_back(entry.second);
        }
    }
    // A subscriber that throws must not cut short the completion that reports to it.
    for (const auto& callback : callbacks) {
        try {
            callback(state, text);
        } catch (...) {
        }
    }
}

}  // namespace mirel::base
