#pragma once

#include <asio/io_context.hpp>
#include <asio/ip/tcp.hpp>
#include <asio/write.hpp>
#include <chrono>
#include <cstdint>
#include <functional>
#include <thread>
#include <vector>

namespace mirel::base::testing {

// The server end of one loopback connection, driven by the test: it accepts, writes raw bytes
// and closes, so frames can be cut and joined however a test needs.
class LoopbackPeer {
public:
    LoopbackPeer() : acceptor_(io_, asio::ip::tcp::endpoint(asio::ip::address_v4::loopback(), 0)) {}

    std::uint16_t Port() const { return acceptor_.local_endpoint().port(); }

    bool Accept(std::chrono::seconds timeout = std::chrono::seconds(5)) {
        bool accepted = false;
        acceptor_.async_accept(socket_, [&](const std::error_code& error) { accepted = !error; });
        io_.run_for(timeout);
        io_.restart();
        if (accepted) {
            socket_.set_option(asio::ip::tcp::no_delay(true));
        }
        return accepted;
    }

    void Write(const std::vector<std::uint8_t>& bytes) { asio::write(socket_, asio::buffer(bytes)); }

    void Close() {
        std::error_code ignored;
        socket_.shutdown(asio::ip::tcp::socket::shutdown_both, ignored);
        socket_.close(ignored);
    }

private:
    asio::io_context io_;
    asio::ip::tcp::acceptor acceptor_;
    asio::ip::tcp::socket socket_{io_};
};

// Polls until the condition holds or the time is up; the work happens on another thread.
inline bool WaitUntil(const std::function<bool()>& condition,
                      std::chrono::milliseconds timeout = std::chrono::milliseconds(5000)) {
    const auto deadline = std::chrono::steady_clock::now() + timeout;
    while (!condition()) {
        if (std::chrono::steady_clock::now() > deadline) {
            return false;
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    return true;
}

}  // namespace mirel::base::testing
