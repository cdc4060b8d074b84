#pragma once

#include "Host/Engine/Maths.h"

// What a component implements to hear of the pointer. An event on a graphic goes to the enabled handlers of the
// nearest object, from the graphic's own upward, that has one for it.

namespace Host {

struct PointerEventData {
    Vector2 Position{0};  ///< Pixels from the bottom left corner of the screen.
    Vector2 Delta{0};     ///< How far the pointer moved to get there.
};

class IPointerDownHandler {
public:
    virtual ~IPointerDownHandler() = default;
    virtual void OnPointerDown(const PointerEventData& eventData) = 0;
};

/// The end of a press that began on the object, wherever the pointer is now.
class IPointerUpHandler {
public:
    virtual ~IPointerUpHandler() = default;
    virtual void OnPointerUp(const PointerEventData& eventData) = 0;
};

/// A press and a release on the object, unless a drag handler took a move between them.
class IPointerClickHandler {
public:
    virtual ~IPointerClickHandler() = default;
    virtual void OnPointerClick(const PointerEventData& eventData) = 0;
};

/// The pointer is no longer over a graphic in or under the object.
class IPointerExitHandler {
public:
    virtual ~IPointerExitHandler() = default;
    virtual void OnPointerExit(const PointerEventData& eventData) = 0;
};

/// Each move during a press that began on the object.
class IDragHandler {
public:
    virtual ~IDragHandler() = default;
    virtual void OnDrag(const PointerEventData& eventData) = 0;
};

/// A press on the collider of the component's own object, each move during it, and its end.
class IColliderPointerHandler {
public:
    virtual ~IColliderPointerHandler() = default;
    virtual void OnMouseDown(const PointerEventData& eventData) = 0;
    virtual void OnMouseDrag(const PointerEventData& eventData) = 0;
    virtual void OnMouseUp(const PointerEventData& eventData) = 0;
};

}  // namespace Host
