#include "game/widgets/KeepOnScreen.h"

#include "engine/assets/ComponentRegistry.h"
#include "engine/assets/TemplateReader.h"
#include "engine/core/GameObject.h"
#include "engine/core/RectTransform.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/UISystem.h"

#include <algorithm>
#include <cmath>

namespace mirel {

MIREL_COMPONENT(KeepOnScreen);

namespace {

struct Bounds {
    float x0 = INFINITY, y0 = INFINITY, x1 = -INFINITY, y1 = -INFINITY;
    void Add(Vector2 p) {
        x0 = std::min(x0, p.x), y0 = std::min(y0, p.y), x1 = std::max(x1, p.x), y1 = std::max(y1, p.y);
    }
};

// The screen bounds of the node's rectangle and of every active node beneath it.
void AddShown(const GameObject& n, Bounds& b) {
    const RectTransform& rt = n.transform();
    const Rect r = rt.rect();
    if (r.width > 0 || r.height > 0) {
        b.Add(rt.TransformPoint(r.min()));
        b.Add(rt.TransformPoint({r.x + r.width, r.y}));
        b.Add(rt.TransformPoint(r.max()));
        b.Add(rt.TransformPoint({r.x, r.y + r.height}));
    }
    for (int i = 0; i < n.childCount(); ++i)
        if (const GameObject* c = n.GetChild(i); c->activeSelf()) AddShown(*c, b);
}

// How far [lo, hi] must move to lie within [min, max]; centred when it cannot fit.
float Into(float lo, float hi, float min, float max) {
    if (hi - lo > max - min) return (min + max) / 2 - (lo + hi) / 2;
    if (lo < min) return min - lo;
    if (hi > max) return max - hi;
    return 0;
}

}  // namespace

void KeepOnScreen::Load(TemplateReader& r) {
    margin = r.Float("margin", margin);
    if (!(margin >= 0)) r.Fail("margin", "expected canvas units, 0 or more");
}

void KeepOnScreen::LateUpdate() {
    const CanvasScaler* scaler = UISystem::Get().scaler();
    GameObject* parent = gameObject()->parent();
    if (!scaler || !parent) return;
    RectTransform& rt = *transform();
    const RectTransform& space = parent->transform();

    // Where the node would be at its authored place, in screen pixels.
    const Vector2 origin = space.TransformPoint({0, 0});
    const Vector2 applied = space.TransformPoint(shift_) - origin;
    Bounds b;
    AddShown(*gameObject(), b);
    if (!std::isfinite(b.x0)) return;
    b.x0 -= applied.x, b.x1 -= applied.x, b.y0 -= applied.y, b.y1 -= applied.y;

    const Rect area = scaler->screenArea();
    const float m = margin * scaler->scaleFactor();
    // A badge goes with its model: while the model itself is off the screen (sliding in or out)
    // the badge is left beside it rather than waiting at the edge.
    const Vector2 move = area.Contains(origin) ? Vector2{Into(b.x0, b.x1, area.x + m, area.x + area.width - m),
                                                         Into(b.y0, b.y1, area.y + m, area.y + area.height - m)}
                                               : Vector2{0, 0};
    const Vector2 shift = space.InverseTransformPoint(origin + move);
    if (std::abs(shift.x - shift_.x) < 0.01f && std::abs(shift.y - shift_.y) < 0.01f) return;
    rt.setAnchoredPosition(rt.anchoredPosition() - shift_ + shift);
    shift_ = shift;
}

void KeepOnScreen::OnDisable() {
    RectTransform& rt = *transform();
    rt.setAnchoredPosition(rt.anchoredPosition() - shift_);
    shift_ = {};
}

}  // namespace mirel
