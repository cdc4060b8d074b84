#include "QuorPlatform/SDK/Channels/OppoChannel.h"

#include "Host/Engine/Log.h"
#include "Host/System/MaskSecrets.h"
#include "Host/System/Numbers.h"
#include "QuorPlatform/SDK/Answers.h"

namespace QuorPlatform {

Task<ChannelResult> OppoChannel::Init() {
    if (appSecret.empty()) {
        throw Host::InvalidOperationError("appSecret is empty");
    }
    co_return co_await _Init(ActivityCall("doInit", {appSecret}));
}

Task<std::shared_ptr<AccountInfo>> OppoChannel::RunLogin(ChannelLogin login) {
    const auto answer = co_await _Login(login, ActivityCall("doLogin"));
    if (!answer.Success) {
        co_return nullptr;
    }
    const auto [token, id] = Answers::Members(answer.Message, "token", "ssoid");
    co_return Answers::NewAccount(id, token);
}

Task<bool> OppoChannel::Pay(std::vector<std::string> paramList) {
    enum Entry { Amount = 1, Count = 5 };
    if (paramList.size() != Count) {
        co_return false;
    }
    const auto amount = Host::TryParse<std::int32_t>(paramList[Amount]);
    if (!amount) {
        throw Host::FormatError("The amount to pay is not a 32-bit integer: " + paramList[Amount]);
    }
    auto args = Host::AsArguments(paramList);
    args[Amount] = *amount;
    co_return co_await _Pay(ActivityCall("doPay", args));
}

void OppoChannel::SubmitSDKData(const std::optional<CommonSDKSubmitData>& data) {
    const CommonSDKSubmitData& role = RequireRole(data);
    Host::Log::Info("上报SDK信息");
    CurrentActivityObj().Call("doReportUserData",
                              {Host::AsArgument(role.UserId), Host::AsArgument(role.PlayerName), role.PlayerLevel,
                               Host::AsArgument(role.ServerId), Host::AsArgument(role.ServerName)});
}

void OppoChannel::CreateRole(const std::optional<CommonSDKSubmitData>& data) {
    SubmitSDKData(data);
}

void OppoChannel::DoQuite() {
    CurrentActivityObj().Call("doExit");
}

void OppoChannel::OnLoginCallback(const std::string& ret) {
    _OnLogin([&] { return ReadLoginAnswer(ret, {"-1", "-2", "-3"}); });
}

void OppoChannel::OnPayCallback(const std::string& ret) {
    Host::Log::Info(Host::MaskSecrets(ret));
    // A failure begins with "支付失败". What begins with neither is not paid either, so that every answer ends the
    // wait.
    _OnPay([&] { return ret.starts_with("支付成功"); });
}

}  // namespace QuorPlatform
