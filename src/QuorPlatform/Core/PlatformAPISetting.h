#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <utility>

#include "PushHttp/PushHelper.h"
#include "QuorPlatform/Core/ChannelType.h"
#include "QuorPlatform/HostTypes.h"

namespace QuorPlatform {

/// One platform server.
struct PlatformServerInfo {
    PlatformServerInfo(std::string url, Text version) : Url(std::move(url)), Version(std::move(version)) {}

    std::string Url;  ///< Without a trailing "/".
    Text Version;     ///< The protocol version that each request to it carries.

    std::string ToString() const { return Url + ' ' + Version.value_or(""); }
};

enum class ServerKind { Account, Login, ServiceCenter, AppsFlyerReport, ChinaReport, Pay };

/// What the game sets before its first platform request. A change counts for the requests that are sent after it.
class PlatformAPISetting {
public:
    static inline Text ClientId;
    static inline Text ClientSecret;  ///< Enters the signature only: it is never sent and never logged.
    static inline Text ZoneName;      ///< For the game's scripts.

    static inline std::optional<PlatformServerInfo> AccountServerInfo;
    static inline std::optional<PlatformServerInfo> LoginServerInfo;
    static inline std::optional<PlatformServerInfo> ServiceCenterServerIp;
    static inline std::optional<PlatformServerInfo> AppsFlyerReportServerIp;
    static inline std::optional<PlatformServerInfo> ChinaReportServerIp;
    static inline Text ServiceCenterServerH5Ip;             ///< A customer-service web page, for the game's scripts.
    static inline Text ServiceCenterServerH5HighServiceIp;  ///< The second such page.
    static inline std::optional<PlatformServerInfo> PayServerInfo;
    static inline Text PushServerUrl;

    /// The SDK manager keeps this up to date.
    static inline ChannelType Channel = ChannelType::Vexa;

    /// The return code of a request that got no readable answer.
    static constexpr std::int32_t NetworkIssueRetCode = -1;
    static constexpr std::int32_t SuccessRetCode = 0;

    // For the game to build its endpoints with. A request takes the version from its endpoint.
    static inline std::string AccountSvrVersion = "2.0.2";
    static inline std::string LoginSvrVersion = "2.0.2";
    static inline std::string ServiceCenterSvrVersion = "1.0.2";
    static inline std::string PaySvrVersion = "1.0.0";
    static inline std::string pushSvrVersion = "2.0.2";

    /// Read when a request is made. The connection's set-up counts against it.
    static inline float RequestTimeOutInSec = 10;

    /// Whether a request is sent again, without limit, until a readable answer comes.
    static inline bool SpinRequestMode = false;
    static inline float SpinRetryInterval = 1;  ///< Seconds of scaled time.

    static inline Text Salt{PushSDK::PushHelper::DefaultSalt};

    static std::string Platform() { return "Android"; }

    /// "3G/4G", "wifi" or "?".
    static std::string NetworkType();

    /// The endpoint of that kind. When it is not set, an `InvalidOperationError` names the setting.
    static const PlatformServerInfo& RequireServer(ServerKind kind);

    /// Raises the same error for the first that is missing of the four settings that every request needs.
    static void RequireBasics();
};

}  // namespace QuorPlatform
