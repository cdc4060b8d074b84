#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "Host/Engine/Component.h"
#include "Host/System/Callback.h"
#include "QuorCommon/Build/BuildConfig.h"
#include "QuorPlatform/SDK/ISDKChannel.h"

namespace QuorPlatform {

/// The one door between the game and the build's store channel. The game uses the static side; the component, which
/// `Init` makes, drives the channel each frame and hands it the Android side's engine messages.
///
/// No wait has a time-out, since the player may take any time. An operation whose wait a newer one of the same kind
/// replaces ends with a `Host::CancelledError`, unless the channel has ended it as failed first. A failure of the
/// channel is the failure of the task.
class SDKManager final : public Host::Component {
public:
    static constexpr char SceneObjectName[] = "SDKManager";
    static constexpr int SignInWithAppleiOSVersion = 13;

    /// A `U8Channel` until the game replaces it, which it may do at any time.
    static std::shared_ptr<ISDKChannel> SDKChannel;

    static inline std::int32_t SourceId = 0;  ///< Set by `PreCall`.
    static inline Text AreaId;                ///< Set by a successful `Init`.
    static inline bool isSupportSignInWithApple = false;
    static inline bool isSdkSwitchAccounts = false;  ///< Set by `SdkSwitchAccounts`; only the game clears it.
    static inline bool isWaitLogin = false;          ///< While the newest `Login` waits for the channel.

    // These three belong to the game's scripts. `Login` clears the flag.
    static inline bool isWait = false;
    static inline Host::Callback<void(bool)> WaitAction;
    static inline Host::Callback<void()> MessageAction;

    /// The signed-in account, or null.
    static std::shared_ptr<QuorPlatform::AccountInfo> AccountInfo();
    static void SetAccountInfo(std::shared_ptr<QuorPlatform::AccountInfo> account);
    static void ClearAccountInfo();

    /// What the account held when it was set, whatever has changed in it since. Empty once it is cleared.
    static Text RawUserId();
    static Text RawToken();

    static Ref<QuorCommon::BuildConfig> BuildConfig();

    /// The launcher's first call, before the version flow. It needs the build settings record.
    static void PreCall();

    /// Makes the receiver of the engine messages and starts the channel. After a success there is nothing left to do,
    /// a call during the wait shares its outcome, and a call after a failure asks the channel again.
    static Task<ChannelResult> Init();

    /// Asks the channel until there is an account; a `PlayfabChannel` only once. Its failures, cancellations included,
    /// end the task. Once a newer login has begun in the game, through the manager or a channel, this one ends at its
    /// next step with a `Host::CancelledError`, and asks no more.
    static Task<> Login(bool isSwitch = false);

    /// Asks the channel until it agrees, and clears the account. Without an account it does nothing, except on PlayFab.
    static Task<> Logout();

    // Without an account these give false.
    static Task<bool> Pay(std::int32_t rmb, std::string order, std::string productName);
    static Task<bool> Pay(std::vector<std::string> paramList);

    static Task<bool> ShareImage(std::vector<std::string> paramList);

    /// Gives up waiting for a login and a payment, by answering both with "-1". What waits for another message goes on
    /// waiting: a Google sign-in, every wait on Bilibili, and a payment on 9game.
    static void OnFinishCallBack();

    static void SubmitSDKData(const std::optional<CommonSDKSubmitData>& data);
    static void NotifyZoneInfo(const QuorPlatform::NotifyZoneInfo& data);
    static void CreateRole(const std::optional<CommonSDKSubmitData>& data);
    static void BindDevice(const std::string& userId, std::int32_t serverIndex);
    static void SetServerID(const std::string& serverId);

    /// For a channel whose SDK has switched accounts by itself.
    static void SdkSwitchAccounts(std::shared_ptr<QuorPlatform::AccountInfo> account);

    // The version flow's two hooks. Each says first whether the channel takes the matter over.
    static std::pair<bool, Text> GetOverridePkgUrl();
    static bool CustomForceUpdate();

    /// The Google advertising id. Whatever stands in the way gives "".
    static std::string GetAdvertisingID(bool isAnroid);

    // These ask the activity, whose failures reach the caller.
    static Text GetOAID();
    static Text GetVaid();
    static std::string GetAaid();
    static Text GetAndroidIMEI();
    static Text GetUserAgent();

    // No SDK of this build knows these identifiers, so they are "", and none tracks events.
    static Task<std::string> GetIdfa();
    static Task<std::string> GetGoogleAdId();
    static Task<std::string> GetAndroidId();
    static std::string GetAppsflyerId();
    static void AdjustTrackEvent(const std::string& eventToken, const std::map<std::string, std::string>& dictionary);

    SDKManager();

private:
    void Update() override;
};

}  // namespace QuorPlatform
