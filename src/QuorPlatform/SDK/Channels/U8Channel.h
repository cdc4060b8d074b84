#pragma once

#include "Host/Mobile/U8Sdk.h"
#include "QuorPlatform/SDK/Channels/VexaBridgeChannel.h"

namespace QuorPlatform {

/// The live channel, over the U8 aggregation SDK. The player signs in at the store, or with a platform account that
/// the SDK then takes as a phone login.
class U8Channel : public VexaBridgeChannel {
public:
    /// The key of the dynamic parameter that holds the package's download address.
    static constexpr char PKGURL[] = "PKGURL";

    // The game's hooks. These and `ShowVexaLoginTip` may be left unset.
    Host::Callback<void()> OnDoQuitAction;  ///< The back key, when the SDK has no exit dialog.
    Host::Callback<void()> OnLoginOutAction;
    Host::Callback<void()> OnSwitchAccountAction;

    U8Channel() : VexaBridgeChannel(UserLoginApproach::U8) {}

    ChannelType Channel() const override;

    /// Starts the SDK, so it comes before everything else.
    void PreCall() override;
    Task<ChannelResult> Init() override;
    Task<bool> Logout() override;
    void DoQuite() override;
    void OnLogoutCallback(const std::string& ret) override;
    void SubmitSDKData(const std::optional<CommonSDKSubmitData>& data) override;
    void CreateRole(const std::optional<CommonSDKSubmitData>& data) override;

    /// The login with a platform account, which the game may also call by itself. Called by code that runs for a
    /// login, it continues that login; called by code that runs for none, it begins one.
    Task<std::shared_ptr<AccountInfo>> DoVexaGuestLogin() {
        co_return co_await LogInWithPlatformAccount(ChannelLogin::Current());
    }

    /// Installs the account that the SDK has switched to, and tells the game.
    void SdkSwitchAccount(const Host::U8LoginResult& result);

    /// The build's U8 channel number, or 0 while the SDK does not give one.
    std::int32_t U8CurChannel();
    bool IsSupportLogout() const;

    // Each asks the SDK anew. A parameter that is missing or of the other type gives "" or 0.
    std::string getDynamicStringParams(const std::string& key);
    std::int32_t getDynamicIntParams(const std::string& key);

protected:
    Task<std::shared_ptr<AccountInfo>> RunLogin(ChannelLogin login) override;

    /// What `Pay` does with a list, which is the first 13 fields of a `Host::U8PayRequest`.
    Task<bool> PayAtStore(std::vector<std::string> paramList) override;

private:
    Task<std::shared_ptr<AccountInfo>> LogInWithPlatformAccount(ChannelLogin login);
    void OnLoginResult(const Host::U8LoginResult& result);
    std::shared_ptr<AccountInfo> AccountOf(const ChannelResult& login) const;

    template <class T>
    T ReadDynamicParam(std::string key);

    bool isLoginSuc = false;
    std::optional<Host::U8LoginResult> _sdkLogin;  ///< The last success.
    std::int32_t u8curchannel = 0;
    std::optional<Host::U8DynamicParams> dp;
};

}  // namespace QuorPlatform
