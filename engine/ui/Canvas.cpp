/*
 * Fits the canvas root to a screen size given in pixels. Apply picks a scale by the match mode,
 * caps the width by maxAspect, stores the covered screen area and then writes the root's
 * transform. The two static functions compute a scale without touching any state.
 */
#include "engine/ui/Canvas.h"

#include "engine/assets/ComponentRegistry.h"
#include "engine/assets/TemplateReader.h"
#include "engine/core/GameObject.h"
#include "engine/ui/CanvasGroup.h"

#include <algorithm>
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
    // Blending the exponents makes doubling one side and halving the other cancel out at match
    // 0.5. With reference 1080x1920, a 2160x1920 screen gives 1 and 0, so match 0.5 yields about
    // 1.41.
    float lw = std::log2(static_cast<float>(w) / ref.x), lh = std::log2(static_cast<float>(h) / ref.y);
    return std::pow(2.0f, Lerp(lw, lh, match));
}

float CanvasScaler::ExpandScale(Vector2 ref, int w, int h) {
    return std::min(static_cast<float>(w) / ref.x, static_cast<float>(h) / ref.y);
}

void CanvasScaler::Apply(int w, int h) {
    scale_ = screenMatchMode == ScreenMatchMode::Expand ? ExpandScale(referenceResolution, w, h)
                                                        : ScaleFor(referenceResolution, matchWidthOrHeight, w, h);
    const float fw = static_cast<float>(w), fh = static_cast<float>(h);
    float width = fw / scale_;
    // width is in canvas units here. On a 2000x1000 screen with maxAspect 1.5 it is cut to 1500 /
    // scale_, and area_ starts 250 pixels in.
    const bool letterbox = maxAspect > 0 && width > maxAspect * fh / scale_;
    if (letterbox) width = maxAspect * fh / scale_;
    area_ = {(fw - width * scale_) / 2, 0, width * scale_, fh};
    // The bars show nothing and take no taps: whatever lies past the canvas's sides is clipped.
    if (auto* clip = gameObject()->GetComponent<RectMask2D>()) clip->setEnabled(letterbox);
    else if (letterbox) gameObject()->AddComponent<RectMask2D>();
    RectTransform* rt = transform();
    rt->setAnchors({0.5f, 0.5f}, {0.5f, 0.5f});
    rt->setPivot({0.5f, 0.5f});
    rt->setSizeDelta({width, fh / scale_});
    rt->setLocalScale({scale_, scale_, 1});
    rt->setAnchoredPosition({static_cast<float>(w) / 2, static_cast<float>(h) / 2});
}

}  // namespace mirel
