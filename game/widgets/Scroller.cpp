/*
 * Drives a looping strip through one unwrapped float position, moved by a jump, a tween or a
 * finger. Changes go through SetPosition, which stores the value and then tells onValueChanged.
 * target_ holds where the strip is heading, and scroll_ is the running tween, killed before a
 * jump, a drag or a new scroll so it stops writing position_. A drag ends in a tween to the
 * nearest whole cell, reported through onSnapped.
 */
#include "game/widgets/Scroller.h"

#include "engine/assets/ComponentRegistry.h"
#include "engine/assets/TemplateReader.h"
#include "engine/core/GameObject.h"
#include "engine/core/RectTransform.h"
#include "engine/tween/Tweens.h"

#include <cmath>

namespace mirel {

MIREL_COMPONENT(Scroller);

void Scroller::Load(TemplateReader& r) {
    draggable = r.Bool("draggable", draggable);
    vertical = r.Bool("vertical", vertical);
    cellSpan = r.Float("cellSpan", cellSpan);
    // Negated so that NaN fails too; OnDrag divides by cellSpan.
    if (!(cellSpan > 0)) r.Fail("cellSpan", "expected the canvas units of one cell, above 0");
    snapDuration = r.Float("snapDuration", snapDuration);
    if (!(snapDuration >= 0)) r.Fail("snapDuration", "expected seconds, 0 or more");
}

void Scroller::SetPosition(float position) {
    position_ = position;
    if (onValueChanged) onValueChanged(position_);
}

void Scroller::JumpTo(int index) {
    scroll_.Kill();
    target_ = static_cast<float>(index);
    SetPosition(target_);
}

void Scroller::ScrollTo(int index, float duration, Ease ease) {
    if (totalCount <= 0) return;
    // From where the running scroll was heading, so quick steps add up instead of cutting
    // corners.
    const float from = scroll_.IsActive() ? target_ : position_;
    const float count = static_cast<float>(totalCount);
    // fmod leaves a signed distance shorter than one loop, and the two tests below fold it into
    // -count/2 up to, but not including, count/2. With 5 cells, going from 4 to index 0 turns -4
    // into 1, so the target is 5.
    float delta = std::fmod(static_cast<float>(index) - from, count);
    if (delta >= count / 2) delta -= count;
    if (delta < -count / 2) delta += count;
    target_ = std::round(from + delta);
    scroll_.Kill();
    scroll_ = Tweens::To([this] { return position_; }, [this](float p) { SetPosition(p); }, target_, duration)
                  .SetEase(ease)
                  .SetTarget(this);
}

// Later cells lie to the right or below: dragging left or up brings them to the middle.
float Scroller::AlongDrag(Vector2 screenPoint) const {
    Vector2 local;
    RectTransform::ScreenPointToLocalPointInRectangle(gameObject()->transform(), screenPoint, local);
    return vertical ? local.y : -local.x;
}

void Scroller::OnBeginDrag(PointerEventData& e) {
    if (!draggable || totalCount <= 0) return;
    scroll_.Kill();
    dragging_ = true;
    dragStartPosition_ = position_;
    // From where the finger went down, so the strip stays under it past the drag threshold.
    dragStartAlong_ = AlongDrag(e.pressPosition);
}

void Scroller::OnDrag(PointerEventData& e) {
    if (!dragging_) return;
    // Measured from the start of the drag, so rounding errors don't add up from event to event.
    target_ = dragStartPosition_ + (AlongDrag(e.position) - dragStartAlong_) / cellSpan;
    SetPosition(target_);
}

void Scroller::OnEndDrag(PointerEventData&) {
    if (!dragging_) return;
    dragging_ = false;
    target_ = std::round(position_);
    const int count = totalCount;
    auto snapped = [this, count] {
        // C++ remainders keep the sign: resting at -1 with 5 cells gives -1, then 4, and cell 4 is
        // reported.
        const int cell = ((static_cast<int>(target_) % count) + count) % count;
        if (onSnapped) onSnapped(cell);
    };
    scroll_ = Tweens::To([this] { return position_; }, [this](float p) { SetPosition(p); }, target_, snapDuration)
                  .SetEase(Ease::OutQuad)
                  .SetTarget(this)
                  .OnComplete(snapped);
}

}  // namespace mirel
