/*
 * Converts between PNG data and a PixelBuffer, whose pixels are tightly packed bytes in the order
 * R, G, B, A. Decoding from memory and from a file both end in FromSurface, which brings whatever
 * format SDL_image produced into that layout and copies it out. Saving goes the other way by
 * wrapping the buffer in a surface without copying it. The size query reads only the header bytes
 * and decodes nothing.
 */
#include "engine/render/PixelBuffer.h"

#include <SDL.h>
#include <SDL_image.h>

#include <cstring>

namespace mirel {

// The colour is packed as 0xRRGGBBAA: 0xFF000080 gives the bytes 255, 0, 0, 128, a half-clear red.
PixelBuffer PixelBuffer::Filled(int w, int h, uint32_t c) {
    PixelBuffer p;
    p.width = w;
    p.height = h;
    p.rgba.resize(static_cast<size_t>(w) * h * 4);
    for (size_t i = 0; i < p.rgba.size(); i += 4) {
        p.rgba[i] = static_cast<uint8_t>(c >> 24);
        p.rgba[i + 1] = static_cast<uint8_t>(c >> 16);
        p.rgba[i + 2] = static_cast<uint8_t>(c >> 8);
        p.rgba[i + 3] = static_cast<uint8_t>(c);
    }
    return p;
}

namespace {

// Takes ownership of the loaded surface and frees it on success and failure alike, so callers can
// pass a load result straight in, null included.
bool FromSurface(SDL_Surface* loaded, PixelBuffer& out, std::string& error) {
    if (!loaded) {
        error = IMG_GetError();
        return false;
    }
    SDL_Surface* s = SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_ABGR8888, 0);  // bytes R,G,B,A
    SDL_FreeSurface(loaded);
    if (!s) {
        error = SDL_GetError();
        return false;
    }
    out.width = s->w;
    out.height = s->h;
    out.rgba.resize(static_cast<size_t>(s->w) * s->h * 4);
    SDL_LockSurface(s);
    // Copied row by row because the surface's pitch may be wider than w * 4, while the buffer has
    // no padding.
    for (int y = 0; y < s->h; ++y)
        std::memcpy(out.rgba.data() + static_cast<size_t>(y) * s->w * 4,
                    static_cast<uint8_t*>(s->pixels) + static_cast<size_t>(y) * static_cast<size_t>(s->pitch),
                    static_cast<size_t>(s->w) * 4);
    SDL_UnlockSurface(s);
    SDL_FreeSurface(s);
    return true;
}

}  // namespace

bool ImageCodec::PngSize(const uint8_t* data, size_t size, int64_t& width, int64_t& height) {
    // Signature, then the IHDR chunk: length 13, "IHDR", big-endian width and height.
    static const uint8_t kHead[16] = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1a, '\n', 0, 0, 0, 13, 'I', 'H', 'D', 'R'};
    // 24 bytes are the 16 of the fixed head plus two four-byte numbers.
    if (size < 24 || std::memcmp(data, kHead, sizeof kHead) != 0) return false;
    auto be32 = [](const uint8_t* p) {
        // Widened to 64 bits before shifting, so a first byte of 0x80 or more cannot turn the
        // result negative.
        return static_cast<int64_t>(p[0]) << 24 | static_cast<int64_t>(p[1]) << 16 | static_cast<int64_t>(p[2]) << 8 | p[3];
    };
    width = be32(data + 16);
    height = be32(data + 20);
    return true;
}

bool ImageCodec::DecodePng(const uint8_t* data, size_t size, PixelBuffer& out, std::string& error) {
    // SDL_RWFromConstMem takes its size as an int.
    if (size > static_cast<size_t>(INT32_MAX)) {
        error = "the picture is larger than 2 GB";
        return false;
    }
    SDL_RWops* rw = SDL_RWFromConstMem(data, static_cast<int>(size));
    // The 1 makes SDL_image close the stream, whether or not it decodes.
    return FromSurface(IMG_LoadTyped_RW(rw, 1, "PNG"), out, error);
}

bool ImageCodec::LoadPngFile(const std::string& path, PixelBuffer& out, std::string& error) {
    return FromSurface(IMG_Load(path.c_str()), out, error);
}

bool ImageCodec::SavePng(const PixelBuffer& p, const std::string& path, std::string& error) {
    // The surface borrows the buffer's pixels, so p must outlive it; SDL_FreeSurface leaves such
    // memory alone.
    SDL_Surface* s = SDL_CreateRGBSurfaceWithFormatFrom(const_cast<uint8_t*>(p.rgba.data()), p.width, p.height, 32,
                                                        p.width * 4, SDL_PIXELFORMAT_ABGR8888);
    if (!s) {
        error = SDL_GetError();
        return false;
    }
    int rc = IMG_SavePNG(s, path.c_str());
    SDL_FreeSurface(s);
    if (rc != 0) {
        error = IMG_GetError();
        return false;
    }
    return true;
}

}  // namespace mirel
