#include "engine/ui/Canvas.h"

#include "engine/assets/ComponentRegistry.h"
#include "engine/assets/TemplateReader.h"
#include "engine/core/GameObject.h"

#include <cmath>

namespace mirel {

MIREL_COMPONENT(Canvas);
MIREL_COMPONENT(CanvasScaler);

void Canvas::Load(TemplateReader&) {}

void CanvasScaler::Load(TemplateReader& r) {
    referenceResolution = r.Vec2("referenceResolution", referenceResolution);
    matchWidthOrHeight = r.Float("matchWidthOrHeight", matchWidthOrHeight);
}

float CanvasScaler::ScaleFor(Vector2 ref, float match, int w, int h) {
    float lw = std::log2(static_cast<float>(w) / ref.x), lh = std::log2(static_cast<float>(h) / ref.y);
    return std::pow(2.0f, Lerp(lw, lh, match));
}

void CanvasScaler::Apply(int w, int h) {
    scale_ = ScaleFor(referenceResolution, matchWidthOrHeight, w, h);
    RectTransform* rt = transform();
    rt->setAnchors({0.5f, 0.5f}, {0.5f, 0.5f});
    rt->setPivot({0.5f, 0.5f});
    rt->setSizeDelta({static_cast<float>(w) / scale_, static_cast<float>(h) / scale_});
    rt->setLocalScale({scale_, scale_, 1});
    rt->setAnchoredPosition({static_cast<float>(w) / 2, static_cast<float>(h) / 2});
}

}  // namespace mirel
