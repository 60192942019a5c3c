/*
 * Scrolls a content node by changing its anchored position. A drag places the content relative to
 * where the drag began; LateUpdate estimates the velocity during the drag and afterwards lets the
 * content glide or spring back. Both ask Offset how far a move would leave the allowed range and
 * go through SetContentPosition, which tells the listeners. The normalized setters write the
 * position directly, without notifying.
 */
#include "engine/ui/ScrollRect.h"

#include "engine/assets/ComponentRegistry.h"
#include "engine/assets/TemplateReader.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"

#include <cmath>

namespace mirel {

MIREL_COMPONENT(ScrollRect);

void ScrollRect::Load(TemplateReader& r) {
    content_ = r.Node("content");
    viewport_ = r.Node("viewport");
    horizontal = r.Bool("horizontal", horizontal);
    vertical = r.Bool("vertical", vertical);
    std::string m = r.String("movementType", "Elastic");
    if (m == "Unrestricted") movementType = MovementType::Unrestricted;
    else if (m == "Elastic") movementType = MovementType::Elastic;
    else if (m == "Clamped") movementType = MovementType::Clamped;
    else r.Fail("movementType", "expected Unrestricted, Elastic or Clamped");
    elasticity = r.Float("elasticity", elasticity);
    inertia = r.Bool("inertia", inertia);
    decelerationRate = r.Float("decelerationRate", decelerationRate);
}

void ScrollRect::Bounds(Rect& view, Rect& content) {
    GameObject* vp = viewport_ ? viewport_.get() : gameObject();
    view = vp->transform().rect();
    GameObject* c = content_.get();
    // Without content the two rectangles are equal, so Offset finds nothing to correct and the
    // normalized setters return early.
    if (!c) {
        content = view;
        return;
    }
    // Content rectangle expressed in the viewport's space (content is a child of the viewport).
    Matrix2D toView = vp->transform().localToWorldMatrix().Inverse() * c->transform().localToWorldMatrix();
    Rect cr = c->transform().rect();
    // Two opposite corners are enough as long as the content is not rotated against the viewport;
    // min and fabs keep the size positive under a mirrored scale.
    Vector2 a = toView.Apply({cr.x, cr.y}), b = toView.Apply({cr.x + cr.width, cr.y + cr.height});
    content = {std::min(a.x, b.x), std::min(a.y, b.y), std::fabs(b.x - a.x), std::fabs(b.y - a.y)};
}

// Returns the correction to add, not just a distance. With a view from 0 to 100, content from 0 to
// 300 and a delta of +20, the left edge would land at 20, so off.x is -20.
Vector2 ScrollRect::Offset(Vector2 delta) {
    Rect view, content;
    Bounds(view, content);
    Vector2 off{0, 0};
    if (movementType == MovementType::Unrestricted) return off;
    float minX = content.x + delta.x, maxX = content.x + content.width + delta.x;
    float minY = content.y + delta.y, maxY = content.y + content.height + delta.y;
    if (horizontal) {
        if (minX > view.x) off.x = view.x - minX;
        else if (maxX < view.x + view.width) off.x = view.x + view.width - maxX;
        if (content.width < view.width) off.x = view.x - minX;  // short content rests at the start
    }
    if (vertical) {
        if (maxY < view.y + view.height) off.y = view.y + view.height - maxY;
        else if (minY > view.y) off.y = view.y - minY;
        if (content.height < view.height) off.y = view.y + view.height - maxY;  // rests at the top
    }
    return off;
}

void ScrollRect::SetContentPosition(Vector2 p) {
    GameObject* c = content_.get();
    if (!c) return;
    Vector2 cur = c->transform().anchoredPosition();
    if (!horizontal) p.x = cur.x;
    if (!vertical) p.y = cur.y;
    // An unchanged position ends here, so listeners hear only of real moves.
    if (p == cur) return;
    c->transform().setAnchoredPosition(p);
    onValueChanged_.Invoke(normalizedPosition());
}

// Resistance past an edge: the result keeps the sign of the overshoot and approaches viewSize
// without reaching it. An overshoot of 100 in a view of 100 gives (1 - 1/1.55) * 100, about 35.5.
static float RubberDelta(float overStretching, float viewSize) {
    return (1 - (1 / ((std::fabs(overStretching) * 0.55f / viewSize) + 1))) * viewSize * (overStretching > 0 ? 1.f : -1.f);
}

void ScrollRect::OnBeginDrag(PointerEventData& e) {
    if (!content_) return;
    GameObject* vp = viewport_ ? viewport_.get() : gameObject();
    RectTransform::ScreenPointToLocalPointInRectangle(vp->transform(), e.position, pointerStartLocal_);
    contentStart_ = content_->transform().anchoredPosition();
    // Catching moving content stops it, so the old speed is not mixed into the next throw.
    velocity_ = {0, 0};
    dragging_ = true;
}

void ScrollRect::OnDrag(PointerEventData& e) {
    if (!dragging_ || !content_) return;
    GameObject* vp = viewport_ ? viewport_.get() : gameObject();
    Vector2 local;
    if (!RectTransform::ScreenPointToLocalPointInRectangle(vp->transform(), e.position, local)) return;
    // Measured from the start of the drag, not from the last event, so clamping and resistance do
    // not add up and returning the pointer returns the content.
    Vector2 pos = contentStart_ + (local - pointerStartLocal_);
    Vector2 cur = content_->transform().anchoredPosition();
    // Bounds sees the content where it is now, so the delta is the step from there to the wanted
    // position.
    Vector2 off = Offset(pos - cur);
    pos += off;
    if (movementType == MovementType::Elastic) {
        Rect view, content;
        Bounds(view, content);
        // pos already sits on the edge; this lets part of the overshoot back in. Pulled 100 past
        // the left edge of a 100 wide view, off.x is -100 and the content ends up 35.5 past the
        // edge.
        if (off.x != 0) pos.x -= RubberDelta(off.x, view.width);
        if (off.y != 0) pos.y -= RubberDelta(off.y, view.height);
    }
    SetContentPosition(pos);
}

void ScrollRect::OnEndDrag(PointerEventData&) { dragging_ = false; }

void ScrollRect::LateUpdate() {
    GameObject* c = content_.get();
    if (!c) return;
    float dt = Time::unscaledDeltaTime();
    Vector2 offset = Offset({0, 0});
    Vector2 pos = c->transform().anchoredPosition();
    if (!dragging_ && (offset.x != 0 || offset.y != 0 || velocity_.x != 0 || velocity_.y != 0)) {
        for (int axis = 0; axis < 2; ++axis) {
            float& v = axis == 0 ? velocity_.x : velocity_.y;
            float& p = axis == 0 ? pos.x : pos.y;
            float o = axis == 0 ? offset.x : offset.y;
            // Springing back does not depend on inertia; that flag matters only for an axis inside
            // its range.
            if (movementType == MovementType::Elastic && o != 0) {
                // Critically damped spring back to the edge.
                float target = p + o;
                // A smaller elasticity gives a stiffer spring, and the floor avoids a division by
                // zero. At 0.1 and a 1/60 s frame, omega is 20 and exp about 0.72, so content at
                // rest 100 past its edge moves to about 95.6 past it.
                float omega = 2 / std::max(elasticity, 1e-4f);
                float x = omega * dt;
                float exp = 1 / (1 + x + 0.48f * x * x + 0.235f * x * x * x);
                float change = p - target;
                float temp = (v + omega * change) * dt;
                v = (v - omega * temp) * exp;
                p = target + (change + temp) * exp;
                // The spring only creeps towards its target, so the last half unit is snapped;
                // zero velocity then lets later frames skip this work.
                if (std::fabs(p - target) < 0.5f) { p = target; v = 0; }
            } else if (inertia) {
                // The power of dt makes the slowdown independent of frame rate: at 0.135, a speed
                // of 1000 is 135 after one second.
                v *= std::pow(decelerationRate, dt);
                if (std::fabs(v) < 1) v = 0;
                p += v * dt;
            } else {
                v = 0;
            }
        }
        // The planned step is checked before it is applied, so clamped content does not show past
        // its edge for a frame.
        if (movementType == MovementType::Clamped) pos += Offset(pos - c->transform().anchoredPosition());
        SetContentPosition(pos);
    }
    // The block above is skipped during a drag, so pos is where the drag left the content.
    // Blending by dt * 10, about 0.17 at 60 frames per second, evens out jerky pointer steps.
    if (dragging_ && inertia && dt > 0) {
        Vector2 newVelocity = (pos - prevPosition_) / dt;
        velocity_ = Vector2::Lerp(velocity_, newVelocity, std::min(dt * 10, 1.0f));
    }
    // Recorded outside drags too, so the first frame of a drag has a recent position to compare
    // with.
    prevPosition_ = c->transform().anchoredPosition();
}

// Not clamped: content pulled past an edge gives values outside 0..1. Content that fits the view
// reports 0 for x and 1 for y, its resting place at the top left.
Vector2 ScrollRect::normalizedPosition() {
    Rect view, content;
    Bounds(view, content);
    Vector2 n{0, 0};
    if (content.width > view.width) n.x = (view.x - content.x) / (content.width - view.width);
    if (content.height > view.height) n.y = (view.y - content.y) / (content.height - view.height);
    else n.y = 1;
    return n;
}

void ScrollRect::setNormalizedPosition(Vector2 p) {
    setHorizontalNormalizedPosition(p.x);
    setVerticalNormalizedPosition(p.y);
}

void ScrollRect::setHorizontalNormalizedPosition(float x) {
    Rect view, content;
    Bounds(view, content);
    if (!content_ || content.width <= view.width) return;
    // Inverse of normalizedPosition: with a view of 100 at 0 and content of 300, x = 0.25 puts the
    // content's left edge at -50.
    float wanted = view.x - x * (content.width - view.width);
    Vector2 pos = content_->transform().anchoredPosition();
    pos.x += wanted - content.x;
    content_->transform().setAnchoredPosition(pos);
    // Leftover speed would carry the content away from the position just set.
    velocity_.x = 0;
}

void ScrollRect::setVerticalNormalizedPosition(float y) {
    Rect view, content;
    Bounds(view, content);
    if (!content_ || content.height <= view.height) return;
    float wanted = view.y - y * (content.height - view.height);
    Vector2 pos = content_->transform().anchoredPosition();
    pos.y += wanted - content.y;
    content_->transform().setAnchoredPosition(pos);
    velocity_.y = 0;
}

}  // namespace mirel
