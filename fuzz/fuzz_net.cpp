// The message stream over any received bytes: a frame is taken whole or refused, reads past its
// end yield nothing, and what is written reads back the same.
#include "fuzz/FuzzScratch.h"
#include "game/base/NetBitStream.h"

#include <cstdlib>
#include <cstring>
#include <span>
#include <string>

using mirel::base::NetBitStream;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    if (size < 2) return 0;
    const std::span<const uint8_t> bytes(data + 2, size - 2);
    // A received frame: the range the socket handed over.
    NetBitStream in;
    const size_t offset = data[0] % (bytes.size() + 1);
    const size_t count = bytes.size() - offset;
    if (in.LoadBytes(bytes, offset, count)) {
        uint8_t type = 0;
        in.GetMsgType(type);
        for (size_t i = 0; i < bytes.size() && in.Cursor() < in.Limit(); ++i) {
            uint8_t b;
            bool flag;
            int16_t s;
            uint16_t us;
            int32_t n;
            uint32_t un;
            float f;
            std::string text;
            const int before = in.Cursor();
            bool read = false;
            switch (bytes[i] % 8) {
                case 0: read = in.DeserialByte(b); break;
                case 1: read = in.DeserialBoolean(flag); break;
                case 2: read = in.DeserialShort(s); break;
                case 3: read = in.DeserialUShort(us); break;
                case 4: read = in.DeserialInt32(n); break;
                case 5: read = in.DeserialUInt32(un); break;
                case 6: read = in.DeserialFloat(f); break;
                default: read = in.DeserialString(text); break;
            }
            if (!read && in.Cursor() != before) std::abort();  // a refused read leaves the cursor
            if (!read) break;
        }
    }
    // Written fields come back in order, with their values.
    NetBitStream out(static_cast<int>(data[1]) * 4);
    out.BeginSerialMsg(data[0]);
    std::string text(reinterpret_cast<const char*>(bytes.data()), std::min<size_t>(bytes.size(), 300));
    int32_t number = 0;
    std::memcpy(&number, bytes.data(), std::min(bytes.size(), sizeof number));
    const bool wroteText = out.SerialString(text);
    const bool wroteNumber = out.SerialInt32(number);
    out.EndSerialMsg();
    NetBitStream back;
    if (!back.LoadBytes(out.Buffers(), 0, static_cast<size_t>(out.Length()))) std::abort();
    uint8_t type = 0;
    std::string textBack;
    int32_t numberBack = 0;
    if (!back.GetMsgType(type) || type != data[0]) std::abort();
    if (wroteText && (!back.DeserialString(textBack) || textBack != text)) std::abort();
    if (wroteNumber && (!back.DeserialInt32(numberBack) || numberBack != number)) std::abort();
    return 0;
}
