/*
 * Passes the game's requests to the store's SDK and ends the pending operation when its callback
 * answers. A login leaves the id and nickname on the channel. A payment leaves the purchase data
 * and its signature there, and counts as a success only if both can be read; `DonePay` is the
 * separate step that consumes a purchase.
 */
#include "QuorPlatform/SDK/Channels/HuaweiChannel.h"

#include "Host/Engine/Log.h"
#include "Host/System/Format.h"
#include "QuorPlatform/SDK/Answers.h"
#include "QuorPlatform/SDK/SDKManager.h"

namespace QuorPlatform {

Task<ChannelResult> HuaweiChannel::Init() {
    Host::Log::Info("HuaweiChannel::init");
    SetHuaweiSDK();
    co_return co_await _Init([&] { Call("init", {SDKManager::SceneObjectName}); });
}

Task<std::shared_ptr<AccountInfo>> HuaweiChannel::RunLogin(ChannelLogin login) {
    // Keeps the channel alive until its members have been written after the wait.
    const auto self = shared_from_this();
    const auto answer = co_await ChooseAndLogIn(login);
    if (!answer.Success) {
        co_return nullptr;
    }
    const auto [id, token, name] = Answers::Members(answer.Message, "uid", "token", "nickname");
    uid = id;
    nickName = name;
    co_return Answers::NewAccount(id, token);
}

Task<bool> HuaweiChannel::Logout() {
    return _Logout([&] { Call("logout"); });
}

Task<bool> HuaweiChannel::Pay(std::vector<std::string> paramList) {
    // An empty list ends here without a call to the SDK; otherwise no more than the first two
    // texts are sent.
    if (paramList.empty()) {
        co_return false;
    }
    const auto args = FirstArguments(paramList, 2);
    co_return co_await _Pay([&] { Call("pay", args); });
}

void HuaweiChannel::DonePay(const std::string& channelPayInAppPurchaseData) {
    Call("consumePurchase", {channelPayInAppPurchaseData});
}

void HuaweiChannel::CreateRole(const std::optional<CommonSDKSubmitData>& data) {
    const CommonSDKSubmitData& role = RequireRole(data);
    Call("createRole", {Host::AsArgument(role.PlayerName), Host::AsArgument(role.UserId)});
}

void HuaweiChannel::DoQuite() {
    Call("exit");
}

void HuaweiChannel::OnLogoutCallback(const std::string& ret) {
    const bool isSuccess = IsSuccessAnswer(ret);
    _OnLogout([&] { return isSuccess; });
}

void HuaweiChannel::OnPayCallback(const std::string& ret) {
    const ChannelResult answer = ReadAnswerOrGiveUp(ret);
    // `KeepPurchase` runs only after a successful answer, so a failed payment leaves the previous
    // purchase in place. Its false turns a reported success into a failure.
    _OnPay([&] { return Answers::PayResult(answer.Success && KeepPurchase(answer.Message), ret); });
}

bool HuaweiChannel::KeepPurchase(const std::string& data) {
    try {
        // Both values are read before either member is written, so unreadable data cannot leave a
        // new purchase beside an old signature.
        const auto [purchase, signature] = Answers::Members(data, "inAppPurchaseData", "inAppDataSignature");
        PayInAppPurchaseData = purchase;
        PayInAppDataSignature = signature;
        return true;
    } catch (const Host::FormatError& error) {
        // Caught here so that the payment still ends, with a failure, instead of the error leaving
        // `OnPayCallback`.
        Host::Log::Error(Host::Format("HUAWEI reported a purchase whose data cannot be read: {0}", error));
        return false;
    }
}

}  // namespace QuorPlatform
