#pragma once
#include "engine/render/Texture.h"

#include <memory>
#include <string>

namespace mirel {

class Image;

// Pictures of a named picture group through the game's asset loader. A picture that is not
// there is logged with its group and name, and the image is left empty.
class GroupPicture {
public:
    static std::shared_ptr<Sprite> Get(const std::string& group, const std::string& name);
    // Shows the picture on the image (at its own size when nativeSize); false, and the image
    // switched off, when it is missing.
    static bool Show(Image* image, const std::string& group, const std::string& name, bool nativeSize);
};

}  // namespace mirel
