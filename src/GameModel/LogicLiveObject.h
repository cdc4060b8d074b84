#pragma once

#include <cstdint>
#include <string>
#include <variant>

#include "ExcelModelBase/Fix64.h"

namespace GameModel {

using ExcelModelBase::Fix64;

struct LogicVector3 {
    Fix64 x, y, z;

    friend bool operator==(const LogicVector3&, const LogicVector3&) = default;
};

/// A fighting unit, as far as its skill interactions act on it. The game's own unit class fills this in.
class LogicLiveObject {
public:
    using EventArgument = std::variant<std::int32_t, std::string>;

    virtual ~LogicLiveObject() = default;

    virtual LogicVector3 LogicPosition() const = 0;
    virtual void SetLogicPosition(LogicVector3 position) = 0;
    virtual void SetVisible(bool isVisible) = 0;

    /// The numbers of states and events, and the meaning of the flag, are the game's.
    virtual void AddSpecialState(std::int32_t state, bool flag) = 0;
    virtual void RemoveSpecialState(std::int32_t state, bool flag) = 0;
    virtual void RaiseEvent(std::int32_t unitEvent, const EventArgument& argument) = 0;
};

/// Gives a unit's interaction actions the unit that they control. The unit outlives it, and it outlives the actions.
class LogicSkillInteractCtrl {
public:
    explicit LogicSkillInteractCtrl(GameModel::LogicLiveObject& unit) : _unit(unit) {}

    GameModel::LogicLiveObject& LogicLiveObject() const { return _unit; }

private:
    GameModel::LogicLiveObject& _unit;
};

}  // namespace GameModel
