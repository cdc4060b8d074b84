#include "QuorPlatform/SDK/Channels/MgtvChannel.h"

#include "Host/Engine/Log.h"
#include "Host/System/Format.h"
#include "Host/System/Json.h"
#include "Host/System/MaskSecrets.h"
#include "QuorPlatform/SDK/Answers.h"
#include "QuorPlatform/SDK/GoogleAnswers.h"
#include "QuorPlatform/SDK/SDKManager.h"

namespace QuorPlatform {

Task<ChannelResult> MgtvChannel::Init() {
    co_return co_await _Init(ActivityCall("initSDK", {SDKManager::SceneObjectName}));
}

Task<std::shared_ptr<AccountInfo>> MgtvChannel::RunLogin(ChannelLogin login) {
    const auto self = shared_from_this();
    if (co_await AskForApproach(login) != UserLoginApproach::Mgtv) {
        co_return nullptr;
    }
    const auto answer = co_await _Login(login, ActivityCall("doLogin"));
    if (!answer.Success) {
        Host::Log::Info(Host::Format("=======================>{0}", answer.Success));
        co_return nullptr;
    }
    const auto account = Answers::PairedAccount(answer.Message, '|', "Mgtv");
    account->Certification = true;
    co_return account;
}

Task<bool> MgtvChannel::Logout() {
    return _Logout(ActivityCall("gameSDKLogout"));
}

Task<bool> MgtvChannel::Pay(std::vector<std::string> paramList) {
    co_return co_await _Pay(ActivityCall("gameSDKPay", FirstArguments(paramList, 1)));
}

Task<bool> MgtvChannel::ShareImage(std::vector<std::string> paramList) {
    if (paramList.size() != 3) {
        co_return false;
    }
    co_return co_await _ShareImage(ActivityCall("shareImage", Host::AsArguments(paramList)));
}

void MgtvChannel::SubmitSDKData(const std::optional<CommonSDKSubmitData>& data) {
    CurrentActivityObj().Call("gameSDKSubmitExtraData", {Host::Json::Write(data)});
}

void MgtvChannel::CreateRole(const std::optional<CommonSDKSubmitData>& data) {
    SubmitSDKData(data);
}

void MgtvChannel::DoQuite() {
    CurrentActivityObj().Call("gameSDKExit");
}

void MgtvChannel::OnInitCallback(const std::string& ret) {
    _OnInit([&] {
        if (const auto parts = Host::Split(ret, '|'); parts.size() > 1) {
            areaId = parts[1];
        }
        return ReadInitAnswer(ret, Host::Format("sdk初始化成功: {0}", GoogleAnswers::ForTheLog(ret)));
    });
}

void MgtvChannel::OnLoginCallback(const std::string& ret) {
    _OnLogin([&] { return ReadLoginAnswer(ret, {"-1", "-2"}); });
}

void MgtvChannel::OnLogoutCallback(const std::string& ret) {
    Host::Log::Info("OnLogoutCallback" + Host::MaskSecrets(ret));
    _OnLogout([&] { return ret != Answers::Failed; });
}

void MgtvChannel::OnPayCallback(const std::string& ret) {
    _OnPay([&] { return ret != Answers::Failed; });
}

void MgtvChannel::OnShareCallback(const std::string& ret) {
    _OnShareImage([&] { return ret != Answers::Failed; });
}

void MgtvChannel::OnAndroidCallback(const std::string& ret) {
    OnAction.CallIfSet(ret);
}

}  // namespace QuorPlatform
