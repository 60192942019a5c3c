#include "engine/assets/PictureDecoder.h"

#include "engine/assets/ContentLimits.h"

#include <cstring>
#include <string>

namespace mirel {
namespace {

// Every chunk must fit in the bytes there are: a decoder told that a chunk is 2 GB long walks
// (and checksums) the whole claim over a file of a few kilobytes.
bool ChunksFit(const uint8_t* data, size_t size, std::string& reason) {
    size_t at = 8;  // after the signature
    while (at + 12 <= size) {
        const uint64_t length = static_cast<uint64_t>(data[at]) << 24 | static_cast<uint64_t>(data[at + 1]) << 16 |
                                static_cast<uint64_t>(data[at + 2]) << 8 | data[at + 3];
        if (length > size - at - 12) {
            reason = "a chunk claims " + std::to_string(length) + " bytes, more than the file holds";
            return false;
        }
        if (std::memcmp(data + at + 4, "IEND", 4) == 0) return true;
        at += 12 + static_cast<size_t>(length);
    }
    reason = "the file ends before its last chunk";
    return false;
}

}  // namespace

PictureDecoder::Result PictureDecoder::Decode(const uint8_t* data, size_t size, PixelBuffer& out, std::string& reason) {
    int64_t width = 0, height = 0;
    if (!ImageCodec::PngSize(data, size, width, height)) {
        reason = "not a PNG (no PNG signature and header)";
        return Result::Unreadable;
    }
    reason = ContentLimits::Current().CheckPicture(width, height);
    if (!reason.empty()) return Result::Refused;
    if (!ChunksFit(data, size, reason)) return Result::Unreadable;
    if (!ImageCodec::DecodePng(data, size, out, reason)) return Result::Unreadable;
    return Result::Decoded;
}

}  // namespace mirel
