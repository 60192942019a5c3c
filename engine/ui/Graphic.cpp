#include "engine/ui/Graphic.h"

#include "engine/assets/TemplateReader.h"

namespace mirel {

void Graphic::Load(TemplateReader& r) {
    color_ = r.ColorValue("color", color_);
    raycastTarget_ = r.Bool("raycastTarget", raycastTarget_);
    grey_ = r.Bool("grey", grey_);
}

Color Graphic::DrawColor(float alpha) const {
    Color c = color_ * tint_;
    c.a *= alpha;
    return c;
}

void RectCorners(const Matrix2D& m, const Rect& r, Vector2 out[4]) {
    out[0] = m.Apply({r.x, r.y});
    out[1] = m.Apply({r.x, r.y + r.height});
    out[2] = m.Apply({r.x + r.width, r.y + r.height});
    out[3] = m.Apply({r.x + r.width, r.y});
}

}  // namespace mirel
