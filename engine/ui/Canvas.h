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

// Scales the canvas root from the reference resolution to the screen. MatchWidthOrHeight: match
// 0 follows the width, 1 the height, between them a logarithmic blend; the other side may be cut.
// Expand: the whole reference area always fits and the canvas grows along the screen's longer
// side. A maxAspect (width / height) above 0 caps how wide the canvas grows: a wider screen shows
// it centred between bars, clipped to it, rather than stretching the layout across.
enum class ScreenMatchMode { MatchWidthOrHeight, Expand };

class CanvasScaler : public Component {
public:
    Vector2 referenceResolution{1080, 1920};
    ScreenMatchMode screenMatchMode = ScreenMatchMode::MatchWidthOrHeight;
    float matchWidthOrHeight = 0;
    float maxAspect = 0;
    float scaleFactor() const { return scale_; }
    // The canvas in screen pixels (y up): the whole screen, or the part between the bars.
    Rect screenArea() const { return area_; }
    void Apply(int screenWidth, int screenHeight);
    static float ScaleFor(Vector2 reference, float match, int screenWidth, int screenHeight);
    static float ExpandScale(Vector2 reference, int screenWidth, int screenHeight);
    void Load(TemplateReader& reader) override;
    const char* TypeName() const override { return "CanvasScaler"; }

private:
    float scale_ = 1;
    Rect area_{0, 0, 1080, 1920};
};

}  // namespace mirel
