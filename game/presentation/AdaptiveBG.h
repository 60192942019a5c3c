#pragma once
#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Object.h"

#include <optional>

namespace mirel {

class GameObject;

// Grows a background picture to cover its frame on any screen shape, never below its authored
// size: from its first frame, and again through Fit when the picture changes.
class AdaptiveBG : public Component {
public:
    Ref<GameObject> BGParent;  // the frame to cover (the picture's parent unless set)
    Ref<GameObject> BGRect;    // the background picture (the object itself unless set)

    // The scale for a picture of `picture` size in a frame of `frame` size: the larger of the
    // two ratios when the frame is at least as big both ways, the one ratio that is at least 1
    // when only one way is, and none (leave the picture as it is) when it is smaller both ways.
    static std::optional<float> CoverScale(Vector2 frame, Vector2 picture);
    // Sets the picture's scale from the rectangles as they are now.
    void Fit();

    void Load(TemplateReader& reader) override;
    const char* TypeName() const override { return "AdaptiveBG"; }

protected:
    void Start() override { Fit(); }
};

}  // namespace mirel
