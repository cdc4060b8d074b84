/*
 * Drives login, payment, role reports and exit through one process-wide U8 SDK object. `PreCall`
 * must run first, since it starts the SDK and installs the handlers that bring its answers back. A
 * login stores the player's approach, makes the SDK call and waits. `OnLoginResult` then records
 * the success and passes it on as one text to `OnLoginCallback`, which ends the wait, and
 * `AccountOf` turns that text into an account. `isLoginSuc` and the approach together decide which
 * channel is reported.
 */
#include "QuorPlatform/SDK/Channels/U8Channel.h"

#include "Host/Engine/Log.h"
#include "Host/System/Format.h"
#include "Host/System/MaskSecrets.h"
#include "Host/System/Numbers.h"
#include "QuorPlatform/SDK/Answers.h"
#include "QuorPlatform/SDK/SDKManager.h"

namespace QuorPlatform {
namespace {

std::shared_ptr<Host::IU8Sdk> Sdk() {
    return Host::IU8Sdk::Current();
}

// Missing text and text that is no number both become 0, so a caller cannot tell them from a real
// 0.
std::int32_t NumberOrZero(const Text& text) {
    return Host::TryParse<std::int32_t>(text.value_or("")).value_or(0);
}

// The token comes first: token "t1" and user id "42" give "t1|42". `AccountOf` relies on this
// order.
std::string AnswerOf(const Host::U8LoginResult& login) {
    return login.Token + '|' + login.UserId;
}

// Only the position ties an entry to its field, so the game's list must keep this order. The price
// (entry 3) and the role level (entry 8) pass through `NumberOrZero`. The quantity is not in the
// list and is fixed at 1.
Host::U8PayRequest PayRequestOf(const std::vector<std::string>& list) {
    return {.productId = Host::At(list, 0),
            .productName = Host::At(list, 1),
            .productDesc = Host::At(list, 2),
            .price = NumberOrZero(Host::At(list, 3)),
            .serverId = Host::At(list, 4),
            .serverName = Host::At(list, 5),
            .roleId = Host::At(list, 6),
            .roleName = Host::At(list, 7),
            .roleLevel = NumberOrZero(Host::At(list, 8)),
            .vip = Host::At(list, 9),
            .payNotifyUrl = Host::At(list, 10),
            .cpOrderId = Host::At(list, 11),
            .extension = Host::At(list, 12),
            .buyNum = 1};
}

// The SDK gets the times in seconds: 1700000000000 milliseconds are sent as "1700000000". A server
// id or gold amount that is no number is sent as 0.
Host::U8GameData GameDataOf(const CommonSDKSubmitData& role) {
    return {.dataType = role.Type,
            .roleID = role.UserId,
            .roleName = role.PlayerName,
            .roleLevel = Host::ToString(role.PlayerLevel),
            .serverID = NumberOrZero(role.ServerId),
            .serverName = role.ServerName,
            .moneyNum = NumberOrZero(role.Gold),
            .roleCreateTime = Host::ToString(role.PlayerCreateTimestampInMilli / 1000),
            .roleLevelUpTime = Host::ToString(role.UpLevelUpTimestampInMilli / 1000)};
}

}  // namespace

// A platform account counts as Vexa until the SDK has confirmed the login, and as U8 from then on.
// An approach outside these two raises.
ChannelType U8Channel::Channel() const {
    switch (_userLoginApproach) {
        case UserLoginApproach::U8:
            return ChannelType::U8;
        case UserLoginApproach::VexaAccount:
            return isLoginSuc ? ChannelType::U8 : ChannelType::Vexa;
        default:
            ThrowUnknownApproach(_userLoginApproach);
    }
}

void U8Channel::PreCall() {
    const auto sdk = Sdk();
    sdk->Init();

    // The SDK keeps its handlers when the game drops this adapter.
    const std::weak_ptr weak = std::static_pointer_cast<U8Channel>(shared_from_this());
    // Capturing a strong pointer would keep the adapter alive for as long as the SDK holds the
    // handler. `lock` gives null once the adapter is gone, and otherwise holds it until the
    // handler returns.
    sdk->OnLoginResult = [weak](const Host::U8LoginResult& result) {
        if (const auto self = weak.lock()) {
            self->OnLoginResult(result);
        }
    };
    sdk->OnLogout = [weak] {
        if (const auto self = weak.lock()) {
            self->OnLoginOutAction.CallIfSet();
        }
    };
    // Besides logging, this first call fills the cached channel number and `areaId`, which is why
    // it follows `Init`.
    Host::Log::Info(Host::ToString(U8CurChannel()));
}

Task<ChannelResult> U8Channel::Init() {
    co_return {true, ""};
}

Task<std::shared_ptr<AccountInfo>> U8Channel::RunLogin(ChannelLogin login) {
    const auto self = shared_from_this();
    // Cleared before the player chooses, so that an earlier login's success does not make
    // `Channel` report U8 for a platform account that is still signing in.
    isLoginSuc = false;
    _userLoginApproach = co_await AskForApproach(login);
    if (_userLoginApproach != UserLoginApproach::U8) {
        co_return co_await LogInWithPlatformAccount(login);
    }
    Host::Log::Info(Host::Format("Login_IsSupportLogout:{0}{1}", IsSupportLogout(), _userLoginApproach));
    co_return AccountOf(co_await _Login(login, [] { Sdk()->Login(); }));
}

Task<std::shared_ptr<AccountInfo>> U8Channel::LogInWithPlatformAccount(ChannelLogin login) {
    const auto self = shared_from_this();
    const auto outcome = co_await LogInThroughForm(login, StartVexaLogin, "StartVexaLogin");
    if (!outcome) {
        co_return nullptr;
    }
    // The tip gets the form's output even when no account came of it, so this stays ahead of the
    // account check.
    ShowVexaLoginTip.CallIfSet(outcome->Output);
    if (!outcome->Account) {
        co_return nullptr;
    }
    // The form's account only decides whether to go on. The account returned is built from the
    // SDK's own answer to this call.
    co_return AccountOf(co_await _Login(login, [&] {
        Sdk()->CallSpecialFunc("phone_login_result",
                               {{"gameUid", outcome->Output.userId}, {"phoneNum", outcome->Output.phone}});
    }));
}

std::shared_ptr<AccountInfo> U8Channel::AccountOf(const ChannelResult& login) const {
    // The SDK's own token or user id may hold the separator, so its text is not taken apart again.
    if (_sdkLogin && login.Message == AnswerOf(*_sdkLogin)) {
        // With token "a|b" and user id "7" the text is "a|b|7", and splitting it would give the
        // user id "b". The recorded login gives the right pair.
        return Answers::NewAccount(_sdkLogin->UserId, _sdkLogin->Token);
    }
    // Reached by a text that is not the last recorded SDK success. "t1|42" gives user id "42" and
    // token "t1"; fewer than two parts give no account.
    const auto tokenAndUserId = Host::Split(login.Message, '|');
    if (!login.Success || tokenAndUserId.size() < 2) {
        return nullptr;
    }
    return Answers::NewAccount(tokenAndUserId[1], tokenAndUserId[0]);
}

void U8Channel::OnLoginResult(const Host::U8LoginResult& result) {
    Host::Log::Info(Host::Format("U8 login result: success {0}, switch account {1}, user id {2}", result.IsSuccess,
                                 result.IsSwitchAccount, Host::MaskSecrets(result.UserId)));
    // Set before the callback, because code that goes on from the login may ask for `Channel`.
    isLoginSuc = result.IsSuccess;
    if (!result.IsSuccess) {
        OnLoginCallback(Answers::Failed);
        return;
    }
    // Must be stored before `OnLoginCallback`, since `AccountOf` compares the answer's text with
    // it. A failure leaves the earlier success in place.
    _sdkLogin = result;
    OnLoginCallback(AnswerOf(result));
    if (result.IsSwitchAccount) {
        SdkSwitchAccount(result);
    }
}

void U8Channel::SdkSwitchAccount(const Host::U8LoginResult& result) {
    // The new account is installed first, so the game's hook already finds it.
    SDKManager::SdkSwitchAccounts(Answers::NewAccount(result.UserId, result.Token));
    OnSwitchAccountAction.CallIfSet();
}

Task<bool> U8Channel::PayAtStore(std::vector<std::string> paramList) {
    const Host::U8PayRequest request = PayRequestOf(paramList);
    // The lambda refers to `request`, which lives in this coroutine until the payment has ended.
    co_return co_await _Pay([&] { Sdk()->Pay(request); });
}

// Gives true without waiting for the SDK, whose own logout handler calls `OnLoginOutAction`. After
// a platform account's login, `Channel` goes back to Vexa.
Task<bool> U8Channel::Logout() {
    isLoginSuc = false;
    Sdk()->Logout();
    co_return true;
}

void U8Channel::DoQuite() {
    if (!Sdk()->SDKExit()) {
        OnDoQuitAction.CallIfSet();
    }
}

// The text is not read: any answer ends the logout as a success.
void U8Channel::OnLogoutCallback(const std::string&) {
    _OnLogout([] { return true; });
}

void U8Channel::SubmitSDKData(const std::optional<CommonSDKSubmitData>& data) {
    Sdk()->SubmitGameData(GameDataOf(RequireRole(data)));
}

void U8Channel::CreateRole(const std::optional<CommonSDKSubmitData>& data) {
    SubmitSDKData(data);
}

std::int32_t U8Channel::U8CurChannel() {
    // 0 stands for "not known yet", so the SDK is asked again on each call until it gives a number
    // other than 0. An empty text leaves `areaId` as it was.
    if (u8curchannel == 0) {
        if (const std::string text = Sdk()->getCurrChannel(); !text.empty()) {
            areaId = text;
            u8curchannel = NumberOrZero(text);
        }
    }
    return u8curchannel;
}

bool U8Channel::IsSupportLogout() const {
    return Sdk()->IsSupportLogout();
}

// Logs all parameters with their secrets masked, then looks up the one asked for. `T` must be one
// of the types that a parameter's value can hold.
template <class T>
T U8Channel::ReadDynamicParam(std::string key) {
    // The log's listeners may read the parameters again, or drop this channel: what is read, and the key that was
    // given, stay this call's own.
    const std::optional<Host::U8DynamicParams> params = Sdk()->getDynamicParams();
    dp = params;
    if (!params) {
        Host::Log::Error("U8 getDynamicParams null");
        return T();
    }
    Host::Log::Info("U8 getDynamicParams:");
    Host::Members members;
    for (const auto& [name, value] : *params) {
        members.emplace_back(name, std::visit([](const auto& held) { return Host::ToString(held); }, value));
    }
    for (const auto& [name, value] : Host::MaskMembers(std::move(members))) {
        Host::Log::Info(Host::Format("key:{0}  value:{1}", name, value));
    }
    const auto found = params->find(key);
    // The held type must match exactly, as nothing is converted: a parameter held as the text "5"
    // gives 0 when it is read as a number.
    const T* value = found != params->end() ? std::get_if<T>(&found->second) : nullptr;
    return value != nullptr ? *value : T();
}

std::string U8Channel::getDynamicStringParams(const std::string& key) {
    return ReadDynamicParam<std::string>(key);
}

std::int32_t U8Channel::getDynamicIntParams(const std::string& key) {
    return ReadDynamicParam<std::int32_t>(key);
}

}  // namespace QuorPlatform
