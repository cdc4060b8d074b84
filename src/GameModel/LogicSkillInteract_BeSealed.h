#pragma once

#include <cstdint>
#include <memory>

#include "GameModel/LogicLiveObject.h"

namespace GameModel {

struct SkillSealedInfo {
    std::weak_ptr<const LogicLiveObject> attacker;
    Fix64 sealDuration;

    /// The effect with which the unit appears again, and how far along x from the attacker it does.
    std::int32_t appearFxId = 0;
    Fix64 appearOffsetX;
};

/// Takes a unit out of the fight for a time, then drops it beside the one that sealed it.
class LogicSkillInteract_BeSealed {
public:
    explicit LogicSkillInteract_BeSealed(LogicSkillInteractCtrl& controller) : _controller(controller) {}

    /// On a unit that is sealed already, the time that has passed counts toward the new duration.
    void Start(SkillSealedInfo sealedInfo);

    /// One logic step.
    void Update(Fix64 deltaTime);

    /// Does nothing unless the seal holds. When the attacker is gone, the unit appears where it stands.
    void BreakSeal();
    void Stop() { BreakSeal(); }

private:
    void Sealed();

    LogicSkillInteractCtrl& _controller;
    SkillSealedInfo _sealedInfo;
    bool _isStart = false;
    Fix64 _tick;
};

}  // namespace GameModel
