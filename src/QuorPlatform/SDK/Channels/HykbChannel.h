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

    /// The login with a platform account, as a login of its own. It needs both of the account form's hooks.
    Task<std::shared_ptr<AccountInfo>> DoVexaGuestLogin() {
        return ChannelLogin::Continue([this](ChannelLogin login) { return LogInWithPlatformAccount(login); });
    }

protected:
    Task<std::shared_ptr<AccountInfo>> RunLogin(ChannelLogin login) override;

private:
    Task<std::shared_ptr<AccountInfo>> LogInWithPlatformAccount(ChannelLogin login);

    static constexpr char sLoginJavaClass[] = "com.m3839.sdk.login.HykbLogin";
};

}  // namespace QuorPlatform
