/*
 * Talks to the vivo SDK through methods of the app's activity and reads the short texts that come
 * back through the callbacks. A login fills the static player fields, and `Pay` later sends the
 * open id from them, so a login has to come before a payment. Finished and unfinished orders are
 * reported by separate calls that give no result to the caller.
 */
#include "QuorPlatform/SDK/Channels/VivoChannel.h"

#include "Host/Engine/Log.h"
#include "Host/System/Format.h"
#include "Host/System/MaskSecrets.h"
#include "QuorPlatform/Core/PlatformInterface.h"
#include "QuorPlatform/SDK/Answers.h"

namespace QuorPlatform {

Task<ChannelResult> VivoChannel::Init() {
    Host::Log::Info("VivoChannel Init");
    // Checked before the activity is called, so a forgotten id raises here and does not reach the
    // SDK.
    if (appId.empty()) {
        throw Host::InvalidOperationError("appId is empty");
    }
    co_return co_await _Init(ActivityCall("doInit", {appId}));
}

Task<std::shared_ptr<AccountInfo>> VivoChannel::RunLogin(ChannelLogin login) {
    Host::Log::Info("VivoChannel Login");
    const auto answer = co_await _Login(login, ActivityCall("doLogin"));
    if (!answer.Success) {
        co_return nullptr;
    }
    const auto [name, id, token] = Answers::Members(answer.Message, "userName", "openId", "authToken");
    // Written only after a success, so a failed login leaves the previous player's values in
    // place.
    userName = name;
    openId = id;
    authToken = token;
    Host::Log::Info("userName " + Host::MaskSecrets(userName) + "; openId " + Host::MaskSecrets(openId));
    co_return Answers::NewAccount(openId, authToken);
}

Task<bool> VivoChannel::Pay(std::vector<std::string> paramList) {
    // The last entry is overwritten below, so the length must be exact: entry 7 of the 8 becomes
    // the open id, and the other seven go out unchanged.
    if (paramList.size() != 8) {
        co_return false;
    }
    // The SDK wants the player's open id where the platform puts the sign method.
    paramList.back() = openId;
    co_return co_await _Pay(ActivityCall("doPay", Host::AsArguments(paramList)));
}

void VivoChannel::SubmitSDKData(const std::optional<CommonSDKSubmitData>& data) {
    ReportRole(RequireRole(data), "上报SDK信息");
}

void VivoChannel::CreateRole(const std::optional<CommonSDKSubmitData>& data) {
    ReportRole(RequireRole(data), "创角上报SDK信息");
}

// Both role reports make the same SDK call and differ only in the log line.
void VivoChannel::ReportRole(const CommonSDKSubmitData& role, std::string_view logLine) {
    Host::Log::Info(logLine);
    CurrentActivityObj().Call("doReportRoleInfo",
                              {Host::AsArgument(role.UserId), role.PlayerLevel, Host::AsArgument(role.PlayerName),
                               Host::AsArgument(role.ServerId), Host::AsArgument(role.ServerName)});
}

void VivoChannel::DoQuite() {
    CurrentActivityObj().Call("doExit");
}

void VivoChannel::OnInitCallback(const std::string& ret) {
    Host::Log::Info("VivoChannel OnInitCallback");
    ActivityChannel::OnInitCallback(ret);
}

void VivoChannel::OnLoginCallback(const std::string& ret) {
    Host::Log::Info("VivoChannel OnLoginCallback");
    _OnLogin([&] {
        const ChannelResult login = ReadLoginAnswer(ret, {"-1", "-2"});
        Host::Log::Info(login.Success ? "sdk登录成功" : "sdk登录失败" + ret);
        return login;
    });
}

void VivoChannel::OnPayCallback(const std::string& ret) {
    _OnPay([&] {
        // Both codes end the payment as not paid, but they differ in meaning: "-1" is a cancelled
        // payment, while "-2" is an unknown state, so its false does not prove that the order
        // failed. Of the other answers only "1" counts as paid.
        if (ret == "-1" || ret == "-2") {
            Host::Log::Info(ret == "-1" ? "取消支付" : "未知状态，请查询订单");
            return false;
        }
        return Answers::PayResult(ret == "1", "");
    });
}

void VivoChannel::OnPayComplete(const std::string& orderNumber) {
    Host::Log::Info("上报VivoSDK核销支付订单，订单号 【" + orderNumber + "】");
    CurrentActivityObj().Call("OnPayComplete", {orderNumber});
}

Task<> VivoChannel::ResendOrder(std::string orderNo, std::string tansNo) {
    // Keeps the adapter alive until the platform has answered, even if the caller drops it. The
    // order numbers are taken by value for the same reason.
    const auto self = shared_from_this();
    const auto output = co_await PlatformInterface::VivoResendOrderI(orderNo);
    if (PlatformInterface::IsSuccess(output)) {
        CurrentActivityObj().Call("ResendOrder", {orderNo, tansNo});
    } else {
        // A refusal is only logged. The SDK is not called, and nothing tries again.
        Host::Log::Info(Host::Format("补单失败，错误代码{0}，错误原因{1}", output.RetCode(),
                                     Host::MaskSecrets(output.RetDesc().value_or(""))));
    }
}

}  // namespace QuorPlatform
