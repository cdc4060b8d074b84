#pragma once

#include <cstdint>

#include "Host/System/Record.h"
#include "QuorPlatform/HostTypes.h"

namespace QuorPlatform {

/// What the game tells a channel about the player's role.
struct CommonSDKSubmitData {
    std::int32_t Type = 0;  ///< On U8: 1 select server, 2 create role, 3 enter game, 4 level up, 5 exit game.
    Text ServerId;
    Text ServerName;
    Text UserId;  ///< The role's id, not the account's.
    Text PlayerName;
    std::int32_t PlayerLevel = 0;
    Text Gender;
    Text VIPLevel;
    Text Gold;
    Text BattlePower;
    std::int64_t PlayerCreateTimestampInMilli = 0;
    std::int64_t UpLevelUpTimestampInMilli = 0;
    QUOR_RECORD(CommonSDKSubmitData, (), Type, ServerId, ServerName, UserId, PlayerName, PlayerLevel, Gender, VIPLevel,
                Gold, BattlePower, PlayerCreateTimestampInMilli, UpLevelUpTimestampInMilli)
};

/// The zone that the player has entered.
struct NotifyZoneInfo {
    Text server_id;
    Text server_name;
    Text role_id;
    Text role_name;
};

}  // namespace QuorPlatform
