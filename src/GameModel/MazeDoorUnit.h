#pragma once

#include <cstdint>

#include "GameModel/MistUnit.h"

namespace GameModel {

/// A door of the maze. Once it is open, it shows neither its HUD nor its dynamic button.
class MazeDoorUnit : public MistUnit {
public:
    using MistUnit::MistUnit;

    std::int32_t MazeDoorRace() const { return GetPropertyValueInt(MistUnitPropertyType::MuptMazeDoorRace); }
    bool MazeDoorOpenState() const { return GetPropertyValueBool(MistUnitPropertyType::MuptMazeDoorOpenState); }

    /// A race that the game's config has no reward for raises a `RangeError`.
    std::int32_t OpenRewardId() const;

    bool CanLocalPlayerSeeHud() const override { return MistUnit::CanLocalPlayerSeeHud() && !MazeDoorOpenState(); }
    bool IsShowDynamicBtn() const override { return MistUnit::IsShowDynamicBtn() && !MazeDoorOpenState(); }
};

}  // namespace GameModel
