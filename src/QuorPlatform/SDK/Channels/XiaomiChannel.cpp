/*
 * Runs init, login and payment for two stores with the same code, where the `Store` record
 * supplies the class, the error text and the number of pay arguments.
 */
#include "QuorPlatform/SDK/Channels/XiaomiChannel.h"

#include "QuorPlatform/SDK/Answers.h"
#include "QuorPlatform/SDK/SDKManager.h"

namespace QuorPlatform {

Task<ChannelResult> XiaomiFamilyChannel::Init() {
    // `Call` does nothing without the singleton, so the wait for "init" would get no answer if
    // this did not come first.
    FetchSingleton(_store.ClassSuffix);
    if (_appId.empty() || _appKey.empty()) {
        throw Host::InvalidOperationError(_store.MissingSettingMessage);
    }
    co_return co_await _Init([&] { Call("init", {SDKManager::SceneObjectName, _appId, _appKey}); });
}

Task<std::shared_ptr<AccountInfo>> XiaomiFamilyChannel::RunLogin(ChannelLogin login) {
    const auto answer = co_await ChooseAndLogIn(login);
    if (!answer.Success) {
        co_return nullptr;
    }
    const auto [id, session, nickname] = Answers::Members(answer.Message, "uid", "session", "nickname");
    co_return Answers::NewAccount(id, session);
}

Task<bool> XiaomiFamilyChannel::Pay(std::vector<std::string> paramList) {
    if (paramList.empty()) {
        co_return false;
    }
    const auto args = FirstArguments(paramList, _store.PayArgumentCount);
    co_return co_await _Pay([&] { Call("pay", args); });
}

void XiaomiFamilyChannel::OnPayCallback(const std::string& ret) {
    // `Failed` is tested first because it is no status answer: reading it would raise, and the
    // payment would not end.
    const bool isPaid = ret != Answers::Failed && IsSuccessAnswer(ret);
    _OnPay([&] { return Answers::PayResult(isPaid, ret); });
}

void XiaomiFamilyChannel::AgreedUserAgreement() {
    Call("agreedUserAgreement");
}

}  // namespace QuorPlatform
