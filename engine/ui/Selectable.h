/*
 * Provides listener lists and the controls that use them. Selectable receives pointer events
 * through the handler interfaces and keeps the shared state and tint; Button, Toggle and Slider
 * add a click, an on/off state and a ranged value, and report through a ListenerList. Toggles that
 * share a ToggleGroup switch each other off through it.
 */
#pragma once
#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/ui/EventInterfaces.h"
#include "engine/ui/Graphic.h"

#include <functional>
#include <vector>

namespace mirel {

// A list of listeners, called in the order they were added (a listener may add or clear).
template <typename... Args>
class ListenerList {
public:
    void AddListener(std::function<void(Args...)> f) { listeners_.push_back(std::move(f)); }
    void RemoveAllListeners() { listeners_.clear(); }
    size_t count() const { return listeners_.size(); }
    void Invoke(Args... args) {
        // Iterating over a copy keeps the loop valid when a listener changes the list. A listener
        // added during the call first runs on the next Invoke, and one cleared during it still
        // runs this time.
        auto copy = listeners_;
        for (auto& f : copy) f(args...);
    }

private:
    std::vector<std::function<void(Args...)>> listeners_;
};

// Base of the controls: interactable state and the colour transition of its target graphic.
class Selectable : public Component, public IPointerDownHandler, public IPointerUpHandler,
                   public IPointerEnterHandler, public IPointerExitHandler {
public:
    enum class Transition { None, ColorTint };

    // The control's own flag alone; input handling goes by IsInteractable.
    bool interactable() const { return interactable_; }
    void setInteractable(bool on);
    // Interactable and not inside a canvas group that forbids it.
    bool IsInteractable() const;
    Graphic* targetGraphic() const { return targetGraphic_.get(); }
    // This and setTransition only store the value; the tint follows at the next ApplyTint, such as
    // on a press or setInteractable.
    void setTargetGraphic(Graphic* g) { targetGraphic_ = g; }
    void setTransition(Transition t) { transition_ = t; }
    bool isPressed() const { return pressed_; }

    void OnPointerDown(PointerEventData& e) override;
    void OnPointerUp(PointerEventData& e) override;
    void OnPointerEnter(PointerEventData& e) override;
    void OnPointerExit(PointerEventData& e) override;
    void Load(TemplateReader& reader) override;

protected:
    void Awake() override;
    void OnDisable() override;
    // Has to be called after a change to interactable_ or pressed_, since nothing else carries
    // them to the graphic.
    void ApplyTint();
    Ref<Graphic> targetGraphic_;
    Transition transition_ = Transition::ColorTint;
    bool interactable_ = true;
    bool pressed_ = false, hovered_ = false;
    // A template can replace the pressed and disabled colours; normal_ is not read from it.
    Color normal_{1, 1, 1, 1}, pressedColor_{0.78f, 0.78f, 0.78f, 1}, disabled_{0.78f, 0.78f, 0.78f, 0.5f};
};

// Fires onClick only if the control is active, enabled and interactable at the moment of the
// click.
class Button : public Selectable, public IPointerClickHandler {
public:
    ListenerList<>& onClick() { return onClick_; }
    void OnPointerClick(PointerEventData& e) override;
    const char* TypeName() const override { return "Button"; }

private:
    ListenerList<> onClick_;
};

class ToggleGroup;

// An on/off control whose graphic is enabled only while it is on. It joins its group in Start, so
// before that the group cannot switch it off.
class Toggle : public Selectable, public IPointerClickHandler {
public:
    bool isOn() const { return isOn_; }
    // Does nothing when the state is already the wanted one; otherwise informs the group, if
    // turning on, and then the listeners.
    void setIsOn(bool on);
    void SetIsOnWithoutNotify(bool on);
    ListenerList<bool>& onValueChanged() { return onValueChanged_; }
    Graphic* graphic() const { return graphic_.get(); }
    void OnPointerClick(PointerEventData& e) override;
    void Load(TemplateReader& reader) override;
    const char* TypeName() const override { return "Toggle"; }

protected:
    void Start() override;

private:
    void Show();
    bool isOn_ = false;
    Ref<Graphic> graphic_;
    Ref<ToggleGroup> group_;
    ListenerList<bool> onValueChanged_;
};

// At most one toggle of the group is on.
class ToggleGroup : public Component {
public:
    // Switches off the other registered toggles with setIsOn, so their listeners are called too.
    void NotifyToggleOn(Toggle* toggle);
    // Does not look for duplicates; Toggle::Start is the caller.
    void Register(Toggle* t) { toggles_.push_back(t); }
    // Limits clicks only: when false, clicking the toggle that is on leaves it on.
    bool allowSwitchOff = false;
    void Load(TemplateReader& reader) override;
    const char* TypeName() const override { return "ToggleGroup"; }

private:
    std::vector<Ref<Toggle>> toggles_;
};

// Picks a value between two limits by pressing or dragging along the node's width. The fill and
// handle nodes are optional and are moved through their anchors.
class Slider : public Selectable, public IDragHandler, public IBeginDragHandler {
public:
    float value() const { return value_; }
    void setValue(float v);
    void SetValueWithoutNotify(float v);
    // Plain fields: changing them does not clamp value_ again until the next set.
    float minValue = 0, maxValue = 1;
    bool wholeNumbers = false;
    float normalizedValue() const;
    ListenerList<float>& onValueChanged() { return onValueChanged_; }

    void OnPointerDown(PointerEventData& e) override;
    void OnBeginDrag(PointerEventData& e) override;
    void OnDrag(PointerEventData& e) override;
    void Load(TemplateReader& reader) override;
    const char* TypeName() const override { return "Slider"; }

protected:
    // Refreshing each frame lets the fill and handle follow changes to minValue and maxValue,
    // which have no setter.
    void LateUpdate() override { UpdateVisuals(); }

private:
    void SetFromPointer(Vector2 screen);
    void UpdateVisuals();
    float value_ = 0;
    Ref<GameObject> fillRect_, handleRect_;
    ListenerList<float> onValueChanged_;
};

}  // namespace mirel
