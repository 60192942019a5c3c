/*
 * Turns pointer events and template data into the state of buttons, toggles and sliders.
 * Selectable keeps the pressed state and passes a matching tint to the target graphic; the derived
 * controls check IsInteractable before they act on a click or drag. Toggles and sliders store and
 * show a new value first and call their listeners afterwards, so a listener reads the new state.
 */
#include "engine/ui/Selectable.h"

#include "engine/assets/ComponentRegistry.h"
#include "engine/assets/TemplateReader.h"
#include "engine/core/GameObject.h"
#include "engine/ui/CanvasGroup.h"

#include <cmath>

namespace mirel {

MIREL_COMPONENT(Button);
MIREL_COMPONENT(Toggle);
MIREL_COMPONENT(ToggleGroup);
MIREL_COMPONENT(Slider);

void Selectable::Load(TemplateReader& r) {
    interactable_ = r.Bool("interactable", interactable_);
    if (r.Has("targetGraphic")) targetGraphic_ = r.Get<Graphic>("targetGraphic");
    std::string t = r.String("transition", "ColorTint");
    if (t == "None") transition_ = Transition::None;
    else if (t == "ColorTint") transition_ = Transition::ColorTint;
    else r.Fail("transition", "expected None or ColorTint");
    pressedColor_ = r.ColorValue("pressedColor", pressedColor_);
    disabled_ = r.ColorValue("disabledColor", disabled_);
}

void Selectable::Awake() {
    // A graphic named by the template wins; otherwise the one on this node is used.
    if (!targetGraphic_) targetGraphic_ = gameObject()->GetComponent<Graphic>();
    ApplyTint();
}

void Selectable::OnDisable() {
    // A control disabled while held would otherwise still look pressed when it is enabled again.
    pressed_ = hovered_ = false;
    ApplyTint();
}

void Selectable::setInteractable(bool on) {
    interactable_ = on;
    ApplyTint();
}

bool Selectable::IsInteractable() const {
    if (!interactable_) return false;
    for (GameObject* n = gameObject(); n; n = n->parent()) {
        if (auto* g = n->GetComponent<CanvasGroup>()) {
            if (!g->interactable()) return false;
            // Checked after the group's own flag: a group that ignores its parents can still
            // forbid input itself, but nothing above it counts.
            if (g->ignoreParentGroups()) break;
        }
    }
    return true;
}

void Selectable::ApplyTint() {
    Graphic* g = targetGraphic_.get();
    if (!g || transition_ != Transition::ColorTint) return;
    // Disabled wins over pressed.
    g->setTransitionTint(!interactable_ ? disabled_ : pressed_ ? pressedColor_ : normal_);
}

void Selectable::OnPointerDown(PointerEventData&) {
    if (!IsInteractable()) return;
    pressed_ = true;
    ApplyTint();
}

// Unlike the press, the release is not guarded, so a control that becomes non-interactable while
// held still lets go.
void Selectable::OnPointerUp(PointerEventData&) {
    pressed_ = false;
    ApplyTint();
}

void Selectable::OnPointerEnter(PointerEventData&) { hovered_ = true; }
void Selectable::OnPointerExit(PointerEventData&) { hovered_ = false; }

void Button::OnPointerClick(PointerEventData&) {
    if (!isActiveAndEnabled() || !IsInteractable()) return;
    onClick_.Invoke();
}

void Toggle::Load(TemplateReader& r) {
    Selectable::Load(r);
    isOn_ = r.Bool("isOn", isOn_);
    if (r.Has("graphic")) graphic_ = r.Get<Graphic>("graphic");
    if (r.Has("group")) group_ = r.Get<ToggleGroup>("group");
    Show();
}

void Toggle::Start() {
    if (group_) {
        // Registering comes first, so toggles that start later can switch this one off. If two
        // toggles of a group load as on, the one that starts last stays on.
        group_->Register(this);
        if (isOn_) group_->NotifyToggleOn(this);
    }
    Show();
}

void Toggle::Show() {
    if (Graphic* g = graphic_.get()) g->setEnabled(isOn_);
}

// Skips the group as well as the listeners, so the caller must keep the group's rule itself.
void Toggle::SetIsOnWithoutNotify(bool on) {
    isOn_ = on;
    Show();
}

void Toggle::setIsOn(bool on) {
    if (isOn_ == on) return;
    isOn_ = on;
    Show();
    // The group switches the others off before this toggle's listeners run. Those calls pass false
    // and so do not come back to the group, which ends the recursion.
    if (on && group_) group_->NotifyToggleOn(this);
    onValueChanged_.Invoke(on);
}

void Toggle::OnPointerClick(PointerEventData&) {
    if (!isActiveAndEnabled() || !IsInteractable()) return;
    // Without allowSwitchOff a click cannot turn off the lit toggle of a group; setIsOn(false)
    // from code still can.
    if (isOn_ && group_ && !group_->allowSwitchOff) return;
    setIsOn(!isOn_);
}

void ToggleGroup::Load(TemplateReader& r) { allowSwitchOff = r.Bool("allowSwitchOff", allowSwitchOff); }

void ToggleGroup::NotifyToggleOn(Toggle* on) {
    for (auto& t : toggles_)
        if (t && t.get() != on && t->isOn()) t->setIsOn(false);
}

void Slider::Load(TemplateReader& r) {
    Selectable::Load(r);
    minValue = r.Float("minValue", minValue);
    maxValue = r.Float("maxValue", maxValue);
    wholeNumbers = r.Bool("wholeNumbers", wholeNumbers);
    value_ = r.Float("value", value_);
    fillRect_ = r.Node("fillRect");
    handleRect_ = r.Node("handleRect");
    UpdateVisuals();
}

float Slider::normalizedValue() const {
    if (maxValue == minValue) return 0;
    // Also works for a reversed range: from 10 to 0, a value of 7.5 gives -2.5 / -10 = 0.25.
    return Clamp01((value_ - minValue) / (maxValue - minValue));
}

void Slider::SetValueWithoutNotify(float v) {
    // std::clamp needs its lower bound first, and minValue may be the larger of the two.
    v = std::clamp(v, std::min(minValue, maxValue), std::max(minValue, maxValue));
    if (wholeNumbers) v = std::round(v);
    value_ = v;
    UpdateVisuals();
}

void Slider::setValue(float v) {
    float before = value_;
    SetValueWithoutNotify(v);
    // Compared after clamping and rounding, so dragging on past the end of the track does not
    // notify again.
    if (value_ != before) onValueChanged_.Invoke(value_);
}

void Slider::UpdateVisuals() {
    float t = normalizedValue();
    if (GameObject* f = fillRect_.get()) {
        f->transform().setAnchorMin({0, 0});
        f->transform().setAnchorMax({t, 1});
    }
    if (GameObject* h = handleRect_.get()) {
        // Both x anchors are t, so the handle moves along the track without being stretched, while
        // the fill spans from 0 to t.
        h->transform().setAnchorMin({t, 0});
        h->transform().setAnchorMax({t, 1});
    }
}

void Slider::SetFromPointer(Vector2 screen) {
    Vector2 local;
    if (!RectTransform::ScreenPointToLocalPointInRectangle(*transform(), screen, local)) return;
    Rect r = transform()->rect();
    if (r.width <= 0) return;
    // A pointer beyond either end gives that end's value. With r.x = -50, a width of 200 and
    // local.x = 0, the fraction is 0.25, or 2.5 on a 0 to 10 slider.
    setValue(minValue + (maxValue - minValue) * Clamp01((local.x - r.x) / r.width));
}

void Slider::OnPointerDown(PointerEventData& e) {
    Selectable::OnPointerDown(e);
    if (IsInteractable()) SetFromPointer(e.position);
}

// There is no start to record, since OnDrag takes the value from the pointer's absolute position.
void Slider::OnBeginDrag(PointerEventData&) {}

void Slider::OnDrag(PointerEventData& e) {
    if (IsInteractable()) SetFromPointer(e.position);
}

}  // namespace mirel
