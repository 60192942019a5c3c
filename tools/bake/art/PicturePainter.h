#pragma once
#include <string>

#include "tools/bake/art/ArtManifest.h"

namespace mirel::bake {

// Turns one manifest picture into PNG bytes: the card, then the `under` layers and the source,
// all in one view so that they stay aligned.
class PicturePainter {
public:
    static std::string RenderPng(const PictureSpec& picture);  // throws BakeError
};

}  // namespace mirel::bake
