#pragma once
#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/ui/EventInterfaces.h"
#include "engine/ui/Selectable.h"

namespace mirel {

// A viewport over a larger content: drag to scroll, with inertia and an elastic edge.
class ScrollRect : public Component, public IBeginDragHandler, public IDragHandler, public IEndDragHandler {
public:
    enum class MovementType { Unrestricted, Elastic, Clamped };

    GameObject* content() const { return content_.get(); }
    void setContent(GameObject* c) { content_ = c; }
    GameObject* viewport() const { return viewport_.get(); }
    void setViewport(GameObject* v) { viewport_ = v; }
    bool horizontal = false, vertical = true;
    MovementType movementType = MovementType::Elastic;
    float elasticity = 0.1f;
    bool inertia = true;
    float decelerationRate = 0.135f;
    Vector2 velocity() const { return velocity_; }
    void StopMovement() { velocity_ = {0, 0}; }
    bool dragging() const { return dragging_; }

    // 0..1 per axis: x 0 = left, y 0 = bottom (1 = top).
    Vector2 normalizedPosition();
    void setNormalizedPosition(Vector2 p);
    float horizontalNormalizedPosition() { return normalizedPosition().x; }
    float verticalNormalizedPosition() { return normalizedPosition().y; }
    void setHorizontalNormalizedPosition(float x);
    void setVerticalNormalizedPosition(float y);
    ListenerList<Vector2>& onValueChanged() { return onValueChanged_; }

    void OnBeginDrag(PointerEventData& e) override;
    void OnDrag(PointerEventData& e) override;
    void OnEndDrag(PointerEventData& e) override;
    void Load(TemplateReader& reader) override;
    const char* TypeName() const override { return "ScrollRect"; }

protected:
    void LateUpdate() override;

private:
    // Content bounds and viewport bounds in the viewport's local space.
    void Bounds(Rect& view, Rect& content);
    Vector2 Offset(Vector2 delta);  // how far the content is outside the allowed range after delta
    void SetContentPosition(Vector2 anchored);
    Ref<GameObject> content_, viewport_;
    Vector2 velocity_{0, 0};
    Vector2 pointerStartLocal_, contentStart_, prevPosition_;
    bool dragging_ = false;
    ListenerList<Vector2> onValueChanged_;
};

}  // namespace mirel
