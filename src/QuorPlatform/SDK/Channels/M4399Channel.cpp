#include "QuorPlatform/SDK/Channels/M4399Channel.h"

#include "Host/Engine/Log.h"
#include "Host/System/Format.h"
#include "Host/System/MaskSecrets.h"
#include "QuorPlatform/SDK/Answers.h"
#include "QuorPlatform/SDK/SDKManager.h"

namespace QuorPlatform {

Task<ChannelResult> M4399Channel::Init() {
    isLoginSucess = true;
    if (GAME_KEY == 0) {
        throw Host::InvalidOperationError("set game id before use!");
    }
    co_return co_await _Init(
        ActivityCall("initSDK", {Host::ToString(GAME_KEY), 0, 0, false, SDKManager::SceneObjectName}));
}

Task<std::shared_ptr<AccountInfo>> M4399Channel::RunLogin(ChannelLogin login) {
    const auto self = shared_from_this();
    _userLoginApproach = co_await AskForApproach(login);
    if (_userLoginApproach == UserLoginApproach{0}) {  // No approach has this value; `None` is -1 and goes on.
        co_return nullptr;
    }
    const auto answer = co_await _Login(login, ActivityCall("doLogin"));
    if (!answer.Success) {
        isLoginSucess = false;
        co_return nullptr;
    }
    co_return Answers::PairedAccount(answer.Message, '@', "M4399");
}

Task<bool> M4399Channel::Logout() {
    CurrentActivityObj().Call("logout");
    co_return true;
}

Task<bool> M4399Channel::Pay(std::int32_t RmbNum, std::string mark, std::string productName) {
    return _Pay(ActivityCall("recharge", {RmbNum, mark, productName}));
}

void M4399Channel::SetServerID(const std::string& serverId) {
    Host::Log::Info("SetServerID");
    CurrentActivityObj().Call("setServerID", {serverId});
}

void M4399Channel::DoQuite() {
    Host::Log::Info("doQuite");
    CurrentActivityObj().Call("doQuite");
}

void M4399Channel::OnLoginCallback(const std::string& ret) {
    _OnLogin([&] { return ReadLoginAnswer(ret, {"-1", "-2", "-3"}); });
}

void M4399Channel::OnLogoutCallback(const std::string&) {
    OnLogoutAction.CallIfSet();
}

void M4399Channel::OnPayCallback(const std::string& ret) {
    Host::Log::Info(Host::MaskSecrets(ret));
    _OnPay([&] { return Answers::PairedPayResult(ret, "1"); });
}

}  // namespace QuorPlatform
