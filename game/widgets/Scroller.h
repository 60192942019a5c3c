#pragma once
#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/tween/Ease.h"
#include "engine/tween/Tween.h"
#include "engine/ui/EventInterfaces.h"

#include <functional>

namespace mirel {

// Moves a looping strip. The position counts cells: cell i is in the middle at position i, and
// positions are not wrapped, so a strip that keeps stepping one way keeps moving that way.
// A draggable strip follows the finger (cellSpan canvas units a cell, the strip's later cells
// coming from the right or from below) and, let go, snaps to the nearest cell. In a template:
//   { "type": "Scroller", "draggable": true, "vertical": true, "cellSpan": 120, "snapDuration": 0.2 }
class Scroller : public Component, public IBeginDragHandler, public IDragHandler, public IEndDragHandler {
public:
    int totalCount = 0;  // cells in the loop
    bool draggable = false;
    bool vertical = false;
    float cellSpan = 100;
    float snapDuration = 0.2f;
    std::function<void(float)> onValueChanged;
    // A drag has come to rest on this cell (0 to totalCount - 1).
    std::function<void(int)> onSnapped;

    float position() const { return position_; }
    // Where the running scroll ends (the position itself when none runs).
    float target() const { return target_; }
    bool dragging() const { return dragging_; }
    void JumpTo(int index);
    // The nearest way round to the cell; a half-loop goes backwards.
    void ScrollTo(int index, float duration, Ease ease);

    void OnBeginDrag(PointerEventData& e) override;
    void OnDrag(PointerEventData& e) override;
    void OnEndDrag(PointerEventData& e) override;
    void Load(TemplateReader& reader) override;
    const char* TypeName() const override { return "Scroller"; }

private:
    void SetPosition(float position);
    float AlongDrag(Vector2 screenPoint) const;
    float position_ = 0, target_ = 0;
    bool dragging_ = false;
    float dragStartPosition_ = 0, dragStartAlong_ = 0;
    Tween scroll_;
};

}  // namespace mirel
