#pragma once

#include <cstddef>
#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace mirel::base {

// One message of the length-prefixed protocol. On the wire a frame is a little-endian int32 body
// length, then the body: the type byte followed by the fields in the order they were written.
// Writes refuse a field that does not fit (nothing of it is written); reads past the end of the
// body yield 0 / false / "" and leave the cursor where it was.
class NetBitStream {
public:
    static constexpr int HEAD_LENGTH = 4;
    static constexpr int BYTE_LEN = 1;
    static constexpr int SHORT16_LEN = 2;
    static constexpr int INT32_LEN = 4;
    static constexpr int FLOAT_LEN = 4;
    static constexpr int MSG_DEFAULT_LENGTH = 10240;

    explicit NetBitStream(int bodyCapacity = MSG_DEFAULT_LENGTH);

    void BeginSerialMsg(std::uint8_t type);
    bool SerialByte(std::uint8_t value);
    bool SerialBoolean(bool value);
    bool SerialShort(std::int16_t value);
    bool SerialUShort(std::uint16_t value);
    bool SerialInt32(std::int32_t value);
    bool SerialUInt32(std::uint32_t value);
    bool SerialFloat(float value);
    bool SerialString(std::string_view value);
    void EndSerialMsg();

    bool GetMsgType(std::uint8_t& type);
    bool DeserialByte(std::uint8_t& value);
    bool DeserialBoolean(bool& value);
    bool DeserialShort(std::int16_t& value);
    bool DeserialUShort(std::uint16_t& value);
    bool DeserialInt32(std::int32_t& value);
    bool DeserialUInt32(std::uint32_t& value);
    bool DeserialFloat(float& value);
    bool DeserialString(std::string& value);

    // Copies a received frame, header included; false when the range is not a whole frame.
    bool LoadBytes(std::span<const std::uint8_t> bytes, std::size_t offset, std::size_t count);
    void Reset();

    const std::vector<std::uint8_t>& Buffers() const { return buffers_; }
    int Length() const { return cursor_ + HEAD_LENGTH; }
    int Cursor() const { return cursor_; }
    int Limit() const { return limit_; }

private:
    bool Fits(std::size_t size) const;
    bool PutBytes(const void* data, std::size_t size);
    bool GetBytes(void* data, std::size_t size);
    template <typename T> bool PutLittleEndian(T value);
    template <typename T> bool GetLittleEndian(T& value);

    std::vector<std::uint8_t> buffers_;
    int limit_;
    int cursor_ = 0;
};

}  // namespace mirel::base
