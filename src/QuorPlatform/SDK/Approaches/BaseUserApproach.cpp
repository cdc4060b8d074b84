/*
 * Builds the approach for a chosen way to sign in and ties it to its channel. `GetApproch` creates
 * the object, and `SetInitFun` then hands it the starters, through which a concrete `Login` runs
 * its bridge calls and awaits the channel's answers. The channel is held weakly here, so a login
 * first takes a strong hold with `HoldChannel`. The base operations fail until a subclass
 * overrides them.
 */
#include "QuorPlatform/SDK/Approaches/BaseUserApproach.h"

#include "QuorCommon/Utils/AndroidNativeUtils.h"
#include "QuorPlatform/SDK/Approaches/UserApproaches.h"

namespace QuorPlatform {
namespace {

std::shared_ptr<BaseUserApproach> NewApproach(UserLoginApproach approach) {
    switch (approach) {
        case UserLoginApproach::WeChat:
            return std::make_shared<DoWeChatUserApproach>();
        case UserLoginApproach::aliPay:
            return std::make_shared<DoAliPayUserApproach>();
        case UserLoginApproach::AppleSign:
            return std::make_shared<DoSignInWithAppleUserApproach>();
        case UserLoginApproach::VexaAccount:
            return std::make_shared<DoVexaUserApproach>();
        case UserLoginApproach::VexaGuest:
            return std::make_shared<DoVexaGuestApproach>();
        default:
            return nullptr;
    }
}

}  // namespace

std::shared_ptr<BaseUserApproach> BaseUserApproach::GetApproch(const std::shared_ptr<BaseChannel>& baseChannel,
                                                               UserLoginApproach userLoginApproach,
                                                               Starter<ChannelResult> init,
                                                               Starter<ChannelResult> login, Starter<bool> logout) {
    auto approach = NewApproach(userLoginApproach);
    // An approach without a class here stays null and the starters are dropped, so callers have to
    // test the result.
    if (approach) {
        approach->SetInitFun(baseChannel, std::move(init), std::move(login), std::move(logout));
    }
    return approach;
}

void BaseUserApproach::SetInitFun(const std::shared_ptr<BaseChannel>& baseChannel, Starter<ChannelResult> init,
                                  Starter<ChannelResult> login, Starter<bool> logout) {
    // Channel and starters are replaced together, because the starters may point at the channel
    // and are only valid while it lives.
    _BaseChannel = baseChannel;
    _Init = std::move(init);
    _Login = std::move(login);
    _Logout = std::move(logout);
}

Task<ChannelResult> BaseUserApproach::Init() {
    return Host::FailedTask<ChannelResult>(Host::NotImplementedError());
}

// The error travels in the returned task instead of leaving the call itself. As this is no
// coroutine, it takes up no login, whereas an override written as a coroutine does.
Task<std::shared_ptr<AccountInfo>> BaseUserApproach::Login() {
    return Host::FailedTask<std::shared_ptr<AccountInfo>>(Host::NotImplementedError());
}

Task<bool> BaseUserApproach::Logout() {
    return Host::FailedTask<bool>(Host::NotImplementedError());
}

void BaseUserApproach::StaticCall(const std::string& funcName, const Host::AndroidArguments& args) const {
    // A subclass sets the class name before it passes a starter an action that comes here;
    // otherwise the call raises before reaching Android.
    if (StaticCallJavaClass.empty()) {
        throw Host::InvalidOperationError("StaticCallJavaClass haven't set yet");
    }
    QuorCommon::AndroidNativeUtils::StaticCall(StaticCallJavaClass, funcName, args);
}

}  // namespace QuorPlatform
