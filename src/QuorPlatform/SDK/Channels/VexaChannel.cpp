/*
 * Logs in through an approach object made for the player's choice, which gets this channel's init,
 * login and logout steps as callbacks. The choice also decides the reported channel, and the
 * approach is kept so that `Update` can drive an Apple sign-in.
 */
#include "QuorPlatform/SDK/Channels/VexaChannel.h"

#include "QuorPlatform/Core/PlatformAPISetting.h"
#include "QuorPlatform/SDK/Approaches/UserApproaches.h"
#include "QuorPlatform/SDK/SDKManager.h"

namespace QuorPlatform {

ChannelType VexaChannel::Channel() const {
    switch (_userLoginApproach) {
        case UserLoginApproach::WeChat:
            return ChannelType::Wechat;
        case UserLoginApproach::aliPay:
            return ChannelType::Alipay;
        case UserLoginApproach::AppleSign:
            return ChannelType::AppleSign;
        case UserLoginApproach::VexaAccount:
        case UserLoginApproach::VexaGuest:
            return ChannelType::Vexa;
        default:
            ThrowUnknownApproach(_userLoginApproach);
    }
}

bool VexaChannel::IsGuestAccount() const {
    const auto account = SDKManager::AccountInfo();
    return account && TouristsRegisterExtension::IsTouristRegisterAccount(account->Account);
}

Task<ChannelResult> VexaChannel::Init() {
    co_return {true, ""};
}

Task<std::shared_ptr<AccountInfo>> VexaChannel::RunLogin(ChannelLogin login) {
    // The callbacks below hold a bare `this`, so the adapter must outlive the waits.
    const auto self = shared_from_this();
    _userLoginApproach = co_await AskForApproach(login);
    const auto approach = BaseUserApproach::GetApproch(
        self, _userLoginApproach, [this, login](const HostAction& action) { return _Init(login, action); },
        [this, login](const HostAction& action) { return _Login(login, action); },
        [this](const HostAction& action) { return _Logout(action); });
    // `Update` reads the member, while the local pointer keeps this approach alive if another
    // login replaces the member.
    userApproach = approach;
    // Follows the choice, because `Channel` reads it.
    PlatformAPISetting::Channel = Channel();
    co_return co_await Host::Require(approach, "The login approach")->Login();
}

void VexaChannel::DoGuestBind() {
    RunGuestBindHook(OnDoGuestAccountBind);
}

void VexaChannel::Update() {
    // The cast gives null before the first login and for every other approach, so nothing happens
    // then.
    if (const auto apple = std::dynamic_pointer_cast<DoSignInWithAppleUserApproach>(userApproach)) {
        apple->Update();
    }
}

}  // namespace QuorPlatform
