#include "QuorPlatform/SDK/Channels/HykbChannel.h"

#include "Host/Engine/Log.h"
#include "QuorPlatform/Core/PlatformAPISetting.h"
#include "QuorPlatform/SDK/Answers.h"
#include "QuorPlatform/SDK/SDKManager.h"

namespace QuorPlatform {

ChannelType HykbChannel::Channel() const {
    switch (_userLoginApproach) {
        case UserLoginApproach::VexaAccount:
            return ChannelType::Vexa;
        case UserLoginApproach::Hykb:
            return ChannelType::Hykb;
        default:
            ThrowUnknownApproach(_userLoginApproach);
    }
}

Task<ChannelResult> HykbChannel::Init() {
    return _Init([&] { CurrentActivityObj().Call("initSDK", {SDKManager::SceneObjectName, gameId}); });
}

Task<std::shared_ptr<AccountInfo>> HykbChannel::Login() {
    const auto self = shared_from_this();
    _userLoginApproach = co_await AskForApproach();
    PlatformAPISetting::Channel = Channel();
    if (_userLoginApproach == UserLoginApproach::VexaAccount) {
        co_return co_await DoVexaGuestLogin();
    }
    const auto login = co_await _Login([&] { CurrentActivityObj().Call("doLogin"); });
    co_return login.Success ? Answers::PairedAccount(login.Message, '|', "hykb") : nullptr;
}

Task<std::shared_ptr<AccountInfo>> HykbChannel::DoVexaGuestLogin() {
    const auto self = shared_from_this();
    const auto login = co_await LogInThroughForm(StartVexaLogin, "StartVexaLogin");
    if (!login) {
        co_return nullptr;
    }
    Host::Require(ShowVexaLoginTip, "ShowVexaLoginTip")(login->Output);
    co_return login->Account;
}

Task<bool> HykbChannel::Logout() {
    Host::Android::CallStatic(getLoginClass(), "logout", {CurrentActivityObj()});
    co_return true;
}

Task<bool> HykbChannel::ShareImage(std::vector<std::string> paramList) {
    Host::Log::Info("HYKB ShareImage");
    return BaseChannel::ShareImage(std::move(paramList));
}

void HykbChannel::OnLoginCallback(const std::string& ret) {
    if (ret == Answers::Failed) {  // Any other text holds the token.
        Host::Log::Info("Callback::" + ret);
    }
    _OnLogin([&] { return Answers::UnlessFailed(ret); });
}

void HykbChannel::OnLogoutCallback(const std::string& ret) {
    _OnLogout([&] { return ret == "0"; });
}

}  // namespace QuorPlatform
