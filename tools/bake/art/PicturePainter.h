#pragma once
#include <string>

#include "tools/bake/art/ArtManifest.h"

namespace mirel::bake {

// Turns one manifest picture into the bytes a bundle ships (engine/assets/PictureFile.h): the
// card, then the `under` layers and the source, all in one view so that they stay aligned.
class PicturePainter {
public:
    static std::string Render(const PictureSpec& picture);  // throws BakeError
};

}  // namespace mirel::bake
