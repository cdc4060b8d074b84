/*
 * Turns pointer events into long-press and double-click events, timed by the game clock. Update
 * detects the long press, and its flag stays set until the next press, so the double-click trigger
 * can ignore the click that follows.
 */
#include "QuorCommon/UI/PointerTriggers.h"

#include "Host/Engine/SceneObject.h"
#include "Host/Engine/Time.h"

namespace QuorCommon {
namespace {

float GameTime() {
    return static_cast<float>(Host::Time::Now());
}

}  // namespace

void LongPressEventTrigger::OnPointerDown(const Host::PointerEventData&) {
    timePressStarted = GameTime();
    isPointerDown = true;
    longPressTriggered = false;
}

void LongPressEventTrigger::OnPointerClick(const Host::PointerEventData&) {
    if (BothClick) {
        onLongPress.Invoke();
    }
}

void LongPressEventTrigger::Update() {
    if (isPointerDown && !longPressTriggered && GameTime() - timePressStarted > duration) {
        longPressTriggered = true;
        onLongPress.Invoke();
    }
}

void DoubleClickEventTrigger::OnPointerClick(const Host::PointerEventData&) {
    const auto longPress = Owner()->GetComponent<LongPressEventTrigger>();
    if (longPress && longPress->longPressTriggered) {
        return;
    }
    if (GameTime() - lastClickTime < durationThreshold) {
        onDoubleClick.Invoke();
        doubleClickTriggered = true;
    } else {
        // Only this branch moves the start time: with a threshold of 0.1, clicks at 1.00, 1.06 and
        // 1.12 count as first, double, first.
        lastClickTime = GameTime();
    }
}

}  // namespace QuorCommon
