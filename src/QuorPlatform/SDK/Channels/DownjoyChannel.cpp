/*
 * Starts the store's operations through activity methods and sorts the plain-text answers into
 * success, failure and cancellation. Each operation waits in the base channel until its callback
 * delivers a verdict. The same two text tests serve login and payment, while init and logout
 * follow rules of their own.
 */
#include "QuorPlatform/SDK/Channels/DownjoyChannel.h"

#include "Host/Engine/Log.h"
#include "Host/System/MaskSecrets.h"
#include "QuorPlatform/SDK/Answers.h"
#include "QuorPlatform/SDK/SDKManager.h"

namespace QuorPlatform {

namespace {

// Case counts and the prefix must come first: "FAIL:12" is a failure, "fail:12" is not.
bool IsFailure(std::string_view answer) {
    return answer.starts_with("FAIL:") || answer == Answers::Failed;
}

/// Which of the two the bridge sends for a payment is not settled, and an answer that is not known reads as paid.
bool IsCancellation(std::string_view answer) {
    return answer.starts_with("CANCEL:") || answer.starts_with("CANACL:");
}

}  // namespace

Task<ChannelResult> DownjoyChannel::Init() {
    co_return co_await _Init(ActivityCall("initSDK", {SDKManager::SceneObjectName}));
}

Task<std::shared_ptr<AccountInfo>> DownjoyChannel::RunLogin(ChannelLogin login) {
    const auto answer = co_await _Login(login, ActivityCall("doLogin"));
    const auto fields = Host::Split(answer.Message, '|');
    // The id is the first part and the token the fourth: "7|a|b|t" gives id "7" and token "t",
    // while "7|a|b" has too few parts and gives null.
    const bool hasAccount = answer.Success && fields.size() >= 4;
    co_return hasAccount ? Answers::NewAccount(fields[0], fields[3]) : nullptr;
}

Task<bool> DownjoyChannel::Logout() {
    return _Logout(ActivityCall("doLogout"));
}

Task<bool> DownjoyChannel::Pay(std::vector<std::string> paramList) {
    co_return co_await _Pay(ActivityCall("recharge", FirstArguments(paramList, 1)));
}

void DownjoyChannel::OnInitCallback(const std::string& ret) {
    _OnInit([&] { return ReadInitAnswer(ret, "downjoy sdk初始化成功", "downjoy sdk初始化失败"); });
}

void DownjoyChannel::OnLoginCallback(const std::string& ret) {
    // The full text is passed on, because `RunLogin` cuts the id and token out of it.
    _OnLogin([&] { return ChannelResult{!IsFailure(ret) && !IsCancellation(ret), ret}; });
}

void DownjoyChannel::OnLogoutCallback(const std::string& ret) {
    // Only the exact text "true" counts, so "1" is a failed logout.
    _OnLogout([&] { return ret == "true"; });
}

void DownjoyChannel::OnPayCallback(const std::string& ret) {
    // A cancellation ends the payment with false just as a failure does, so only the log tells the
    // two apart.
    _OnPay([&] {
        if (IsFailure(ret)) {
            Host::Log::Info("支付失败" + Host::MaskSecrets(ret));
            return false;
        }
        if (IsCancellation(ret)) {
            Host::Log::Info("支付取消" + Host::MaskSecrets(ret));
            return false;
        }
        Host::Log::Info("支付成功" + Host::MaskSecrets(ret));
        return true;
    });
}

}  // namespace QuorPlatform
