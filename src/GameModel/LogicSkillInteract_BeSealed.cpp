/*
 * Hides a unit under a seal until time runs out or someone breaks it, then returns it to view.
 * `Start` stores the terms, `Update` counts the time, and both the timeout and `Stop` end in
 * `BreakSeal`.
 */
#include "GameModel/LogicSkillInteract_BeSealed.h"

#include <utility>

namespace GameModel {
namespace {

constexpr std::int32_t SealedState = 3;
constexpr std::int32_t AnimationEvent = 9;
constexpr std::int32_t EffectEvent = 15;

}  // namespace

void LogicSkillInteract_BeSealed::Start(SkillSealedInfo sealedInfo) {
    _sealedInfo = std::move(sealedInfo);
    _isStart = true;
    Sealed();
}

void LogicSkillInteract_BeSealed::Sealed() {
    LogicLiveObject& unit = _controller.LogicLiveObject();
    unit.AddSpecialState(SealedState, true);
    unit.SetVisible(false);
}

void LogicSkillInteract_BeSealed::Update(Fix64 deltaTime) {
    if (!_isStart) {
        return;
    }
    _tick += deltaTime;
    // Steps of 0.5 against a duration of 1.2 break the seal on the third, at 1.5; the excess is
    // dropped.
    if (_tick >= _sealedInfo.sealDuration) {
        BreakSeal();
    }
}

void LogicSkillInteract_BeSealed::BreakSeal() {
    // Clearing the flag before any call to the unit makes a nested or repeated break return here.
    if (!std::exchange(_isStart, false)) {
        return;
    }
    _tick = Fix64::Zero;

    // Whatever the unit does in answer may start this action anew, or end it.
    const SkillSealedInfo info = _sealedInfo;
    LogicLiveObject& unit = _controller.LogicLiveObject();
    if (const auto attacker = info.attacker.lock()) {
        LogicVector3 position = attacker->LogicPosition();
        position.x += info.appearOffsetX;
        unit.SetLogicPosition(position);
    }
    unit.RemoveSpecialState(SealedState, true);
    unit.RaiseEvent(EffectEvent, info.appearFxId);
    unit.SetVisible(true);
    unit.RaiseEvent(AnimationEvent, "down");
}

}  // namespace GameModel
