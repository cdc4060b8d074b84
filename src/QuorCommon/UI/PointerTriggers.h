#pragma once

#include "Host/Engine/Component.h"
#include "Host/Engine/Input/PointerHandlers.h"
#include "QuorCommon/Helpers/NullableAction.h"

namespace QuorCommon {

/// Raises its event once when the pointer has stayed down on the object for longer than `duration` of game time.
class LongPressEventTrigger : public Host::Component,
                              public Host::IPointerDownHandler,
                              public Host::IPointerUpHandler,
                              public Host::IPointerExitHandler,
                              public Host::IPointerClickHandler {
public:
    float duration = 0.2f;
    NullableAction<> onLongPress;
    bool isPointerDown = false;
    bool longPressTriggered = false;
    float timePressStarted = 0;

    /// Raises the event for each click as well, also for the one that ends a long press.
    bool BothClick = false;
    QUOR_SETTINGS(Host::Component, duration, BothClick)

    void OnPointerDown(const Host::PointerEventData& eventData) override;
    void OnPointerUp(const Host::PointerEventData&) override { isPointerDown = false; }
    void OnPointerExit(const Host::PointerEventData&) override { isPointerDown = false; }
    void OnPointerClick(const Host::PointerEventData& eventData) override;

protected:
    void Update() override;

    /// A release does not reach a hidden object, so the press ends here.
    void OnDisable() override { isPointerDown = false; }
};

/// Raises its event for each click that comes sooner than `durationThreshold` of game time after a first one.
/// The click that ends a long press on the same object does not count.
class DoubleClickEventTrigger : public Host::Component,
                                public Host::IPointerDownHandler,
                                public Host::IPointerClickHandler {
public:
    float durationThreshold = 0.1f;
    NullableAction<> onDoubleClick;
    bool doubleClickTriggered = false;
    float lastClickTime = 0;
    QUOR_SETTINGS(Host::Component, durationThreshold)

    void OnPointerDown(const Host::PointerEventData&) override { doubleClickTriggered = false; }
    void OnPointerClick(const Host::PointerEventData& eventData) override;
};

}  // namespace QuorCommon
