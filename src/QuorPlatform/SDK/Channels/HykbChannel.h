#pragma once

#include "QuorPlatform/SDK/Channels/VexaBridgeChannel.h"

namespace QuorPlatform {

/// The 4399 Kuaibao store. The player signs in there or with a platform account, and pays through Alipay or WeChat.
class HykbChannel : public VexaBridgeChannel {
public:
    /// The build's id at the store.
    std::string gameId;

    explicit HykbChannel(std::string buildGameId)
        : VexaBridgeChannel(UserLoginApproach::VexaAccount), gameId(std::move(buildGameId)) {}

    /// The SDK's login class. The bridge knows a class by its name.
    static std::string getLoginClass() { return sLoginJavaClass; }

    ChannelType Channel() const override;
    Task<ChannelResult> Init() override;
    Task<bool> Logout() override;
    Task<bool> ShareImage(std::vector<std::string> paramList) override;
    void OnLoginCallback(const std::string& ret) override;
    void OnLogoutCallback(const std::string& ret) override;

    /// The login with a platform account, which the game may also call by itself. Called by code that runs for a
    /// login, it continues that login; called by code that runs for none, it begins one. It needs both of the account
    /// form's hooks.
    Task<std::shared_ptr<AccountInfo>> DoVexaGuestLogin() {
        co_return co_await LogInWithPlatformAccount(ChannelLogin::Current());
    }

protected:
    Task<std::shared_ptr<AccountInfo>> RunLogin(ChannelLogin login) override;

private:
    Task<std::shared_ptr<AccountInfo>> LogInWithPlatformAccount(ChannelLogin login);

    static constexpr char sLoginJavaClass[] = "com.m3839.sdk.login.HykbLogin";
};

}  // namespace QuorPlatform
