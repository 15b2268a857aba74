#pragma once

#include "engine/math/vector.hpp"
#include "engine/ref.hpp"
#include "engine/scene_object.hpp"

namespace engine {

// What a pointer handler learns about the pointer. Positions are screen pixels, origin at the
// bottom left.
struct PointerEventData {
    Vec2 position;
    Vec2 pressPosition;        // where the current press began
    Ref<SceneObject> hit;      // the object of the top-most raycast target under the pointer
    Ref<SceneObject> pressed;  // the object that took the current press, if any
    bool eligibleForClick = false;
    bool dragging = false;  // the current press has moved past the drag threshold
};

// Interfaces a component implements to receive pointer events. An event goes to the object under
// the pointer or, when it has no handler of that kind, to the nearest ancestor that has one;
// every active, enabled handler component on that object receives it.
//
// Enter and exit go to every object that the pointer enters or leaves along the hit object's
// ancestor chain. Down goes to the handler found from the hit object; up goes to the object that
// took the down; click follows up when the pointer is released over the same object that took the
// down (a press with no down handler is taken by the nearest click handler), unless the press
// became a drag on the way.
//
// A press that moves further than the drag threshold from where it began is a drag: it clicks
// nothing. Begin-drag, drag and end-drag go to the nearest object with a drag handler from the
// object the press began on (begin when the threshold is passed, drag on every later frame of
// the press, end on release or cancel).
class IPointerEnterHandler {
  public:
    virtual ~IPointerEnterHandler() = default;
    virtual void OnPointerEnter(PointerEventData& eventData) = 0;
};

class IPointerExitHandler {
  public:
    virtual ~IPointerExitHandler() = default;
    virtual void OnPointerExit(PointerEventData& eventData) = 0;
};

class IPointerDownHandler {
  public:
    virtual ~IPointerDownHandler() = default;
    virtual void OnPointerDown(PointerEventData& eventData) = 0;
};

class IPointerUpHandler {
  public:
    virtual ~IPointerUpHandler() = default;
    virtual void OnPointerUp(PointerEventData& eventData) = 0;
};

class IPointerClickHandler {
  public:
    virtual ~IPointerClickHandler() = default;
    virtual void OnPointerClick(PointerEventData& eventData) = 0;
};

class IDragHandler {
  public:
    virtual ~IDragHandler() = default;
    virtual void OnBeginDrag(PointerEventData&) {}
    virtual void OnDrag(PointerEventData&) {}
    virtual void OnEndDrag(PointerEventData&) {}
};

}  // namespace engine
