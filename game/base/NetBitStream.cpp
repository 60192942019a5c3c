/*
 * Writes and reads the fields of one message in a single buffer, behind a four-byte head that
 * holds the body length. A writer calls BeginSerialMsg, the Serial calls and then EndSerialMsg; a
 * reader fills the buffer with LoadBytes, takes the type with GetMsgType and then the fields in
 * the order they were written. Both directions share cursor_, the offset in the body, and limit_,
 * the body's end, so writing and reading cannot be interleaved on one stream.
 */
#include "game/base/NetBitStream.h"

#include <algorithm>
#include <bit>
#include <cstring>
#include <limits>
#include <type_traits>

namespace mirel::base {

namespace {
// Booleans travel as ASCII digits, so true is byte 49 and false is 48, not 1 and 0.
constexpr std::uint8_t kTrue = '1';
constexpr std::uint8_t kFalse = '0';
}  // namespace

// A capacity below 1 is raised to 1, so the type byte has room; 100 gives a 104-byte buffer and a
// limit of 100.
NetBitStream::NetBitStream(int bodyCapacity)
    : buffers_(static_cast<std::size_t>(std::max(bodyCapacity, BYTE_LEN)) + HEAD_LENGTH),
      limit_(std::max(bodyCapacity, BYTE_LEN)) {}

void NetBitStream::Reset() {
    std::fill(buffers_.begin(), buffers_.end(), std::uint8_t{0});
    // LoadBytes may have narrowed the limit to one frame, so the whole buffer is opened up again
    // for writing.
    limit_ = static_cast<int>(buffers_.size()) - HEAD_LENGTH;
    cursor_ = 0;
}

void NetBitStream::BeginSerialMsg(std::uint8_t type) {
    Reset();
    SerialByte(type);
}

// Must follow the last field, since the body length is wherever cursor_ stands by then. A body of
// 300 bytes (0x12C) gives the head bytes 2C 01 00 00.
void NetBitStream::EndSerialMsg() {
    const auto length = static_cast<std::uint32_t>(cursor_);
    for (int i = 0; i < HEAD_LENGTH; ++i) {
        buffers_[static_cast<std::size_t>(i)] = static_cast<std::uint8_t>(length >> (8 * i));
    }
}

// cursor_ stays between 0 and limit_ because each advance is checked here first; a negative
// difference would turn into a huge size in the cast.
bool NetBitStream::Fits(std::size_t size) const {
    return size <= static_cast<std::size_t>(limit_ - cursor_);
}

bool NetBitStream::PutBytes(const void* data, std::size_t size) {
    if (!Fits(size)) {
        return false;
    }
    // An empty string_view may hold a null pointer, which memcpy must not be given even for zero
    // bytes.
    if (size > 0) {
        std::memcpy(buffers_.data() + HEAD_LENGTH + cursor_, data, size);
    }
    cursor_ += static_cast<int>(size);
    return true;
}

bool NetBitStream::GetBytes(void* data, std::size_t size) {
    if (!Fits(size)) {
        return false;
    }
    if (size > 0) {
        std::memcpy(data, buffers_.data() + HEAD_LENGTH + cursor_, size);
    }
    cursor_ += static_cast<int>(size);
    return true;
}

// Shifting the unsigned value gives the same bytes on any machine: the int16 value -2 is 0xFFFE
// and is written as FE FF.
template <typename T> bool NetBitStream::PutLittleEndian(T value) {
    using U = std::make_unsigned_t<T>;
    const auto bits = static_cast<U>(value);
    std::uint8_t bytes[sizeof(T)];
    for (std::size_t i = 0; i < sizeof(T); ++i) {
        bytes[i] = static_cast<std::uint8_t>(bits >> (8 * i));
    }
    return PutBytes(bytes, sizeof(T));
}

template <typename T> bool NetBitStream::GetLittleEndian(T& value) {
    using U = std::make_unsigned_t<T>;
    std::uint8_t bytes[sizeof(T)];
    if (!GetBytes(bytes, sizeof(T))) {
        value = 0;
        return false;
    }
    U bits = 0;
    for (std::size_t i = 0; i < sizeof(T); ++i) {
        bits = static_cast<U>(bits | static_cast<U>(static_cast<U>(bytes[i]) << (8 * i)));
    }
    value = static_cast<T>(bits);
    return true;
}

bool NetBitStream::SerialByte(std::uint8_t value) { return PutBytes(&value, BYTE_LEN); }
bool NetBitStream::SerialBoolean(bool value) { return SerialByte(value ? kTrue : kFalse); }
bool NetBitStream::SerialShort(std::int16_t value) { return PutLittleEndian(value); }
bool NetBitStream::SerialUShort(std::uint16_t value) { return PutLittleEndian(value); }
bool NetBitStream::SerialInt32(std::int32_t value) { return PutLittleEndian(value); }
bool NetBitStream::SerialUInt32(std::uint32_t value) { return PutLittleEndian(value); }
bool NetBitStream::SerialFloat(float value) { return PutLittleEndian(std::bit_cast<std::uint32_t>(value)); }

bool NetBitStream::SerialString(std::string_view value) {
    // The count and the bytes go in together or not at all, so a refused string cannot leave a
    // count behind that would make the reader take the following fields for its bytes.
    if (value.size() > static_cast<std::size_t>(std::numeric_limits<std::int32_t>::max()) ||
        !Fits(INT32_LEN + value.size())) {
        return false;
    }
    // Cannot fail, as the check above covered count and bytes together: "abc" needs 4 + 3 = 7.
    PutLittleEndian(static_cast<std::int32_t>(value.size()));
    return PutBytes(value.data(), value.size());
}

bool NetBitStream::GetMsgType(std::uint8_t& type) {
    // The fields follow the type byte directly, so reading goes on at body offset 1: skipping a
    // further byte would misread the first field of every message this class writes.
    cursor_ = 0;
    return DeserialByte(type);
}

bool NetBitStream::DeserialByte(std::uint8_t& value) {
    if (!GetBytes(&value, BYTE_LEN)) {
        value = 0;
        return false;
    }
    return true;
}

bool NetBitStream::DeserialBoolean(bool& value) {
    std::uint8_t raw = 0;
    const bool ok = DeserialByte(raw);
    // Any byte but '1' reads as false with a true result, so only the result tells a missing field
    // from a false one.
    value = raw == kTrue;
    return ok;
}

bool NetBitStream::DeserialShort(std::int16_t& value) { return GetLittleEndian(value); }
bool NetBitStream::DeserialUShort(std::uint16_t& value) { return GetLittleEndian(value); }
bool NetBitStream::DeserialInt32(std::int32_t& value) { return GetLittleEndian(value); }
bool NetBitStream::DeserialUInt32(std::uint32_t& value) { return GetLittleEndian(value); }

bool NetBitStream::DeserialFloat(float& value) {
    std::uint32_t bits = 0;
    const bool ok = GetLittleEndian(bits);
    value = std::bit_cast<float>(bits);
    return ok;
}

bool NetBitStream::DeserialString(std::string& value) {
    value.clear();
    const int start = cursor_;
    std::int32_t count = 0;
    if (!GetLittleEndian(count)) {
        return false;
    }
    if (count < 0 || !Fits(static_cast<std::size_t>(count))) {
        // The count has been consumed by now; stepping back over it makes a refused string leave
        // the cursor untouched.
        cursor_ = start;
        return false;
    }
    value.assign(reinterpret_cast<const char*>(buffers_.data() + HEAD_LENGTH + cursor_),
                 static_cast<std::size_t>(count));
    cursor_ += count;
    return true;
}

bool NetBitStream::LoadBytes(std::span<const std::uint8_t> bytes, std::size_t offset, std::size_t count) {
    // The offset is tested before it is subtracted, so the difference cannot wrap, and offset +
    // count, which could overflow, is never formed.
    if (count < static_cast<std::size_t>(HEAD_LENGTH) || offset > bytes.size() || count > bytes.size() - offset ||
        count - HEAD_LENGTH > static_cast<std::size_t>(std::numeric_limits<int>::max())) {
        return false;
    }
    // The buffer only grows, so bytes of an earlier, longer frame may remain behind this one. The
    // limit keeps reads off them: a count of 11 leaves 7 readable.
    if (buffers_.size() < count) {
        buffers_.resize(count);
    }
    std::copy_n(bytes.begin() + static_cast<std::ptrdiff_t>(offset), count, buffers_.begin());
    limit_ = static_cast<int>(count) - HEAD_LENGTH;
    cursor_ = 0;
    return true;
}

}  // namespace mirel::base
