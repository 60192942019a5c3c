#pragma once
#include "engine/core/Component.h"

#include <string>

namespace mirel {

// Puts a picture that lives in its own bundle (a scene background, a model piece: "by name
// alone") on the node's image when the node wakes, through the game's asset loader. Templates
// name such pictures here because a template's sprite can only name pictures of a group.
class BundlePicture : public Component {
public:
    std::string picture;
    bool nativeSize = false;

    void Load(TemplateReader& reader) override;
    const char* TypeName() const override { return "BundlePicture"; }

protected:
    void Awake() override;
};

}  // namespace mirel
