#pragma once
#include <cstdint>
#include <string>
#include <vector>

namespace mirel {

// Straight (not premultiplied) RGBA8 pixels, top row first.
struct PixelBuffer {
    int width = 0, height = 0;
    std::vector<uint8_t> rgba;

    bool empty() const { return width <= 0 || height <= 0; }
    uint8_t* at(int x, int y) { return rgba.data() + (static_cast<size_t>(y) * width + x) * 4; }
    const uint8_t* at(int x, int y) const { return rgba.data() + (static_cast<size_t>(y) * width + x) * 4; }
    static PixelBuffer Filled(int w, int h, uint32_t rgba8888);
};

// PNG in and out (SDL_image underneath).
class ImageCodec {
public:
    static bool DecodePng(const uint8_t* data, size_t size, PixelBuffer& out, std::string& error);
    // The width and height a PNG's header claims, read without decoding; false when the bytes do
    // not start with a PNG signature and header.
    static bool PngSize(const uint8_t* data, size_t size, int64_t& width, int64_t& height);
    static bool LoadPngFile(const std::string& path, PixelBuffer& out, std::string& error);
    static bool SavePng(const PixelBuffer& pixels, const std::string& path, std::string& error);
};

}  // namespace mirel
