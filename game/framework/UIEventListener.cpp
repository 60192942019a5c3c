/*
 * Turns pointer and selection events on a control into calls of optional callbacks. Get finds or
 * attaches the listener, the caller sets the callbacks it wants, and the handlers pass on the
 * control's object. Down, up and drag have a second callback that receives the event data and runs
 * after the first.
 */
#include "game/framework/UIEventListener.h"

#include "engine/assets/ComponentRegistry.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/ui/Selectable.h"

namespace mirel {

MIREL_COMPONENT(UIEventListener);

// The control must not be null: its name is logged before anything else.
UIEventListener* UIEventListener::Get(GameObject* control) {
    Log::Info(control->name());
    if (auto* listener = control->GetComponent<UIEventListener>()) return listener;
    return control->AddComponent<UIEventListener>();
}

void UIEventListener::OnPointerClick(PointerEventData&) {
    if (onClick) onClick(gameObject());
}

void UIEventListener::OnPointerDown(PointerEventData& e) {
    if (onDown) onDown(gameObject());
    if (onPointerDown) onPointerDown(e);
}

void UIEventListener::OnPointerUp(PointerEventData& e) {
    if (onUp) onUp(gameObject());
    if (onPointerUp) onPointerUp(e);
}

void UIEventListener::OnPointerEnter(PointerEventData&) {
    if (onEnter) onEnter(gameObject());
}

void UIEventListener::OnPointerExit(PointerEventData&) {
    if (onExit) onExit(gameObject());
}

void UIEventListener::OnBeginDrag(PointerEventData&) {
    if (onBeginDrag) onBeginDrag(gameObject());
}

void UIEventListener::OnDrag(PointerEventData& e) {
    if (onDrag) onDrag(gameObject());
    if (onDraging) onDraging(e);
}

void UIEventListener::OnEndDrag(PointerEventData&) {
    if (onEndDrag) onEndDrag(gameObject());
}

void UIEventListener::OnSelect() {
    if (onSelect) onSelect(gameObject());
    ReportToggle();
}

void UIEventListener::OnUpdateSelected() {
    if (onUpdateSelect) onUpdateSelect(gameObject());
    ReportToggle();
}

// Runs on both selection events, whether or not the toggle changed, and passes null when the
// object has no Toggle.
void UIEventListener::ReportToggle() {
    if (onToggleChange) onToggleChange(gameObject()->GetComponent<Toggle>());
}

}  // namespace mirel
