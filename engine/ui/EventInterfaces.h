#pragma once
#include "engine/core/Math.h"

namespace mirel {

class GameObject;

struct PointerEventData {
    Vector2 position;       // screen pixels, y up
    Vector2 delta;          // since the last event
    Vector2 pressPosition;
    GameObject* pointerPress = nullptr;    // what received the down
    GameObject* pointerCurrentRaycast = nullptr;
    bool dragging = false;
    bool eligibleForClick = false;
    bool used = false;
};

// A component receives a pointer event by implementing the matching handler.
struct IPointerDownHandler { virtual ~IPointerDownHandler() = default; virtual void OnPointerDown(PointerEventData& e) = 0; };
struct IPointerUpHandler { virtual ~IPointerUpHandler() = default; virtual void OnPointerUp(PointerEventData& e) = 0; };
struct IPointerClickHandler { virtual ~IPointerClickHandler() = default; virtual void OnPointerClick(PointerEventData& e) = 0; };
struct IPointerEnterHandler { virtual ~IPointerEnterHandler() = default; virtual void OnPointerEnter(PointerEventData& e) = 0; };
struct IPointerExitHandler { virtual ~IPointerExitHandler() = default; virtual void OnPointerExit(PointerEventData& e) = 0; };
struct IBeginDragHandler { virtual ~IBeginDragHandler() = default; virtual void OnBeginDrag(PointerEventData& e) = 0; };
struct IDragHandler { virtual ~IDragHandler() = default; virtual void OnDrag(PointerEventData& e) = 0; };
struct IEndDragHandler { virtual ~IEndDragHandler() = default; virtual void OnEndDrag(PointerEventData& e) = 0; };

// A control on top that hands a tap on to one underneath (an overlay's tap filter): a finger on
// `target` there does reach it.
struct ITapForwarder { virtual ~ITapForwarder() = default; virtual bool ForwardsTapTo(const GameObject& target) const = 0; };

}  // namespace mirel
