#pragma once
#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/render/Material.h"
#include "engine/tween/Tween.h"

#include <memory>

namespace mirel {

class Image;

// A shine that sweeps across a picture again and again while the object is shown: every 3 s
// the band moves from off one side ("_ShinyFX_Pos_1" −1) across and past the other (1.3),
// after a 1.5 s pause. Each picture shines through its own copy of the material, so several
// shining pictures run independently; showing the object again starts the sweep afresh.
class ShinyFx : public Component {
public:
    static constexpr const char* kDefaultMaterial = "Corvel/Mats/ShinyFx";
    static constexpr float kDelay = 1.5f, kDuration = 1.5f, kFrom = -1.0f, kTo = 1.3f;

    ShinyFx() : Component(false) {}

    std::shared_ptr<Material> shinyMat;  // the shine material template
    Ref<Image> startImg;                 // the image that shines (the object's own by default)
    Tween sweep;
    std::shared_ptr<Material> material;  // startImg's own copy of shinyMat

    void Load(TemplateReader& reader) override;
    const char* TypeName() const override { return "ShinyFx"; }

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    void Sweep();
};

}  // namespace mirel
