#pragma once
#include "engine/render/PixelBuffer.h"

#include <cstddef>
#include <cstdint>
#include <string>

namespace mirel {

// Shipped pictures are PNG. The size the header claims is checked against the picture limits,
// and every chunk's length against the bytes there are, before the decoder runs: a tiny file
// claiming 30000×30000 pixels or a 2 GB chunk costs nothing.
class PictureDecoder {
public:
    enum class Result { Decoded, Unreadable, Refused };
    static Result Decode(const uint8_t* data, size_t size, PixelBuffer& out, std::string& reason);
};

}  // namespace mirel
