#pragma once

#include <utility>

#include "QuorCommon/Helpers/NullableAction.h"

namespace QuorCommon {

/// Throttles an action by the time steps of its owner.
class IntervalTrigger {
public:
    IntervalTrigger(Action<> triggerAction, float interval)
        : _triggerAction(std::move(triggerAction)), _interval(interval) {}

    /// Runs the action once more than the interval has passed. The excess is dropped.
    void Update(float deltaTime) {
        _checkCd += deltaTime;
        if (_checkCd > _interval) {
            _checkCd = 0;  // First, since the action may destroy the trigger.
            _triggerAction.CallIfSet();
        }
    }

private:
    Action<> _triggerAction;
    float _interval;
    float _checkCd = 0;
};

}  // namespace QuorCommon
