/*
 * Starts the SDK's operations with static Java calls and takes the answers back through one JSON
 * message, whose type decides which pending operation of the base channel ends. `Init` checks the
 * store configuration and sets the Java class, so it comes before the other calls. A successful
 * login leaves its id and name on the channel, and a successful init lets later invalid-account
 * notices through to the game.
 */
#include "QuorPlatform/SDK/Channels/BilibiliChannel.h"

#include "Host/Engine/Application.h"
#include "Host/Engine/Log.h"
#include "Host/System/MaskSecrets.h"
#include "Host/System/Numbers.h"
#include "QuorPlatform/SDK/Answers.h"
#include "QuorPlatform/SDK/SDKManager.h"

namespace QuorPlatform {

Task<ChannelResult> BilibiliChannel::Init() {
    // All four values go to the SDK's init, so a single empty one stops the start before the Java
    // class is set.
    if (app_id.empty() || merchant_id.empty() || server_id.empty() || app_key.empty()) {
        throw Host::InvalidOperationError("set game id before use!");
    }
    StaticCallJavaClass = "com.ambershore.k71.bilibili.GSCSdkCenter";
    Host::Log::Info("BilibiliChannel::init");
    co_return co_await _Init(
        [&] { StaticCall("init", {SDKManager::SceneObjectName, merchant_id, app_id, server_id, app_key}); });
}

Task<std::shared_ptr<AccountInfo>> BilibiliChannel::RunLogin(ChannelLogin login) {
    // Keeps the channel alive across the wait, because its members are written afterwards.
    const auto self = shared_from_this();
    const auto answer = co_await _Login(login, [&] { StaticCall("login"); });
    if (!answer.Success) {
        co_return nullptr;
    }
    // Reached only on success, so a failed login leaves the `uid` and `userName` of the last
    // successful one in place.
    const auto [id, token, name] = Answers::Members(answer.Message, "uid", "access_token", "username");
    uid = id;
    userName = name;
    co_return Answers::NewAccount(id, token);
}

Task<bool> BilibiliChannel::Logout() {
    return _Logout([&] { StaticCall("logout"); });
}

Task<bool> BilibiliChannel::Pay(std::vector<std::string> paramList) {
    // Positions of the fields that the SDK takes as numbers, and the exact length of the list.
    enum Entry { Uid = 0, TotalFee = 4, GameMoney = 5, Count = 12 };
    if (paramList.size() != Count) {
        co_return false;
    }
    // The three number fields are overwritten after the conversion of the whole list: entry 0 as
    // 64 bits, entries 4 and 5 as 32 bits. A text that does not parse goes out as 0.
    auto args = Host::AsArguments(paramList);
    args[Uid] = Host::TryParse<std::int64_t>(paramList[Uid]).value_or(0);
    args[TotalFee] = Host::TryParse<std::int32_t>(paramList[TotalFee]).value_or(0);
    args[GameMoney] = Host::TryParse<std::int32_t>(paramList[GameMoney]).value_or(0);
    co_return co_await _Pay([&] { StaticCall("pay", args); });
}

void BilibiliChannel::NotifyZone(const NotifyZoneInfo& data) {
    // The SDK wants the store's server id, not the game's.
    StaticCall("notifyZone", {server_id, Host::AsArgument(data.server_name), Host::AsArgument(data.role_id),
                              Host::AsArgument(data.role_name)});
}

void BilibiliChannel::CreateRole(const std::optional<CommonSDKSubmitData>& data) {
    const CommonSDKSubmitData& role = RequireRole(data);
    StaticCall("createRole", {Host::AsArgument(role.PlayerName), Host::AsArgument(role.UserId)});
}

void BilibiliChannel::DoQuite() {
    StaticCall("exit");
}

void BilibiliChannel::StartHeart() {
    StaticCall("start");
}

void BilibiliChannel::StopHeart() {
    StaticCall("stop");
}

void BilibiliChannel::OnGSCSdkCallback(const std::string& jsonstr) {
    // Masked because a login answer carries the access token.
    Host::Log::Info("OnGSCSdkCallback message: jsonstr=" + Host::MaskSecrets(jsonstr));
    // Type, result and data are all read before any branch runs, which is why an unreadable answer
    // ends no operation.
    const Host::JsonDocument document(jsonstr);
    const Host::JsonValue answer = document.Root();
    const std::string type = answer["callbackType"].AsText();
    const bool isSuccess = IsSuccess(answer);
    const std::string data = DataOf(answer);

    if (type == CallbackType::Init) {
        _OnInit([&] {
            // Each init answer handled here sets the flag anew, so a failed init after a
            // successful one shuts off the invalid-account notices again.
            is_initSucess = isSuccess;
            return Answers::InitResult(isSuccess, data);
        });
    } else if (type == CallbackType::Login) {
        _OnLogin([&] { return ChannelResult{isSuccess, data}; });
    } else if (type == CallbackType::Logout) {
        _OnLogout([&] { return isSuccess; });
    } else if (type == CallbackType::Pay) {
        _OnPay([&] { return Answers::PayResult(isSuccess, data); });
    } else if (type == CallbackType::AccountInvalid && is_initSucess) {
        // Without a successful init the notice matches no branch and is dropped.
        InvalidCallbackAction.Invoke();
    } else if (type == CallbackType::IsRealNameAuth) {
        // This answer is only logged, and no pending operation ends with it.
        Host::Log::Info("OnIsRealNameAuthCallback" + Host::MaskSecrets(answer["data"].ToString()));
    } else if (type == CallbackType::Exit) {
        Host::Application::Quit();
        StopHeart();
    } else if (type == CallbackType::Quit) {
        Host::Application::Quit();
    }
}

}  // namespace QuorPlatform
