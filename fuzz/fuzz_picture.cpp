// Picture decoding from any bytes, in both forms a bundle may hold (the shipped cropped picture
// file and plain PNG): decoded within the limits, refused from its header, or unreadable.
#include "engine/assets/Bundle.h"
#include "engine/assets/PictureDecoder.h"
#include "fuzz/FuzzScratch.h"

#include <cstdlib>

using namespace mirel;

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    fuzz::QuietEngine();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    if (auto t = Bundle::DecodePicture(std::vector<uint8_t>(data, data + size), "fuzz", "fuzz.bytes");
        t && t->pixels().rgba.size() != static_cast<size_t>(t->pixels().width) * static_cast<size_t>(t->pixels().height) * 4)
        std::abort();
    PixelBuffer px;
    std::string reason;
    if (PictureDecoder::Decode(data, size, px, reason) == PictureDecoder::Result::Decoded &&
        px.rgba.size() != static_cast<size_t>(px.width) * static_cast<size_t>(px.height) * 4)
        std::abort();  // a decoded picture must hold exactly its pixels
    return 0;
}
