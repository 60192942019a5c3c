#pragma once
#include "engine/core/Component.h"
#include "engine/core/Math.h"

namespace mirel {

// Marks a drawing layer of the canvas root; layers draw in sibling order.
class Canvas : public Component {
public:
    Canvas() : Component(false) {}
    void Load(TemplateReader& reader) override;
    const char* TypeName() const override { return "Canvas"; }
};

// Scales the canvas root from the reference resolution to the screen: match 0 follows the
// width, 1 the height, between them a logarithmic blend.
class CanvasScaler : public Component {
public:
    Vector2 referenceResolution{1080, 1920};
    float matchWidthOrHeight = 0;
    float scaleFactor() const { return scale_; }
    void Apply(int screenWidth, int screenHeight);
    static float ScaleFor(Vector2 reference, float match, int screenWidth, int screenHeight);
    void Load(TemplateReader& reader) override;
    const char* TypeName() const override { return "CanvasScaler"; }

private:
    float scale_ = 1;
};

}  // namespace mirel
