/*
 * Turns init, login and payment into calls of the Android activity, whose answers come back later
 * as texts through the callback methods and resume the waiting coroutines. The approach chosen for
 * a login is stored, and the reported channel type follows from it, so it can change from one
 * login to the next.
 */
#include "QuorPlatform/SDK/Channels/YsChannel.h"

#include "QuorPlatform/SDK/Answers.h"
#include "QuorPlatform/SDK/SDKManager.h"

namespace QuorPlatform {

ChannelType YsChannel::Channel() const {
    switch (_userLoginApproach) {
        case UserLoginApproach::Ysdk_QQ:
            return ChannelType::Ysdk_QQ;
        case UserLoginApproach::Ysdk_WX:
            return ChannelType::Ysdk_WX;
        default:
            ThrowUnknownApproach(_userLoginApproach);
    }
}

Task<ChannelResult> YsChannel::Init() {
    co_return co_await _Init(ActivityCall("initSDK", {SDKManager::SceneObjectName}));
}

Task<std::shared_ptr<AccountInfo>> YsChannel::RunLogin(ChannelLogin login) {
    // Keeps the adapter alive across the waits, since the game may replace it in the manager
    // meanwhile.
    const auto self = shared_from_this();
    _userLoginApproach = co_await AskForApproach(login);
    switch (_userLoginApproach) {
        case UserLoginApproach::Ysdk_QQ:
            co_return co_await LogInWith(login, "LoginQQ");
        case UserLoginApproach::Ysdk_WX:
            co_return co_await LogInWith(login, "LoginWX");
        default:
            ThrowUnknownApproach(_userLoginApproach);
    }
}

Task<std::shared_ptr<AccountInfo>> YsChannel::LogInWith(ChannelLogin login, std::string method) {
    const auto self = shared_from_this();
    const auto answer = co_await _Login(login, ActivityCall(std::move(method)));
    const auto parts = Host::Split(answer.Message, '|');
    // A good text has five parts, such as "a|b|c|d|e". A failure, or four or six parts, gives null
    // and leaves the values of the last good login in place.
    if (!answer.Success || parts.size() != 5) {
        co_return nullptr;
    }
    getAccessToken = parts[0];
    open_id = parts[1];
    getPayToken = parts[2];
    pf = parts[3];
    pf_key = parts[4];
    co_return Answers::NewAccount(open_id, getAccessToken);
}

Task<bool> YsChannel::Pay(std::vector<std::string> paramList) {
    return _Pay(ActivityCall("Pay", Host::AsArguments(paramList)));
}

void YsChannel::OnLoginCallback(const std::string& ret) {
    _OnLogin([&] { return Answers::UnlessFailed(ret); });
}

void YsChannel::OnPayCallback(const std::string& ret) {
    _OnPay([&] { return ret == "0"; });
}

void YsChannel::OnAndroidCallback(const std::string& ret) {
    // The manager's OnGSCSdkCallback message leads here. Other texts are ignored.
    if (ret == "-1") {
        AntiAddicBackOnLoginAction.CallIfSet();
    }
}

}  // namespace QuorPlatform
