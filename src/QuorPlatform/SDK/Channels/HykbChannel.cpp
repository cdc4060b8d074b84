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
    co_return co_await _Init([&] { CurrentActivityObj().Call("initSDK", {SDKManager::SceneObjectName, gameId}); });
}

Task<std::shared_ptr<AccountInfo>> HykbChannel::RunLogin(ChannelLogin login) {
    const auto self = shared_from_this();
    _userLoginApproach = co_await AskForApproach(login);
    PlatformAPISetting::Channel = Channel();
    if (_userLoginApproach == UserLoginApproach::VexaAccount) {
        co_return co_await LogInWithPlatformAccount(login);
    }
    const auto answer = co_await _Login(login, [&] { CurrentActivityObj().Call("doLogin"); });
    co_return answer.Success ? Answers::PairedAccount(answer.Message, '|', "hykb") : nullptr;
}

Task<std::shared_ptr<AccountInfo>> HykbChannel::LogInWithPlatformAccount(ChannelLogin login) {
    const auto self = shared_from_this();
    const auto outcome = co_await LogInThroughForm(login, StartVexaLogin, "StartVexaLogin");
    if (!outcome) {
        co_return nullptr;
    }
    Host::Require(ShowVexaLoginTip, "ShowVexaLoginTip")(outcome->Output);
    co_return outcome->Account;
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
