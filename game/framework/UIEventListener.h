#pragma once
#include "engine/core/Component.h"
#include "engine/ui/EventInterfaces.h"

#include <functional>

namespace mirel {

class GameObject;
class Toggle;

// Forwards a control's pointer events to plain callbacks; a callback not set is skipped.
class UIEventListener : public Component,
                        public IPointerClickHandler,
                        public IPointerDownHandler,
                        public IPointerUpHandler,
                        public IPointerEnterHandler,
                        public IPointerExitHandler,
                        public IBeginDragHandler,
                        public IDragHandler,
                        public IEndDragHandler {
public:
    using VoidDelegate = std::function<void(GameObject*)>;
    using ToggleDelegate = std::function<void(Toggle*)>;
    using EventDelegate = std::function<void(PointerEventData&)>;

    // The listener of the control's object, attached on first use.
    static UIEventListener* Get(GameObject* control);

    VoidDelegate onClick, onDown, onUp, onEnter, onExit, onSelect, onUpdateSelect;
    VoidDelegate onBeginDrag, onDrag, onEndDrag;
    EventDelegate onPointerDown, onPointerUp, onDraging;
    ToggleDelegate onToggleChange;

    void OnPointerClick(PointerEventData& e) override;
    void OnPointerDown(PointerEventData& e) override;
    void OnPointerUp(PointerEventData& e) override;
    void OnPointerEnter(PointerEventData& e) override;
    void OnPointerExit(PointerEventData& e) override;
    void OnBeginDrag(PointerEventData& e) override;
    void OnDrag(PointerEventData& e) override;
    void OnEndDrag(PointerEventData& e) override;
    // Selection comes from keyboard or pad navigation, which the UI has none of yet; whoever
    // selects a control calls these.
    void OnSelect();
    void OnUpdateSelected();

    const char* TypeName() const override { return "UIEventListener"; }

private:
    void ReportToggle();
};

}  // namespace mirel
