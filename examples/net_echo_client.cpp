// net_echo_client HOST PORT COUNT: sends COUNT messages of random types and fields to an echo
// server, reads every echo back and checks it field by field. Prints
// "sent N received N mismatched N"; exits 0 only when every echo matched.

#include <chrono>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <deque>
#include <memory>
#include <random>
#include <string>
#include <thread>
#include <variant>
#include <vector>

#include "game/base/CErrCode.h"
#include "game/base/NetManager.h"

namespace {

using mirel::base::CErrCode;
using mirel::base::NetBitStream;
using mirel::base::NetManager;
using mirel::base::NetState;
using Field = std::variant<std::uint8_t, bool, std::int16_t, std::uint16_t, std::int32_t, std::uint32_t, float,
                           std::string>;
using Clock = std::chrono::steady_clock;

// Used twice: for the connection to come up, and for the longest wait without an echo. It does not
// limit the whole run.
constexpr auto kTimeout = std::chrono::seconds(10);
constexpr std::size_t kInFlight = 32;  // well under what the receive queue holds

// Fields are kept in the order they are sent, and the type each variant holds decides which call
// writes it and which reads it back.
struct Message {
    std::uint8_t type = 0;
    std::vector<Field> fields;
};

// Rejects empty text and trailing characters such as "80x". A number too big for long comes back
// from strtol as the limit of long, which the range check then refuses. value is written even on
// failure.
bool ParseNumber(const char* text, long min, long max, long& value) {
    char* end = nullptr;
    value = std::strtol(text, &end, 10);
    return end != text && *end == '\0' && value >= min && value <= max;
}

// Any byte may occur, zero included, so strings are tested as raw data of a given length. The
// distribution works on int because the standard does not allow it on char types.
std::string RandomText(std::mt19937& random, std::size_t size) {
    std::uniform_int_distribution<int> byte(0, 255);
    std::string text(size, '\0');
    for (char& c : text) {
        c = static_cast<char>(byte(random));
    }
    return text;
}

// Every tenth message carries a string of more than 20,000 bytes.
Message MakeMessage(std::mt19937& random, long index) {
    Message message;
    message.type = static_cast<std::uint8_t>(std::uniform_int_distribution<int>(0, 255)(random));
    const int count = std::uniform_int_distribution<int>(1, 8)(random);
    for (int i = 0; i < count; ++i) {
        // The eight field types are equally likely. Narrow integers keep the low bits of a 32-bit
        // draw, so their whole range occurs.
        switch (std::uniform_int_distribution<int>(0, 7)(random)) {
            case 0: message.fields.emplace_back(static_cast<std::uint8_t>(random())); break;
            case 1: message.fields.emplace_back(random() % 2 == 0); break;
            case 2: message.fields.emplace_back(static_cast<std::int16_t>(random())); break;
            case 3: message.fields.emplace_back(static_cast<std::uint16_t>(random())); break;
            case 4: message.fields.emplace_back(static_cast<std::int32_t>(random())); break;
            case 5: message.fields.emplace_back(static_cast<std::uint32_t>(random())); break;
            // A bounded range rather than random bits keeps NaN out; NaN is unequal to itself and
            // would fail the comparison in Matches.
            case 6: message.fields.emplace_back(std::uniform_real_distribution<float>(-1e6f, 1e6f)(random)); break;
            // Lengths run from 0 to 63, so empty strings are covered too.
            default: message.fields.emplace_back(RandomText(random, random() % 64)); break;
        }
    }
    // Index counts from 0, so the second message is the first long one and a run needs a COUNT of
    // at least 2 to send it. The long string has 20,001 to 40,000 bytes.
    if (index % 10 == 1) {
        message.fields.emplace_back(RandomText(random, 20001 + random() % 20000));
    }
    return message;
}

// Must stay in step with Matches, which reads the same types in the same order; a type added to
// Field needs a branch in both, or it falls through to the string call.
void Serialize(const Message& message, NetBitStream& stream) {
    stream.BeginSerialMsg(message.type);
    for (const Field& field : message.fields) {
        std::visit(
            [&](const auto& value) {
                using T = std::decay_t<decltype(value)>;
                if constexpr (std::is_same_v<T, std::uint8_t>) stream.SerialByte(value);
                else if constexpr (std::is_same_v<T, bool>) stream.SerialBoolean(value);
                else if constexpr (std::is_same_v<T, std::int16_t>) stream.SerialShort(value);
                else if constexpr (std::is_same_v<T, std::uint16_t>) stream.SerialUShort(value);
                else if constexpr (std::is_same_v<T, std::int32_t>) stream.SerialInt32(value);
                else if constexpr (std::is_same_v<T, std::uint32_t>) stream.SerialUInt32(value);
                else if constexpr (std::is_same_v<T, float>) stream.SerialFloat(value);
                else stream.SerialString(value);
            },
            field);
    }
    stream.EndSerialMsg();
}

bool Matches(const Message& expected, NetBitStream& echo) {
    std::uint8_t type = 0;
    if (!echo.GetMsgType(type) || type != expected.type) {
        return false;
    }
    for (const Field& field : expected.fields) {
        const bool same = std::visit(
            [&](const auto& value) {
                using T = std::decay_t<decltype(value)>;
                T got{};
                bool read = false;
                if constexpr (std::is_same_v<T, std::uint8_t>) read = echo.DeserialByte(got);
                else if constexpr (std::is_same_v<T, bool>) read = echo.DeserialBoolean(got);
                else if constexpr (std::is_same_v<T, std::int16_t>) read = echo.DeserialShort(got);
                else if constexpr (std::is_same_v<T, std::uint16_t>) read = echo.DeserialUShort(got);
                else if constexpr (std::is_same_v<T, std::int32_t>) read = echo.DeserialInt32(got);
                else if constexpr (std::is_same_v<T, std::uint32_t>) read = echo.DeserialUInt32(got);
                else if constexpr (std::is_same_v<T, float>) read = echo.DeserialFloat(got);
                else read = echo.DeserialString(got);
                // Exact equality is right for floats as well, since an echo should return the very
                // same bits.
                return read && got == value;
            },
            field);
        if (!same) {
            return false;
        }
    }
    // Data left over after the last expected field counts as a mismatch.
    return echo.Cursor() == echo.Limit();
}

}  // namespace

int main(int argc, char** argv) {
    long port = 0, count = 0;
    if (argc != 4 || !ParseNumber(argv[2], 1, 65535, port) || !ParseNumber(argv[3], 0, 1000000, count)) {
        std::fprintf(stderr, "usage: net_echo_client HOST PORT COUNT   (HOST an IPv4 address, PORT 1-65535, COUNT 0-1000000)\n");
        return 2;
    }

    NetManager manager;
    if (manager.Connect(argv[1], static_cast<std::uint16_t>(port)) != CErrCode::ERR_SUCCESS) {
        std::fprintf(stderr, "net_echo_client: cannot connect to %s:%ld: %s\n", argv[1], port,
                     manager.LastReport().second.c_str());
        return 1;
    }
    const auto connectDeadline = Clock::now() + kTimeout;
    // Connect can return while the connection is still being made, so the state is polled until it
    // changes or time runs out; IsConnected then tells success from both failures.
    while (manager.State() == NetState::State_Initialized && Clock::now() < connectDeadline) {
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    if (!manager.IsConnected()) {
        std::fprintf(stderr, "net_echo_client: cannot connect to %s:%ld: %s\n", argv[1], port,
                     manager.LastReport().second.c_str());
        return 1;
    }

    // Seeded afresh, so each run sends different messages.
    std::mt19937 random(std::random_device{}());
    NetBitStream stream(64 * 1024);
    // Messages sent and not yet echoed, oldest first. Each echo is compared with the front, which
    // relies on echoes coming back in sending order.
    std::deque<Message> pending;
    long sent = 0, received = 0, mismatched = 0;
    auto lastProgress = Clock::now();
    // Each pass tops up the messages in flight, then takes at most one echo; only a pass without
    // an echo checks for a lost connection and sleeps.
    while (received < count) {
        while (sent < count && pending.size() < kInFlight && manager.IsConnected()) {
            pending.push_back(MakeMessage(random, sent));
            Serialize(pending.back(), stream);
            if (manager.SendMsg(stream) != CErrCode::ERR_SUCCESS) {
                // A refused message is taken out again, so pending holds only what was sent. As
                // sent has not moved, the next pass makes a new message with the same index.
                pending.pop_back();
                break;
            }
            ++sent;
        }
        std::unique_ptr<NetBitStream> echo;
        if (manager.GetRevMsg(echo) == CErrCode::ERR_SUCCESS) {
            // Adds 0 or 1. An echo with nothing pending counts as a mismatch, and the short
            // circuit keeps front from being called on an empty deque.
            mismatched += pending.empty() || !Matches(pending.front(), *echo);
            if (!pending.empty()) {
                pending.pop_front();
            }
            ++received;
            // Handed back only after Matches has finished reading, since echo is empty after the
            // move.
            manager.ReturnRecvMsg(std::move(echo));
            lastProgress = Clock::now();
            continue;
        }
        // lastProgress moves only when an echo arrives, so sending alone does not put off the
        // timeout.
        if (!manager.IsConnected() || Clock::now() - lastProgress > kTimeout) {
            const auto [state, text] = manager.LastReport();
            std::fprintf(stderr, "net_echo_client: stopped waiting for echoes (state %d%s%s)\n", static_cast<int>(state),
                         text.empty() ? "" : ": ", text.c_str());
            break;
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    manager.Disconnect(0);

    std::printf("sent %ld received %ld mismatched %ld\n", sent, received, mismatched);
    // The counts are compared as well because a run cut short can still have no mismatches.
    return sent == count && received == count && mismatched == 0 ? 0 : 1;
}
