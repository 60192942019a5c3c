#pragma once
#include "engine/core/Math.h"

namespace mirel {

class GameObject;

// Position and size of a node relative to its parent's rectangle, by anchors and pivot.
// World space is canvas-less screen space: pixels, origin at the bottom left, y up.
class RectTransform {
public:
    explicit RectTransform(GameObject* owner) : owner_(owner) {}

    GameObject* gameObject() const { return owner_; }
    RectTransform* parent() const;

    Vector2 anchorMin() const { return anchorMin_; }
    Vector2 anchorMax() const { return anchorMax_; }
    Vector2 pivot() const { return pivot_; }
    Vector2 anchoredPosition() const { return anchoredPosition_; }
    Vector2 sizeDelta() const { return sizeDelta_; }
    Vector3 localScale() const { return localScale_; }
    float localRotationZ() const { return rotationZ_; }  // degrees, counter-clockwise
    // Setters that change a value count as a change of the tree (GameObject::changeCount).
    void setAnchorMin(Vector2 v) { Set(anchorMin_, v); }
    void setAnchorMax(Vector2 v) { Set(anchorMax_, v); }
    void setAnchors(Vector2 min, Vector2 max) { Set(anchorMin_, min); Set(anchorMax_, max); }
    void setPivot(Vector2 v) { Set(pivot_, v); }
    void setAnchoredPosition(Vector2 v) { Set(anchoredPosition_, v); }
    void setSizeDelta(Vector2 v) { Set(sizeDelta_, v); }
    void setLocalScale(Vector3 v) { Set(localScale_, v); }
    void setLocalRotationZ(float degrees) { Set(rotationZ_, degrees); }
    // Anchors, size and position at once, as a layout group drives them.
    void SetPlacement(Vector2 anchorMin, Vector2 anchorMax, Vector2 sizeDelta, Vector2 anchoredPosition);

    Vector2 offsetMin() const;
    Vector2 offsetMax() const;
    void setOffsetMin(Vector2 v);
    void setOffsetMax(Vector2 v);
    // Sets the size on one axis (0 = x, 1 = y) whatever the anchors are.
    void SetSizeWithCurrentAnchors(int axis, float size);

    // The node's own rectangle in its local space (the pivot is the origin).
    Rect rect() const;
    Vector3 localPosition() const;
    void setLocalPosition(Vector3 p);
    Vector3 position() const;  // world
    void setPosition(Vector3 p);
    Matrix2D localMatrix() const;
    Matrix2D localToWorldMatrix() const;
    Vector2 TransformPoint(Vector2 local) const;
    Vector2 InverseTransformPoint(Vector2 world) const;
    // Bottom-left, top-left, top-right, bottom-right.
    void GetWorldCorners(Vector3 corners[4]) const;

    // The same as localPosition/localMatrix given the parent's rectangle, for top-down walks
    // that already know it.
    Vector2 LocalPositionIn(const Rect& parentRect) const;
    Rect RectIn(const Rect& parentRect) const;
    Matrix2D LocalMatrixIn(const Rect& parentRect) const;
    // RectIn and LocalMatrixIn at once, without the sine and cosine for an unrotated node.
    void PlaceIn(const Rect& parentRect, Rect& rect, Matrix2D& local) const;

    // Screen point to a point in this rectangle's local space (no camera: screen = world).
    static bool ScreenPointToLocalPointInRectangle(const RectTransform& rt, Vector2 screenPoint, Vector2& local);
    static bool RectangleContainsScreenPoint(const RectTransform& rt, Vector2 screenPoint);

private:
    template <typename T>
    void Set(T& field, const T& value) {
        if (field == value) return;
        field = value;
        Changed();
    }
    void Changed();
    Rect ParentRect() const;

    GameObject* owner_;
    Vector2 anchorMin_{0.5f, 0.5f}, anchorMax_{0.5f, 0.5f}, pivot_{0.5f, 0.5f};
    Vector2 anchoredPosition_{0, 0}, sizeDelta_{100, 100};
    float z_ = 0;
    Vector3 localScale_{1, 1, 1};
    float rotationZ_ = 0;
};

// Inline: the draw walk places every node of the screen with it, every frame.
inline void RectTransform::PlaceIn(const Rect& pr, Rect& rect, Matrix2D& local) const {
    const Vector2 span{anchorMax_.x - anchorMin_.x, anchorMax_.y - anchorMin_.y};
    const Vector2 size{pr.width * span.x + sizeDelta_.x, pr.height * span.y + sizeDelta_.y};
    rect = {-pivot_.x * size.x, -pivot_.y * size.y, size.x, size.y};
    const Vector2 p{pr.x + pr.width * (anchorMin_.x + span.x * pivot_.x) + anchoredPosition_.x,
                    pr.y + pr.height * (anchorMin_.y + span.y * pivot_.y) + anchoredPosition_.y};
    if (rotationZ_ != 0) local = Matrix2D::TRS(p, rotationZ_, {localScale_.x, localScale_.y});
    else local = {localScale_.x, 0, 0, localScale_.y, p.x, p.y};
}

}  // namespace mirel
