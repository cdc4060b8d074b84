#pragma once

#include "QuorPlatform/SDK/Channels/ActivityChannel.h"

namespace QuorPlatform {

/// The YSDK store, where the player signs in with QQ or WeChat.
class YsChannel : public ActivityChannel {
public:
    // Of the last successful login. The platform's YSDK order request needs them.
    std::string getAccessToken;
    std::string open_id;
    std::string getPayToken;
    std::string pf;
    std::string pf_key;

    /// The game's hook for when the SDK sends the player back to the login, for anti-addiction reasons.
    Host::Callback<void()> AntiAddicBackOnLoginAction;

    ChannelType Channel() const override;
    Task<ChannelResult> Init() override;

    /// Passes on every text. Only the answer "0" is paid.
    Task<bool> Pay(std::vector<std::string> paramList) override;
    using BaseChannel::Pay;

    void OnLoginCallback(const std::string& ret) override;
    void OnPayCallback(const std::string& ret) override;

    // The two login paths, which the game may also call by itself. Called by code that runs for a login, each
    // continues that login; called by code that runs for none, each begins one.
    Task<std::shared_ptr<AccountInfo>> DoQQLogin() { co_return co_await LogInWith(ChannelLogin::Current(), "LoginQQ"); }
    Task<std::shared_ptr<AccountInfo>> DoWeChatLogin() {
        co_return co_await LogInWith(ChannelLogin::Current(), "LoginWX");
    }

    /// The SDK's extra messages.
    void OnAndroidCallback(const std::string& ret);

protected:
    Task<std::shared_ptr<AccountInfo>> RunLogin(ChannelLogin login) override;

private:
    Task<std::shared_ptr<AccountInfo>> LogInWith(ChannelLogin login, std::string method);

    UserLoginApproach _userLoginApproach = UserLoginApproach::Ysdk_QQ;
};

}  // namespace QuorPlatform
