#pragma once

#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <variant>

#include "Host/Mobile/Service.h"
#include "Host/System/Callback.h"
#include "Host/System/Record.h"
#include "Host/System/Text.h"

namespace Host {

struct U8LoginResult {
    bool IsSuccess = false;
    bool IsSwitchAccount = false;
    std::string UserId;
    std::string Token;
};

struct U8PayRequest {
    std::string productId;
    std::string productName;
    std::string productDesc;
    std::int32_t price = 0;
    std::string serverId;
    std::string serverName;
    std::string roleId;
    std::string roleName;
    std::int32_t roleLevel = 0;
    std::string vip;
    std::string payNotifyUrl;
    std::string cpOrderId;
    std::string extension;
    std::int32_t buyNum = 0;
    std::int32_t coinNum = 0;
    QUOR_RECORD(U8PayRequest, (), productId, productName, productDesc, price, serverId, serverName, roleId, roleName,
                roleLevel, vip, payNotifyUrl, cpOrderId, extension, buyNum, coinNum)
};

struct U8GameData {
    std::int32_t dataType = 0;  ///< 1 select server, 2 create role, 3 enter game, 4 level up, 5 exit game.
    Text roleID;
    Text roleName;
    std::string roleLevel;
    std::int32_t serverID = 0;
    Text serverName;
    std::int32_t moneyNum = 0;
    std::string roleCreateTime;   ///< Seconds since 1970.
    std::string roleLevelUpTime;  ///< Seconds since 1970.
    QUOR_RECORD(U8GameData, (), dataType, roleID, roleName, roleLevel, serverID, serverName, moneyNum, roleCreateTime,
                roleLevelUpTime)
};

using U8Arguments = std::map<std::string, Text>;
using U8DynamicParams = std::map<std::string, std::variant<std::string, std::int32_t>>;

/// The engine-side interface of the U8 aggregation SDK.
class IU8Sdk : public Service<IU8Sdk> {
public:
    static constexpr std::string_view Name = "The U8 SDK";

    /// Hears of every login, failed login and switch of account, whether or not the game asked for it.
    Callback<void(const U8LoginResult&)> OnLoginResult;

    /// Hears that the SDK has logged the player out.
    Callback<void()> OnLogout;

    virtual void Init() = 0;

    /// The build's U8 channel number, or "" while the SDK does not know it.
    virtual std::string getCurrChannel() = 0;
    virtual std::optional<U8DynamicParams> getDynamicParams() = 0;
    virtual bool IsSupportLogout() = 0;

    // These two answer through `OnLoginResult`.
    virtual void Login() = 0;
    virtual void CallSpecialFunc(const std::string& name, const U8Arguments& args) = 0;

    virtual void Logout() = 0;

    /// The Android side answers with the engine message "OnPayCallback".
    virtual void Pay(const U8PayRequest& request) = 0;
    virtual void SubmitGameData(const U8GameData& data) = 0;
    virtual void PerformFeature(const std::string& feature) = 0;

    /// Gives whether the SDK handles the exit itself.
    virtual bool SDKExit() = 0;
};

}  // namespace Host
