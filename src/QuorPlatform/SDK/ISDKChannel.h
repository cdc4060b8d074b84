#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "Host/Engine/Task.h"
#include "QuorPlatform/Core/AccountInfo.h"
#include "QuorPlatform/Core/ChannelType.h"
#include "QuorPlatform/SDK/ChannelLogin.h"
#include "QuorPlatform/SDK/RoleData.h"

namespace QuorPlatform {

/// How an init or a login went on the Android side, and the text that came with it.
struct ChannelResult {
    bool Success = false;
    std::string Message;

    friend bool operator==(const ChannelResult&, const ChannelResult&) = default;
};

/// A store or login channel, as `SDKManager` drives it. Adapters derive from `BaseChannel`.
///
/// An operation that gives a task reports every failure through that task.
class ISDKChannel {
public:
    virtual ~ISDKChannel() = default;

    virtual ChannelType Channel() const = 0;
    virtual bool IsGuestAccount() const = 0;

    virtual void PreCall() = 0;
    virtual Task<ChannelResult> Init() = 0;

    /// One try. Null when it gave no account.
    virtual Task<std::shared_ptr<AccountInfo>> Login() = 0;

    // A channel has one of the two forms or both. Each gives whether the player has paid.
    virtual Task<bool> Pay(std::int32_t RmbNum, std::string mark, std::string productName) = 0;
    virtual Task<bool> Pay(std::vector<std::string> paramList) = 0;

    virtual Task<bool> Logout() = 0;
    virtual Task<bool> ShareImage(std::vector<std::string> paramList) = 0;
    virtual void DoGuestBind() = 0;

    // Each frame runs one of these two: the first while the back key is held.
    virtual void DoQuite() = 0;
    virtual void Update() = 0;

    virtual void BindDevice(const std::string& userId, std::int32_t serverIndex) = 0;

    // The answers of the Android side.
    virtual void OnInitCallback(const std::string& ret) = 0;
    virtual void OnLoginCallback(const std::string& ret) = 0;
    virtual void OnLogoutCallback(const std::string& ret) = 0;
    virtual void OnPayCallback(const std::string& ret) = 0;
    virtual void OnShareCallback(const std::string& ret) = 0;

    virtual void SubmitSDKData(const std::optional<CommonSDKSubmitData>& data) = 0;
    virtual void NotifyZone(const NotifyZoneInfo& data) = 0;
    virtual void SetServerID(const std::string& serverId) = 0;
    virtual void CreateRole(const std::optional<CommonSDKSubmitData>& data) = 0;

    virtual std::string AreaId() const = 0;
};

}  // namespace QuorPlatform
