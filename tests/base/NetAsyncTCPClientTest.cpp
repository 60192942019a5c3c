/*
 * Tests NetAsyncTCPClient against a loopback peer that sends raw bytes, so frames can arrive
 * split, joined, in excess or with a bad length. The ClientTest fixture records the client's state
 * reports, Connect() brings both ends together, and Take() drains the received messages. A typical
 * test connects, writes frames, waits for a message or a state report and then checks the queue
 * and the returned codes. What the client received before a disconnect is expected to stay
 * readable until DisConnect is called.
 */
#include "game/base/NetAsyncTCPClient.h"

#include <gtest/gtest.h>

#include <limits>
#include <mutex>
#include <string>
#include <thread>
#include <utility>
#include <vector>

#include "tests/support/AllocationCounter.h"
#include "LoopbackPeer.h"
#include "game/base/CErrCode.h"
#include "game/base/NetManager.h"

namespace mirel::base {
namespace {

using testing::LoopbackPeer;
using testing::WaitUntil;

std::vector<std::uint8_t> MakeFrame(std::uint8_t type, std::int32_t value, const std::string& text = "") {
    // The text is joined by 13 bytes: four each for the frame length, the integer and the string
    // count, and one for the type. 16 leaves room for them.
    NetBitStream message(static_cast<int>(text.size()) + 16);
    message.BeginSerialMsg(type);
    message.SerialInt32(value);
    message.SerialString(text);
    message.EndSerialMsg();
    // Copies only the part written, as the buffer may be longer than the message.
    return {message.Buffers().begin(), message.Buffers().begin() + message.Length()};
}

// A bare little-endian length with no body, for lengths that no real message would have. Going
// through uint32_t keeps the bits of a negative one: -5 becomes FB FF FF FF.
std::vector<std::uint8_t> Header(std::int32_t length) {
    const auto bits = static_cast<std::uint32_t>(length);
    return {static_cast<std::uint8_t>(bits), static_cast<std::uint8_t>(bits >> 8), static_cast<std::uint8_t>(bits >> 16),
            static_cast<std::uint8_t>(bits >> 24)};
}

std::vector<std::uint8_t> Join(std::vector<std::uint8_t> a, const std::vector<std::uint8_t>& b) {
    a.insert(a.end(), b.begin(), b.end());
    return a;
}

// The fields of a MakeFrame message, in the order they must be read back.
struct Received {
    std::uint8_t type = 0;
    std::int32_t value = 0;
    std::string text;
};

class ClientTest : public ::testing::Test {
protected:
    ClientTest() {
        client.AddNetStateChange([this](NetState state, const std::string& text) {
            // Reports can come from another thread while the test reads the list, so both sides
            // take the lock.
            std::lock_guard lock(mutex);
            reports.emplace_back(state, text);
        });
    }

    void Connect() {
        ASSERT_EQ(client.BeginConnect("127.0.0.1", peer.Port()), CErrCode::ERR_SUCCESS);
        // The peer has been listening since it was built, so the client may begin connecting
        // before Accept is called.
        ASSERT_TRUE(peer.Accept());
        ASSERT_TRUE(WaitUntil([&] { return client.IsConnected(); }));
    }

    bool Reported(NetState state) {
        std::lock_guard lock(mutex);
        for (const auto& report : reports) {
            if (report.first == state) {
                return true;
            }
        }
        return false;
    }

    // Gives the text of the first report with this state, or an empty string if there is none.
    std::string TextOf(NetState state) {
        std::lock_guard lock(mutex);
        for (const auto& report : reports) {
            if (report.first == state) {
                return report.second;
            }
        }
        return {};
    }

    // Takes what has arrived, waiting until at least `count` messages are there.
    std::vector<Received> Take(std::size_t count) {
        std::vector<Received> taken;
        // The result of the wait is ignored: after the timeout Take returns what it has, and the
        // caller's size check fails. Each pass empties the queue, so more than count messages can
        // come back.
        WaitUntil([&] {
            std::unique_ptr<NetBitStream> message;
            while (client.GetOneMsg(message) == CErrCode::ERR_SUCCESS) {
                Received r;
                message->GetMsgType(r.type);
                message->DeserialInt32(r.value);
                message->DeserialString(r.text);
                taken.push_back(std::move(r));
                // Hands the message back to the client once its fields have been copied out.
                client.ReturnRecvMsg(std::move(message));
            }
            return taken.size() >= count;
        });
        return taken;
    }

    LoopbackPeer peer;
    NetAsyncTCPClient client;
    std::mutex mutex;
    std::vector<std::pair<NetState, std::string>> reports;
};

TEST_F(ClientTest, AssemblesAFrameSentByteByByteAndSplitsTwoFramesSentTogether) {
    Connect();
    // A pause after each byte makes it likely that the client reads the frame in many pieces, even
    // within the four length bytes.
    for (std::uint8_t byte : MakeFrame(1, 111, "split")) {
        peer.Write({byte});
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    peer.Write(Join(MakeFrame(2, 222, "first"), MakeFrame(3, 333)));

    const std::vector<Received> got = Take(3);
    ASSERT_EQ(got.size(), 3u);
    EXPECT_EQ(got[0].type, 1);
    EXPECT_EQ(got[0].value, 111);
    EXPECT_EQ(got[0].text, "split");
    EXPECT_EQ(got[1].type, 2);
    EXPECT_EQ(got[1].value, 222);
    EXPECT_EQ(got[1].text, "first");
    EXPECT_EQ(got[2].type, 3);
    EXPECT_EQ(got[2].value, 333);
    EXPECT_TRUE(client.IsConnected());
}

TEST_F(ClientTest, ReceivesATwentyThousandByteBodyWhole) {
    Connect();
    // The body is 20000 bytes, so the text gets 19991 of them; the length in front makes the frame
    // 20004.
    const std::string text(20000 - 1 - 4 - 4, 'q');  // type, int32, string count
    const std::vector<std::uint8_t> frame = MakeFrame(9, 42, text);
    ASSERT_EQ(frame.size(), 20004u);
    peer.Write(frame);

    const std::vector<Received> got = Take(1);
    ASSERT_EQ(got.size(), 1u);
    EXPECT_EQ(got[0].value, 42);
    EXPECT_EQ(got[0].text, text);
}

TEST_F(ClientTest, DropsTheFrameAfterThreeHundredNinetyNineUnreadOnes) {
    Connect();
    std::vector<std::uint8_t> frames;
    for (int i = 0; i < 400; ++i) {
        frames = Join(std::move(frames), MakeFrame(5, i));
    }
    peer.Write(frames);
    peer.Close();  // the close arrives after every frame, so by its report all were handled
    ASSERT_TRUE(WaitUntil([&] { return Reported(NetState::State_DisconRecvErr); }));

    // Take empties the queue before it checks the count, so a 400th message would make the size
    // 400. The values 0 to 398 show that the newest frame is dropped, not the oldest.
    const std::vector<Received> got = Take(399);
    ASSERT_EQ(got.size(), 399u);
    EXPECT_EQ(got.front().value, 0);
    EXPECT_EQ(got.back().value, 398);
    std::unique_ptr<NetBitStream> message;
    EXPECT_EQ(client.GetOneMsg(message), CErrCode::ERR_BASE_NET_SOCKET_RECVQUEUENULL);
    EXPECT_FALSE(client.IsConnected());
}

TEST_F(ClientTest, DisConnectRecyclesWhatThePeerClosingLeftUnread) {
    Connect();
    peer.Write(Join(MakeFrame(1, 1), MakeFrame(1, 2)));
    peer.Close();
    // Waiting for this report makes sure that both frames have been handled and lie in the queue
    // when DisConnect is called.
    ASSERT_TRUE(WaitUntil([&] { return Reported(NetState::State_DisconRecvErr); }));
    EXPECT_TRUE(client.DisConnect(0));
    EXPECT_EQ(client.State(), NetState::NS_Null);
    std::unique_ptr<NetBitStream> message;
    EXPECT_EQ(client.GetOneMsg(message), CErrCode::ERR_BASE_NET_SOCKET_RECVQUEUENULL);
    EXPECT_EQ(client.SendMsg(client.GetSendMsg()), CErrCode::ERR_BASE_NET_SOCKET_DISCONNECT);
}

TEST_F(ClientTest, ConnectingTwiceAndCallsWithoutAConnectionReturnTheirCodes) {
    std::unique_ptr<NetBitStream> message;
    EXPECT_EQ(client.GetOneMsg(message), CErrCode::ERR_BASE_NET_SOCKET_RECVQUEUENULL);
    EXPECT_EQ(client.SendMsg(client.GetSendMsg()), CErrCode::ERR_BASE_NET_SOCKET_DISCONNECT);
    Connect();
    EXPECT_EQ(client.BeginConnect("127.0.0.1", peer.Port()), CErrCode::ERR_BASE_NET_SOCKET_ISCONNECTED);

    // A manager that has not created a client answers with a code of its own, different from that
    // of a client without a connection.
    NetManager manager;
    EXPECT_EQ(manager.SendMsg(NetBitStream()), CErrCode::ERR_BASE_NET_SOCKET_NOCREATECLIENT);
    EXPECT_EQ(manager.GetRevMsg(message), CErrCode::ERR_BASE_NET_SOCKET_NOCREATECLIENT);
    EXPECT_EQ(manager.ReturnRecvMsg(nullptr), CErrCode::ERR_BASE_NET_SOCKET_NOCREATECLIENT);
}

TEST_F(ClientTest, AHostNameIsNotLookedUp) {
    // Only a numeric address is accepted: the call fails at once, the state goes back to NS_Null,
    // and the failure report names the text it was given.
    EXPECT_EQ(client.BeginConnect("localhost", peer.Port()), CErrCode::ERR_BASE_NET_SOCKET_CONNEXCEPTION);
    EXPECT_EQ(client.State(), NetState::NS_Null);
    std::lock_guard lock(mutex);
    ASSERT_EQ(reports.size(), 2u);
    EXPECT_EQ(reports[0].first, NetState::State_Initialized);
    EXPECT_EQ(reports[1].first, NetState::State_ConnectFailed);
    EXPECT_NE(reports[1].second.find("localhost"), std::string::npos);
}

// A length to put on the wire and the limit the client is given; name becomes the last part of the
// test's name.
struct BadLength {
    const char* name;
    std::int32_t length;
    std::int32_t limit;
};

class BadFrameLengthTest : public ClientTest, public ::testing::WithParamInterface<BadLength> {};

TEST_P(BadFrameLengthTest, DisconnectsWithoutAllocatingAndKeepsWhatWasQueued) {
    client.SetMaxFrameLength(GetParam().limit);
    Connect();
    // Reset after connecting, so that only allocations made from here on count.
    mirel::testing::ResetLargestAllocation();
    // A good frame, then the bad length, then 64 bytes that a client trusting the length would
    // take for the start of a body.
    peer.Write(Join(Join(MakeFrame(4, 44), Header(GetParam().length)), std::vector<std::uint8_t>(64, 0xAB)));

    ASSERT_TRUE(WaitUntil([&] { return Reported(NetState::State_DisconRecvErr); }));
    EXPECT_NE(TextOf(NetState::State_DisconRecvErr).find(std::to_string(GetParam().length)), std::string::npos);
    EXPECT_FALSE(client.IsConnected());
    // Far below the nearly 2 GiB that one of the lengths asks for.
    EXPECT_LT(mirel::testing::LargestAllocation(), std::size_t{1} << 20);

    // The good frame came before the bad length and can still be read after the disconnect.
    const std::vector<Received> got = Take(1);
    ASSERT_EQ(got.size(), 1u);
    EXPECT_EQ(got[0].value, 44);
}

// Covers a negative length, an empty frame, one byte above a limit of 1024, and a length of
// 2147483639, which fits in an int32 but exceeds any sensible buffer.
INSTANTIATE_TEST_SUITE_P(
    Lengths, BadFrameLengthTest,
    ::testing::Values(BadLength{"Negative", -5, NetAsyncTCPClient::DEFAULT_MAX_FRAME_LENGTH},
                      BadLength{"Zero", 0, NetAsyncTCPClient::DEFAULT_MAX_FRAME_LENGTH},
                      BadLength{"OverASetLimit", 1025, 1024},
                      BadLength{"NearlyTwoGiB", std::numeric_limits<std::int32_t>::max() - 8,
                                NetAsyncTCPClient::DEFAULT_MAX_FRAME_LENGTH}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace mirel::base
