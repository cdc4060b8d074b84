/*
 * Drives the store through static Java calls that only start an operation; for init, login, logout
 * and payment a later callback hands the result to the base channel, which ends the wait. `Init`
 * has to come first, as it sets the Java class for the static calls. Role data and the exit call
 * are sent without waiting for an answer.
 */
#include "QuorPlatform/SDK/Channels/AligamesChannel.h"

#include "Host/Engine/Log.h"
#include "QuorPlatform/SDK/Answers.h"
#include "QuorPlatform/SDK/SDKManager.h"

namespace QuorPlatform {

Task<ChannelResult> AligamesChannel::Init() {
    if (AliGameId == 0) {
        throw Host::InvalidOperationError("set game id before use!");
    }
    StaticCallJavaClass = BridgeClass;
    Host::Log::Info("AligamesChannel::Init");
    co_return co_await _Init(
        [&] { StaticCall("initSDK", {false, SDKManager::SceneObjectName, AliGameId, true, true, 1}); });
}

Task<std::shared_ptr<AccountInfo>> AligamesChannel::RunLogin(ChannelLogin login) {
    const auto answer = co_await _Login(login, [&] { StaticCall("login"); });
    // The whole answer text becomes the token and the id stays empty. A failed login gives a null
    // account.
    co_return answer.Success ? Answers::NewAccount("", answer.Message) : nullptr;
}

Task<bool> AligamesChannel::Logout() {
    return _Logout([&] { StaticCall("logout"); });
}

Task<bool> AligamesChannel::Pay(std::vector<std::string> paramList) {
    // Kept in the coroutine's frame, so the starter's reference to it stays valid while the
    // payment is pending.
    const auto args = FirstArguments(paramList, 7);
    co_return co_await _Pay([&] { StaticCall("pay", args); });
}

void AligamesChannel::SubmitSDKData(const std::optional<CommonSDKSubmitData>& data) {
    const CommonSDKSubmitData& role = RequireRole(data);
    // The creation time goes out in seconds: 1700000000000 milliseconds become 1700000000.
    StaticCall("submitRoleData", {Host::AsArgument(role.ServerId), Host::AsArgument(role.ServerName),
                                  Host::AsArgument(role.UserId), Host::AsArgument(role.PlayerName),
                                  std::int64_t{role.PlayerLevel}, role.PlayerCreateTimestampInMilli / 1000});
}

void AligamesChannel::DoQuite() {
    StaticCall("exitSDK");
}

void AligamesChannel::OnInitCallback(const std::string& ret) {
    _OnInit([&] { return Answers::InitResult(ret == Answers::Started, ret); });
}

void AligamesChannel::OnLoginCallback(const std::string& ret) {
    _OnLogin([&] { return Answers::UnlessFailed(ret); });
}

void AligamesChannel::OnLogoutCallback(const std::string& ret) {
    // Only the exact text "0" counts as a logout.
    _OnLogout([&] { return ret == "0"; });
}

void AligamesChannel::OnAligameSdkCallback(const std::string& calltype, const std::string& /*json*/) {
    if (calltype == "onPayUserExit") {
        // The message's JSON is not read, so the payment's result rests on the call type alone.
        // Other types leave the payment waiting.
        _OnPay([] { return true; });
    }
}

}  // namespace QuorPlatform
