/*
 * Works out where a rectangle lies from its anchors, pivot, size delta and anchored position.
 * Rectangles and matrices are not cached here: each query climbs through the parents, so it
 * reflects their current values and costs more the deeper the node is. The In variants take the
 * parent's rectangle as an argument, which lets a caller that already has it avoid the climb.
 * Setters for derived values, such as the local position or the offsets, turn the request back
 * into the stored anchored position and size delta.
 */
#include "engine/core/RectTransform.h"

#include "engine/core/GameObject.h"

namespace mirel {

RectTransform* RectTransform::parent() const {
    GameObject* p = owner_->parent();
    return p ? &p->transform() : nullptr;
}

// Moves the change count but not the structure count, since the shape of the tree stays the same.
void RectTransform::Changed() { GameObject::NoteChange(); }

void RectTransform::SetPlacement(Vector2 amin, Vector2 amax, Vector2 delta, Vector2 pos) {
    // One test for all four: a layout pass sets every child it places, mostly to what it was.
    const bool same = (amin == anchorMin_) & (amax == anchorMax_) & (delta == sizeDelta_) & (pos == anchoredPosition_);
    anchorMin_ = amin;
    anchorMax_ = amax;
    sizeDelta_ = delta;
    anchoredPosition_ = pos;
    if (!same) Changed();
}

// A root gets an empty rectangle, so its anchors add nothing and its size is just its size delta.
Rect RectTransform::ParentRect() const {
    RectTransform* p = parent();
    return p ? p->rect() : Rect{};
}

// The size is the anchors' share of the parent plus the size delta, and the result is in the
// node's own space with the pivot at the origin. In a parent 200 wide, anchors 0 to 1 and a delta
// of -20 give a width of 180; a pivot of 0.5 then puts x at -90.
Rect RectTransform::RectIn(const Rect& pr) const {
    Vector2 size{pr.width * (anchorMax_.x - anchorMin_.x) + sizeDelta_.x,
                 pr.height * (anchorMax_.y - anchorMin_.y) + sizeDelta_.y};
    return {-pivot_.x * size.x, -pivot_.y * size.y, size.x, size.y};
}

Vector2 RectTransform::LocalPositionIn(const Rect& pr) const {
    Vector2 ref{anchorMin_.x + (anchorMax_.x - anchorMin_.x) * pivot_.x,
                anchorMin_.y + (anchorMax_.y - anchorMin_.y) * pivot_.y};
    return Vector2{pr.x + pr.width * ref.x, pr.y + pr.height * ref.y} + anchoredPosition_;
}

Matrix2D RectTransform::LocalMatrixIn(const Rect& pr) const {
    return Matrix2D::TRS(LocalPositionIn(pr), rotationZ_, {localScale_.x, localScale_.y});
}

Rect RectTransform::rect() const { return RectIn(ParentRect()); }

Vector3 RectTransform::localPosition() const {
    Vector2 p = LocalPositionIn(ParentRect());
    return {p.x, p.y, z_};
}

// Anchors stay as they are; the anchored position is shifted by the distance still missing. If the
// node is at x = 30 and should be at 50, an anchored x of 5 becomes 25.
void RectTransform::setLocalPosition(Vector3 p) {
    Vector2 current = LocalPositionIn(ParentRect());
    Set(anchoredPosition_, anchoredPosition_ + (Vector2{p.x, p.y} - current));
    Set(z_, p.z);
}

Matrix2D RectTransform::localMatrix() const { return LocalMatrixIn(ParentRect()); }

Matrix2D RectTransform::localToWorldMatrix() const {
    RectTransform* p = parent();
    return p ? p->localToWorldMatrix() * localMatrix() : localMatrix();
}

// The pivot is the local origin, so the matrix's translation is its place in the world. The z is
// the node's own value and does not add up through the parents.
Vector3 RectTransform::position() const {
    Matrix2D m = localToWorldMatrix();
    return {m.tx, m.ty, z_};
}

void RectTransform::setPosition(Vector3 world) {
    RectTransform* p = parent();
    Vector2 local = p ? p->InverseTransformPoint(world.xy()) : world.xy();
    setLocalPosition({local.x, local.y, world.z});
}

Vector2 RectTransform::TransformPoint(Vector2 local) const { return localToWorldMatrix().Apply(local); }

Vector2 RectTransform::InverseTransformPoint(Vector2 world) const {
    return localToWorldMatrix().Inverse().Apply(world);
}

// Starts at the minimum corner, goes along y first and then round the rectangle. The corners are
// transformed one by one, so they stay right under rotation.
void RectTransform::GetWorldCorners(Vector3 corners[4]) const {
    Rect r = rect();
    Matrix2D m = localToWorldMatrix();
    const Vector2 local[4] = {{r.x, r.y}, {r.x, r.y + r.height}, {r.x + r.width, r.y + r.height}, {r.x + r.width, r.y}};
    for (int i = 0; i < 4; ++i) corners[i] = m.Apply(local[i]);
}

Vector2 RectTransform::offsetMin() const { return anchoredPosition_ - Vector2::Scale(sizeDelta_, pivot_); }

Vector2 RectTransform::offsetMax() const {
    return anchoredPosition_ + Vector2::Scale(sizeDelta_, Vector2{1 - pivot_.x, 1 - pivot_.y});
}

// Moves the minimum edge and keeps offsetMax. Going from -40 to -20 in that example shrinks the
// size delta to 80 and moves the anchored position to 20, so the maximum is still 20 + 40 = 60.
void RectTransform::setOffsetMin(Vector2 v) {
    Vector2 delta = v - offsetMin();
    Set(sizeDelta_, sizeDelta_ - delta);
    Set(anchoredPosition_, anchoredPosition_ + Vector2::Scale(delta, Vector2{1 - pivot_.x, 1 - pivot_.y}));
}

void RectTransform::setOffsetMax(Vector2 v) {
    Vector2 delta = v - offsetMax();
    Set(sizeDelta_, sizeDelta_ + delta);
    Set(anchoredPosition_, anchoredPosition_ + Vector2::Scale(delta, pivot_));
}

// Takes off the part the anchors already supply: for a size of 150 in a parent 200 wide with
// anchors 0 to 1, the delta becomes -50. Axis 0 is the width and any other value the height.
void RectTransform::SetSizeWithCurrentAnchors(int axis, float size) {
    Rect pr = ParentRect();
    if (axis == 0) Set(sizeDelta_.x, size - pr.width * (anchorMax_.x - anchorMin_.x));
    else Set(sizeDelta_.y, size - pr.height * (anchorMax_.y - anchorMin_.y));
}

bool RectTransform::ScreenPointToLocalPointInRectangle(const RectTransform& rt, Vector2 screenPoint, Vector2& local) {
    Matrix2D m = rt.localToWorldMatrix();
    // Inverse would answer with the identity here and yield a point that means nothing, so the
    // same limit is tested first. On failure local is left untouched.
    if (std::fabs(m.a * m.d - m.b * m.c) < 1e-12f) return false;
    local = m.Inverse().Apply(screenPoint);
    return true;
}

// Testing in local space handles rotated and scaled rectangles, and points on the edge count as
// inside.
bool RectTransform::RectangleContainsScreenPoint(const RectTransform& rt, Vector2 screenPoint) {
    Vector2 local;
    return ScreenPointToLocalPointInRectangle(rt, screenPoint, local) && rt.rect().Contains(local);
}

}  // namespace mirel
