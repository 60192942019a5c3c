/*
 * Packs straight RGBA pixels into a small cropped, compressed picture file and reads them back.
 * Encode finds the drawn area with BoxOf, copies just those rows, then writes the header and one
 * zstd block. Reading takes two calls in order: ReadHeader checks the numbers and fills a Header,
 * the caller allocates pixelBytes() from it, and Decode decompresses into that memory.
 */
#include "engine/assets/PictureFile.h"

#include <zstd.h>

#include <algorithm>
#include <cstring>

namespace mirel {
namespace {

constexpr char kMagic[4] = {'M', 'P', 'I', 'C'};
constexpr uint32_t kVersion = 2;
// The magic and seven u32 fields (version, width, height and the four box values) make 32 bytes;
// version 2 adds the two layout values, 40 in all.
constexpr size_t kHeaderBytesV1 = 4 + 7 * 4;
constexpr size_t kHeaderBytes = kHeaderBytesV1 + 2 * 4;

// Reads data[4], the version's low byte, so a caller must first know that the data reaches that
// far; both callers compare the size with the 32 bytes of version 1 before.
size_t HeaderBytes(const uint8_t* data) { return data[4] == 1 ? kHeaderBytesV1 : kHeaderBytes; }
// Far above any picture the game ships (the largest is 1600 × 2720): a header claiming more is
// broken, not big.
constexpr int kMaxSide = 16384;

// Low byte first whatever the machine's own order: 0x0102 is stored as 02 01 00 00.
void Put(std::string& out, uint32_t v) {
    for (int i = 0; i < 4; ++i) out.push_back(static_cast<char>((v >> (8 * i)) & 0xFF));
}

// Each byte is widened to unsigned before its shift, so that a top byte of 0x80 or more never
// lands in the sign bit of an int.
uint32_t Get(const uint8_t* p) {
    return static_cast<uint32_t>(p[0]) | static_cast<uint32_t>(p[1]) << 8 | static_cast<uint32_t>(p[2]) << 16 |
           static_cast<uint32_t>(p[3]) << 24;
}

}  // namespace

PictureFile::Header PictureFile::BoxOf(int width, int height, const uint8_t* rgba) {
    // The bounds start inside out, so the first drawn pixel sets all four, and x1 still at -1
    // after the loop means that no pixel had alpha.
    int x0 = width, y0 = height, x1 = -1, y1 = -1;
    for (int y = 0; y < height; ++y) {
        const uint8_t* row = rgba + static_cast<size_t>(y) * width * 4;
        int first = -1, last = -1;
        for (int x = 0; x < width; ++x)
            if (row[x * 4 + 3] != 0) {
                if (first < 0) first = x;
                last = x;
            }
        if (first < 0) continue;
        x0 = std::min(x0, first);
        x1 = std::max(x1, last);
        y0 = std::min(y0, y);
        y1 = y;
    }
    Header h;
    h.width = width;
    h.height = height;
    if (x1 < 0) {
        h.boxW = h.boxH = 1;  // nothing drawn: one clear pixel at the origin
        return h;
    }
    // The margin is clipped at the picture's edges. In a picture 10 wide with columns 3 to 5
    // drawn, boxX is 2 and boxW is min(10, 7) - 2 = 5, which covers columns 2 to 6.
    h.boxX = std::max(0, x0 - 1);
    h.boxY = std::max(0, y0 - 1);
    h.boxW = std::min(width, x1 + 2) - h.boxX;
    h.boxH = std::min(height, y1 + 2) - h.boxY;
    return h;
}

std::string PictureFile::Encode(int width, int height, const uint8_t* rgba, int level, int layoutWidth,
                                int layoutHeight) {
    const Header h = BoxOf(width, height, rgba);
    // BoxOf gives a 1 × 1 box even for a picture without any size; the copy is then skipped and
    // this zeroed pixel is what gets stored.
    std::vector<uint8_t> box(h.pixelBytes(), 0);
    if (width > 0 && height > 0)
        for (int y = 0; y < h.boxH; ++y)
            std::memcpy(box.data() + static_cast<size_t>(y) * h.boxW * 4,
                        rgba + (static_cast<size_t>(h.boxY + y) * width + h.boxX) * 4, static_cast<size_t>(h.boxW) * 4);
    std::string out(kMagic, 4);
    // ReadHeader takes the fields by position, so this order must stay in step with it. A layout
    // size of 0 is replaced by the picture's own size here and never reaches the file.
    for (int v : {static_cast<int>(kVersion), h.width, h.height, h.boxX, h.boxY, h.boxW, h.boxH,
                  layoutWidth > 0 ? layoutWidth : width, layoutHeight > 0 ? layoutHeight : height})
        Put(out, static_cast<uint32_t>(v));
    // Room for zstd's worst case, cut back below to what it really used.
    const size_t bound = ZSTD_compressBound(box.size());
    const size_t at = out.size();
    out.resize(at + bound);
    const size_t packed = ZSTD_compress(out.data() + at, bound, box.data(), box.size(), level);
    // An empty string is the only sign of failure.
    if (ZSTD_isError(packed)) return {};
    out.resize(at + packed);
    return out;
}

// out is written only when every check has passed; on failure error holds the reason.
bool PictureFile::ReadHeader(const uint8_t* data, size_t size, Header& out, std::string& error) {
    if (size < kHeaderBytesV1 || std::memcmp(data, kMagic, 4) != 0) {
        error = "not a picture file (no MPIC header)";
        return false;
    }
    const uint32_t version = Get(data + 4);
    if (version != 1 && version != kVersion) {
        error = "picture file version " + std::to_string(version) + ", expected 1 or " + std::to_string(kVersion);
        return false;
    }
    if (size < HeaderBytes(data)) {
        error = "picture file cut short";
        return false;
    }
    uint32_t v[8];
    const int fields = version == 1 ? 6 : 8;
    for (int i = 0; i < fields; ++i) v[i] = Get(data + 8 + 4 * i);
    // Version 1 has no layout fields, so its stored width and height stand in for them.
    if (version == 1) v[6] = v[0], v[7] = v[1];
    // Compared while still unsigned: a negative number written as u32 shows up as a huge one and
    // is turned away. With each value at most 16384, the sums below cannot overflow an int.
    for (uint32_t x : v)
        if (x > static_cast<uint32_t>(kMaxSide)) {
            error = "picture file header out of range";
            return false;
        }
    Header h{static_cast<int>(v[0]), static_cast<int>(v[1]), static_cast<int>(v[2]),
             static_cast<int>(v[3]), static_cast<int>(v[4]), static_cast<int>(v[5]),
             static_cast<int>(v[6]), static_cast<int>(v[7])};
    if (h.boxW <= 0 || h.boxH <= 0 || h.boxX + h.boxW > h.width || h.boxY + h.boxH > h.height) {
        error = "picture file box lies outside the picture";
        return false;
    }
    if (h.layoutWidth <= 0 || h.layoutHeight <= 0) {
        error = "picture file layout size is empty";
        return false;
    }
    out = h;
    return true;
}

// Trusts header for the output size, so it must be the one ReadHeader filled from these same
// bytes.
bool PictureFile::Decode(const uint8_t* data, size_t size, const Header& header, uint8_t* out, std::string& error) {
    if (size < kHeaderBytesV1 || size < HeaderBytes(data)) {
        error = "picture file cut short";
        return false;
    }
    const size_t want = header.pixelBytes();
    // One context per thread, reused: creating one per picture costs more than a small decode.
    thread_local struct Context {
        ZSTD_DCtx* ctx = ZSTD_createDCtx();
        ~Context() { ZSTD_freeDCtx(ctx); }
    } dctx;
    // The output limit is the box's exact size, so a block that unpacks to more is a zstd error
    // and does not run past out.
    const size_t got = ZSTD_decompressDCtx(dctx.ctx, out, want, data + HeaderBytes(data), size - HeaderBytes(data));
    if (ZSTD_isError(got)) {
        error = std::string("picture pixels do not decompress: ") + ZSTD_getErrorName(got);
        return false;
    }
    // A block that unpacks to less is no error for zstd, but would leave the last rows unwritten.
    if (got != want) {
        error = "picture pixels are " + std::to_string(got) + " bytes, the header says " + std::to_string(want);
        return false;
    }
    return true;
}

}  // namespace mirel
