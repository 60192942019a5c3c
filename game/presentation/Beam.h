#pragma once
#include "engine/core/Component.h"
#include "engine/core/Object.h"

namespace mirel {

class Image;

// A light beam that breathes: from its first frame the image fades to alpha 0.35 over 1 s and
// back, for as long as it lives.
class Beam : public Component {
public:
    static constexpr float kAlpha = 0.35f, kSeconds = 1.0f;

    Ref<Image> img;  // the beam (the object's own image by default)

    void Load(TemplateReader& reader) override;
    const char* TypeName() const override { return "Beam"; }

protected:
    void Start() override;
};

}  // namespace mirel
