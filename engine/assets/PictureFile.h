#pragma once
#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

namespace mirel {

// A picture as a bundle ships it ("<name>.pic"): straight RGBA pixels cropped to the box of
// every pixel with some alpha, plus a clear one-pixel margin (so that filtering at the box's
// edge blends with the same clear pixels as the whole picture did), compressed with zstd, after
// a header with the whole picture's size and where the box sits in it. Ready to upload: decoding
// is one decompression straight into the caller's pixels.
//
// A picture never drawn at its full size may be stored smaller (at the largest size it is drawn
// at): it then also names the size it lays out at, so that it takes the same room on screen.
//
// Header, little-endian: "MPIC", u32 version, u32 width, height, box x, y, w, h (stored pixels),
// and from version 2 u32 layout width, height. Version 1 files lay out at their stored size.
class PictureFile {
public:
    static constexpr const char* kExtension = ".pic";

    struct Header {
        int width = 0, height = 0;           // the whole picture
        int boxX = 0, boxY = 0, boxW = 0, boxH = 0;  // the stored pixels, top-left origin
        int layoutWidth = 0, layoutHeight = 0;       // the size it lays out at (0: width, height)
        int layoutW() const { return layoutWidth > 0 ? layoutWidth : width; }
        int layoutH() const { return layoutHeight > 0 ? layoutHeight : height; }
        size_t pixelBytes() const { return static_cast<size_t>(boxW) * static_cast<size_t>(boxH) * 4; }
    };

    // The box of a width × height straight RGBA picture (top row first) as it would be stored;
    // a picture with nothing drawn keeps one clear pixel.
    static Header BoxOf(int width, int height, const uint8_t* rgba);
    // The picture cropped and compressed. level: zstd's (higher: smaller, same decoding speed);
    // layoutWidth/layoutHeight: the size it lays out at when the pixels are stored smaller.
    static std::string Encode(int width, int height, const uint8_t* rgba, int level = 19, int layoutWidth = 0,
                              int layoutHeight = 0);
    // Reads and checks the header; false with the reason when the bytes are not a picture file.
    static bool ReadHeader(const uint8_t* data, size_t size, Header& out, std::string& error);
    // Decompresses the box's pixels into out, which must hold header.pixelBytes() bytes.
    static bool Decode(const uint8_t* data, size_t size, const Header& header, uint8_t* out, std::string& error);
};

}  // namespace mirel
