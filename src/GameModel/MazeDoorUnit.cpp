/*
 * Turns a maze door's race into its reward id through the game config.
 */
#include "GameModel/MazeDoorUnit.h"

#include "GameModel/LogicConfigManager.h"
#include "Host/System/Errors.h"

namespace GameModel {

std::int32_t MazeDoorUnit::OpenRewardId() const {
    const GameConfig& config = *Host::Require(LogicConfigManager::GameConfig, "LogicConfigManager.GameConfig");
    // Race 1 reads index 0; a race never set reads as 0, giving index -1 and the error.
    return Host::At(config.mistmazeitems, std::ptrdiff_t{MazeDoorRace()} - 1);
}

}  // namespace GameModel
