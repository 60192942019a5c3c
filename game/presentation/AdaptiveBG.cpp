/*
 * Scales a picture evenly so that it covers a frame: CoverScale does the arithmetic and Fit feeds
 * it the current rectangles.
 */
#include "game/presentation/AdaptiveBG.h"

#include "engine/assets/ComponentRegistry.h"
#include "engine/assets/TemplateReader.h"
#include "engine/core/GameObject.h"

#include <algorithm>

namespace mirel {

MIREL_COMPONENT(AdaptiveBG);

void AdaptiveBG::Load(TemplateReader& r) {
    BGParent = r.Node("BGParent");
    BGRect = r.Node("BGRect");
}

std::optional<float> AdaptiveBG::CoverScale(Vector2 frame, Vector2 picture) {
    if (picture.x <= 0 || picture.y <= 0) return std::nullopt;
    const float W = frame.x, H = frame.y, w = picture.x, h = picture.y;
    const float a = W / w, c = H / h;
    // A 1200x2400 frame over a 1000x1600 picture gives 1.2 and 1.5; only 1.5 leaves no gap.
    if (W >= w && H >= h) return std::max(a, c);
    // A 900x2000 frame gives 0.9 and 1.25, so the height decides.
    if (W < w && H >= h) return c;
    if (W >= w && H < h) return a;
    return std::nullopt;
}

void AdaptiveBG::Fit() {
    GameObject* picture = BGRect ? BGRect.get() : gameObject();
    // The default frame is the parent of the picture, which may differ from this object's parent.
    GameObject* frame = BGParent ? BGParent.get() : picture->parent();
    if (!frame) return;
    RectTransform& rt = picture->transform();
    if (auto scale = CoverScale(frame->transform().rect().size(), rt.rect().size())) rt.setLocalScale({*scale, *scale, *scale});
}

}  // namespace mirel
