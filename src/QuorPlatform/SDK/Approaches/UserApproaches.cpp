/*
 * Carries out the login of each approach and gives an account, or null when the sign-in yields
 * none. WeChat and Alipay start their bridge with `_Init`, then call it through `_Login` and parse
 * the answer. Apple sign-in is left to the channel's plug-in holder, and the two form logins share
 * `LogInOrShowTip`. Each login holds its channel while it waits, since the approach itself keeps
 * it only weakly.
 */
#include "QuorPlatform/SDK/Approaches/UserApproaches.h"

#include "QuorPlatform/Core/PlatformInterface.h"
#include "QuorPlatform/SDK/Answers.h"
#include "QuorPlatform/SDK/Channels/VexaChannel.h"
#include "QuorPlatform/SDK/SDKManager.h"
#include "QuorPlatform/SDK/VexaBridges.h"

namespace QuorPlatform {
namespace {

/// Both bridges answer a login with the user id, "@" and the token.
std::shared_ptr<AccountInfo> BridgeAccount(const ChannelResult& login) {
    const auto parts = Host::Split(login.Message, '@');
    // "u1@t1" gives an account. A failed login, or a text without exactly two parts, gives null
    // instead of raising as `Answers::PairedAccount` does.
    return login.Success && parts.size() == 2 ? Answers::NewAccount(parts[0], parts[1]) : nullptr;
}

// A free function is not among the coroutines that take up a login by signature, so the login is
// passed in. The parameters are values because they must last through the waits; `channel` also
// keeps the tip hook alive.
Task<std::shared_ptr<AccountInfo>> LogInOrShowTip(std::shared_ptr<VexaChannel> channel, ChannelLogin login,
                                                  VexaLoginForm form, std::string hookName) {
    const auto outcome = co_await LogInThroughForm(login, std::move(form), std::move(hookName));
    if (!outcome) {
        co_return nullptr;
    }
    // No outcome means that the form was left or incomplete, which shows no tip. An outcome
    // without an account means that the platform refused, and its output explains this to the
    // player.
    if (!outcome->Account) {
        co_await Host::Require(channel->ShowVexaLoginTip, "ShowVexaLoginTip")(outcome->Output);
    }
    co_return outcome->Account;
}

}  // namespace

Task<std::shared_ptr<AccountInfo>> DoWeChatUserApproach::Login() {
    const auto self = shared_from_this();
    const auto channel = HoldChannel();
    channel->OnLoginCallback(Answers::Failed);  // The player may have come back from WeChat without an answer.

    // Has to be set before `_Init`, whose action reaches `StaticCall`, which raises on an empty
    // class name.
    StaticCallJavaClass = VexaBridges::WeChatClass;
    const auto init = co_await _Init(
        [&] { StaticCall("U2A_RegistAppIDtoWX", {VexaBridges::WeChatLoginAppId, SDKManager::SceneObjectName}); });
    if (!init.Success) {
        co_return nullptr;
    }
    const auto account =
        BridgeAccount(co_await _Login([&] { StaticCall("U2A_Login", {"snsapi_userinfo", "k71_wx_Login"}); }));
    if (account) {
        account->UserId.clear();
    }
    co_return account;
}

Task<std::shared_ptr<AccountInfo>> DoAliPayUserApproach::Login() {
    const auto self = shared_from_this();
    const auto channel = HoldChannel();
    channel->OnLoginCallback(Answers::Failed);  // As for WeChat.

    const auto authorisation = co_await PlatformInterface::GetAlipayAuthInfo();
    // Without an authorisation text the bridge is neither started nor called.
    if (!PlatformInterface::IsSuccess(authorisation)) {
        co_return nullptr;
    }
    StaticCallJavaClass = VexaBridges::AlipayClass;
    const auto init = co_await _Init([&] { StaticCall("initSDK", {SDKManager::SceneObjectName}); });
    if (!init.Success) {
        co_return nullptr;
    }
    co_return BridgeAccount(
        co_await _Login([&] { StaticCall("U2A_AppLoginUsingZFB", {Host::AsArgument(authorisation.authInfo), true}); }));
}

Task<std::shared_ptr<AccountInfo>> DoSignInWithAppleUserApproach::Login() {
    // The temporary pointer from `HoldChannel` lives until the awaited expression ends, so the
    // channel stays alive for the whole sign-in. `Current` gives the login that this coroutine
    // took up as it began.
    co_return co_await HoldChannel<VexaChannel>()->signInWithApple->SignInAsAccount(ChannelLogin::Current());
}

void DoSignInWithAppleUserApproach::Update() {
    // Raises when the channel is gone or is no `VexaChannel`, so the owner stops calling this once
    // it drops the channel.
    HoldChannel<VexaChannel>()->signInWithApple->Update();
}

Task<std::shared_ptr<AccountInfo>> DoVexaUserApproach::Login() {
    const auto channel = HoldChannel<VexaChannel>();
    co_return co_await LogInOrShowTip(channel, ChannelLogin::Current(), channel->StartVexaLogin, "StartVexaLogin");
}

Task<std::shared_ptr<AccountInfo>> DoVexaGuestApproach::Login() {
    const auto channel = HoldChannel<VexaChannel>();
    co_return co_await LogInOrShowTip(channel, ChannelLogin::Current(), channel->StartVexaGuestLogin,
                                      "StartVexaGuestLogin");
}

}  // namespace QuorPlatform
