/*
 * Checks the message stream's byte layout and its behaviour at the edges, by comparing written
 * bytes or by loading a frame into a second stream. A frame is a four-byte little-endian body
 * length and then the body, whose first byte is the message type. Writing goes BeginSerialMsg,
 * fields, EndSerialMsg; reading goes LoadBytes, GetMsgType, then the fields in the order they were
 * written, since the body does not mark field kinds. Cursor and Limit count body bytes only, while
 * Length includes the prefix.
 */
#include "game/base/NetBitStream.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace mirel::base {
namespace {

// Copies Length() bytes from the start of the buffer, so unused capacity behind the message stays
// out. The tests call EndSerialMsg before this.
std::vector<std::uint8_t> Frame(const NetBitStream& message) {
    return {message.Buffers().begin(), message.Buffers().begin() + message.Length()};
}

// Uses EXPECT_TRUE because googletest's fatal ASSERT macros return without a value and do not
// compile in a function that returns one.
NetBitStream Received(const std::vector<std::uint8_t>& frame) {
    NetBitStream message;
    EXPECT_TRUE(message.LoadBytes(frame, 0, frame.size()));
    return message;
}

TEST(NetBitStream, WritesTheWireLayout) {
    NetBitStream message;
    message.BeginSerialMsg(7);
    message.SerialBoolean(true);
    message.SerialBoolean(false);
    message.SerialShort(0x0102);
    message.SerialString("ab");
    message.EndSerialMsg();
    // The body is 1 type byte, 2 booleans, 2 bytes of short and 4 + 2 bytes of string, 11 in all.
    // Booleans travel as the characters '1' and '0', and 0x0102 goes low byte first.
    const std::vector<std::uint8_t> expected = {11, 0, 0, 0, 7, '1', '0', 0x02, 0x01, 2, 0, 0, 0, 'a', 'b'};
    EXPECT_EQ(Frame(message), expected);
}

TEST(NetBitStream, EveryFieldKindRoundTrips) {
    NetBitStream out;
    out.BeginSerialMsg(200);
    ASSERT_TRUE(out.SerialByte(0xFE));
    ASSERT_TRUE(out.SerialBoolean(true));
    ASSERT_TRUE(out.SerialShort(-12345));
    ASSERT_TRUE(out.SerialUShort(65000));
    ASSERT_TRUE(out.SerialInt32(-2000000000));
    ASSERT_TRUE(out.SerialUInt32(4000000000u));
    ASSERT_TRUE(out.SerialFloat(-1.5f));
    ASSERT_TRUE(out.SerialString("口红 lipstick"));
    ASSERT_TRUE(out.SerialString(""));
    out.EndSerialMsg();

    NetBitStream in = Received(Frame(out));
    std::uint8_t type = 0, byte = 0;
    bool flag = false;
    std::int16_t s = 0;
    std::uint16_t us = 0;
    std::int32_t i = 0;
    std::uint32_t ui = 0;
    float f = 0;
    // empty starts as "x" so that a read which leaves the string untouched fails the comparison
    // below.
    std::string text, empty = "x";
    ASSERT_TRUE(in.GetMsgType(type));
    ASSERT_TRUE(in.DeserialByte(byte));
    ASSERT_TRUE(in.DeserialBoolean(flag));
    ASSERT_TRUE(in.DeserialShort(s));
    ASSERT_TRUE(in.DeserialUShort(us));
    ASSERT_TRUE(in.DeserialInt32(i));
    ASSERT_TRUE(in.DeserialUInt32(ui));
    ASSERT_TRUE(in.DeserialFloat(f));
    ASSERT_TRUE(in.DeserialString(text));
    ASSERT_TRUE(in.DeserialString(empty));
    EXPECT_EQ(type, 200);
    EXPECT_EQ(byte, 0xFE);
    EXPECT_TRUE(flag);
    EXPECT_EQ(s, -12345);
    EXPECT_EQ(us, 65000);
    EXPECT_EQ(i, -2000000000);
    EXPECT_EQ(ui, 4000000000u);
    EXPECT_EQ(f, -1.5f);
    EXPECT_EQ(text, "口红 lipstick");
    EXPECT_EQ(empty, "");
    EXPECT_EQ(in.Cursor(), in.Limit());
}

TEST(NetBitStream, ReadsPastTheEndYieldNothingAndKeepTheCursor) {
    // Body of n = 6 bytes: the type, then 5 bytes; the reads below start at offset n - 2.
    const std::vector<std::uint8_t> frame = {6, 0, 0, 0, 1, 0x11, 0x22, 0x33, 0x44, 0x55};
    NetBitStream in = Received(frame);
    std::uint8_t type = 0, byte = 0;
    ASSERT_TRUE(in.GetMsgType(type));
    ASSERT_TRUE(in.DeserialByte(byte));
    ASSERT_TRUE(in.DeserialByte(byte));
    ASSERT_TRUE(in.DeserialByte(byte));
    ASSERT_EQ(in.Cursor(), in.Limit() - 2);

    // Four bytes are wanted and two remain. The targets start non-zero to show that a failed read
    // clears them, and the cursor must stay put so that a smaller field can still be read.
    std::int32_t i = 7;
    EXPECT_FALSE(in.DeserialInt32(i));
    EXPECT_EQ(i, 0);
    std::uint32_t ui = 7;
    EXPECT_FALSE(in.DeserialUInt32(ui));
    EXPECT_EQ(ui, 0u);
    float f = 7;
    EXPECT_FALSE(in.DeserialFloat(f));
    EXPECT_EQ(f, 0.0f);
    std::string text = "x";
    EXPECT_FALSE(in.DeserialString(text));
    EXPECT_EQ(text, "");
    EXPECT_EQ(in.Cursor(), in.Limit() - 2);

    // The last two bytes are 0x44 0x55, low byte first. They use up the body, so the boolean after
    // them fails.
    std::int16_t s = 0;
    EXPECT_TRUE(in.DeserialShort(s));
    EXPECT_EQ(s, 0x5544);
    bool flag = true;
    EXPECT_FALSE(in.DeserialBoolean(flag));
    EXPECT_FALSE(flag);
}

TEST(NetBitStream, StringWhoseCountOverrunsTheBodyIsNotRead) {
    // The body is 1 + 4 + 2 = 7 bytes, but the count claims 100 characters. The cursor must end at
    // 1, before the count, not behind it.
    const std::vector<std::uint8_t> frame = {7, 0, 0, 0, 1, 100, 0, 0, 0, 'a', 'b'};
    NetBitStream in = Received(frame);
    std::uint8_t type = 0;
    ASSERT_TRUE(in.GetMsgType(type));
    std::string text = "x";
    EXPECT_FALSE(in.DeserialString(text));
    EXPECT_EQ(text, "");
    EXPECT_EQ(in.Cursor(), 1);
}

TEST(NetBitStream, OnlyTheCharacterOneReadsAsTrue) {
    // The raw byte 1 is read successfully too, but yields false, because true is sent as the
    // character '1'.
    const std::vector<std::uint8_t> frame = {4, 0, 0, 0, 1, '1', '0', 1};
    NetBitStream in = Received(frame);
    std::uint8_t type = 0;
    bool a = false, b = true, c = true;
    ASSERT_TRUE(in.GetMsgType(type));
    ASSERT_TRUE(in.DeserialBoolean(a));
    ASSERT_TRUE(in.DeserialBoolean(b));
    ASSERT_TRUE(in.DeserialBoolean(c));
    EXPECT_TRUE(a);
    EXPECT_FALSE(b);
    EXPECT_FALSE(c);
}

TEST(NetBitStream, FieldThatDoesNotFitIsNotWritten) {
    NetBitStream out(8);  // the type byte leaves 7
    out.BeginSerialMsg(1);
    EXPECT_FALSE(out.SerialString("12345"));  // count and bytes need 9
    EXPECT_EQ(out.Cursor(), 1);
    // The refused string used nothing, so 7 bytes are free. The int takes 4, the 3 left are too
    // few for another int or a float, and the short and the byte then fill them.
    EXPECT_TRUE(out.SerialInt32(5));
    EXPECT_FALSE(out.SerialInt32(6));
    EXPECT_FALSE(out.SerialFloat(1.0f));
    EXPECT_TRUE(out.SerialShort(7));
    EXPECT_TRUE(out.SerialByte(8));
    EXPECT_FALSE(out.SerialBoolean(true));
    EXPECT_EQ(out.Cursor(), 8);
    out.EndSerialMsg();

    NetBitStream in = Received(Frame(out));
    std::uint8_t type = 0;
    std::int32_t i = 0;
    std::int16_t s = 0;
    ASSERT_TRUE(in.GetMsgType(type));
    ASSERT_TRUE(in.DeserialInt32(i));
    ASSERT_TRUE(in.DeserialShort(s));
    EXPECT_EQ(i, 5);
    EXPECT_EQ(s, 7);
}

TEST(NetBitStream, LoadBytesGrowsForALargeFrameAndRefusesAPartialOne) {
    NetBitStream out(30000);
    out.BeginSerialMsg(3);
    // 1 type byte, 4 count bytes and 19995 characters make a body of 20000; the prefix brings the
    // frame to 20004.
    ASSERT_TRUE(out.SerialString(std::string(19995, 'z')));
    out.EndSerialMsg();
    ASSERT_EQ(out.Length(), 20004);

    NetBitStream in;  // default size is smaller than the frame
    const std::vector<std::uint8_t> frame = Frame(out);
    ASSERT_TRUE(in.LoadBytes(frame, 0, frame.size()));
    EXPECT_EQ(in.Limit(), 20000);
    std::uint8_t type = 0;
    std::string text;
    ASSERT_TRUE(in.GetMsgType(type));
    ASSERT_TRUE(in.DeserialString(text));
    EXPECT_EQ(text, std::string(19995, 'z'));

    // From offset 1 only 20003 bytes are left, and 3 bytes cannot even hold the prefix.
    EXPECT_FALSE(in.LoadBytes(frame, 1, frame.size()));
    EXPECT_FALSE(in.LoadBytes(frame, 0, 3));
}

}  // namespace
}  // namespace mirel::base
