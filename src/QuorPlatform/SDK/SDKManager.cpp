/*
 * Joins the game's static calls, the current channel adapter and the engine messages of the
 * Android side. An operation such as a login or a payment calls the adapter and waits for its
 * task; the answer arrives as a message at the component, whose handler passes it to the adapter,
 * which can then end the wait. The component therefore has to exist before the channel starts. The
 * account, the shared init and the newest login live in one state object, while the channel is
 * looked up anew for each step, since it may have been replaced.
 */
#include "QuorPlatform/SDK/SDKManager.h"

#include "Host/Engine/Application.h"
#include "Host/Engine/Device.h"
#include "Host/Engine/Engine.h"
#include "Host/Engine/Log.h"
#include "Host/Engine/SceneObject.h"
#include "Host/Engine/Waits.h"
#include "Host/System/Errors.h"
#include "Host/System/Format.h"
#include "Host/System/MaskSecrets.h"
#include "Host/System/Numbers.h"
#include "Host/System/ScopeExit.h"
#include "QuorPlatform/Core/PlatformAPISetting.h"
#include "QuorPlatform/SDK/Answers.h"
#include "QuorPlatform/SDK/Channels/AligamesChannel.h"
#include "QuorPlatform/SDK/Channels/BilibiliChannel.h"
#include "QuorPlatform/SDK/Channels/MgtvChannel.h"
#include "QuorPlatform/SDK/Channels/PlayfabChannel.h"
#include "QuorPlatform/SDK/Channels/U8Channel.h"
#include "QuorPlatform/SDK/Channels/VivoChannel.h"
#include "QuorPlatform/SDK/Channels/YsChannel.h"
#include "QuorPlatform/SDK/GoogleAnswers.h"

namespace QuorPlatform {
namespace {

/// The U8 channel whose store updates the package itself.
constexpr std::int32_t SelfUpdatingU8Channel = 22;

struct ManagerState {
    std::shared_ptr<AccountInfo> Account;
    Text RawUserId;
    Text RawToken;
    Ref<QuorCommon::BuildConfig> BuildConfig;
    Ref<SDKManager> Instance;
    /// The newest `Login`'s, whose wait `isWaitLogin` shows.
    ChannelLogin ManagersLogin;

    // Nothing here resets it, so after one success an init returns at once, even when the adapter
    // has been replaced since.
    bool IsInitialised = false;
    std::optional<Task<ChannelResult>> LastInit;
    // Weak, so that remembering whose init it was does not itself keep a replaced adapter alive.
    // Once that adapter is gone this locks to null, which differs from the current one.
    std::weak_ptr<ISDKChannel> LastInitChannel;
};

ManagerState& State() {
    return Host::EngineState<ManagerState>();
}

/// A copy, which keeps the adapter alive through a call or a wait even when the game replaces it.
std::shared_ptr<ISDKChannel> Channel() {
    return Host::Require(SDKManager::SDKChannel, "SDKManager.SDKChannel");
}

// Null when the current channel is of another type or not set, which the handlers of a single
// store's messages use as their test. An adapter derived from the type matches too.
template <class Adapter>
std::shared_ptr<Adapter> ChannelAs() {
    return std::dynamic_pointer_cast<Adapter>(SDKManager::SDKChannel);
}

Task<ChannelResult> InitChannel(std::shared_ptr<ISDKChannel> channel) {
    ChannelResult result = co_await channel->Init();
    // A failed init leaves the earlier channel type and area as they were, and the next call may
    // try again.
    if (result.Success) {
        PlatformAPISetting::Channel = channel->Channel();
        SDKManager::AreaId = channel->AreaId();
        State().IsInitialised = true;
    }
    co_return result;
}

/// One try of the `login` at the channel, which runs for it. A try that gives no account does not undo one that has
/// come another way.
Task<> TryLogin(ChannelLogin login, std::shared_ptr<ISDKChannel> channel) {
    auto account = co_await login.Wait(channel->Login());
    // A try that does give an account replaces one that was set during the wait.
    if (account || !SDKManager::AccountInfo()) {
        SDKManager::SetAccountInfo(std::move(account));
    }
}

/// The manager's `login`, and all that it starts, runs for that login.
Task<> LogIn(ChannelLogin login) {
    // Every failure of a try is this login's. Only an overtaken login ends quietly, since the newer one decides: at its
    // next step it ends cancelled. The flag ends with the wait, unless a newer `Login` waits by then.
    const Host::ScopeExit stopWaiting([login] {
        if (State().ManagersLogin == login) {
            SDKManager::isWaitLogin = false;
        }
    });
    // With an account already set there is no try at all, and only the channel type is recorded
    // below.
    while (!SDKManager::AccountInfo()) {
        SDKManager::isWaitLogin = true;
        Host::Log::Info("SDKManager::_Login");
        const auto attempt = TryLogin(login, Channel());
        // Has to be read before the wait, after which the task would be done in any case. A task
        // that is done here has given the engine no chance to run a frame.
        const bool hasWaited = !attempt.IsDone();
        co_await attempt;
        // Ends the login without a failure even when there is no account, so the caller has to
        // check for one.
        if (ChannelAs<PlayfabChannel>()) {
            break;
        }
        if (!SDKManager::AccountInfo() && !hasWaited) {
            co_await login.Wait(Host::NextFrame());  // Or a channel that fails at once would freeze the game.
        }
    }
    // Written again after the login, because the type may depend on it: a YsChannel tells QQ from
    // WeChat by the approach of its latest login.
    PlatformAPISetting::Channel = Channel()->Channel();
}

/// The first two parts of a text. A missing one is empty.
std::pair<std::string, std::string> TwoParts(std::string_view text, char separator) {
    auto parts = Host::Split(text, separator);
    // Both fills up and cuts off: with '#', "a" gives "a" and "", and "a#b#c" gives "a" and "b".
    parts.resize(2);
    return {parts[0], parts[1]};
}

/// `quoted` is the text as it may be logged.
void LogQuoted(std::string_view message, std::string_view quoted) {
    Host::Log::Info(Host::Format("SDKCallback:{0} {1}", message, quoted));
}

void LogCallback(std::string_view message, std::string_view text) {
    LogQuoted(message, Host::MaskSecrets(text));
}

// The engine messages.

void OnInit(const std::string& text) {
    const bool isOverseas = ChannelAs<OverseasChannel>() != nullptr;
    // An overseas adapter's text may be a token, so all but the failure code is logged as empty.
    // For the others the decision lies with GoogleAnswers, which also knows of a sign-in that is
    // still due from a replaced adapter.
    LogQuoted("onInitCallBack", isOverseas && text != Answers::Failed ? "" : GoogleAnswers::ForTheLog(text));

    // Afterwards, since the adapter logs the text too. The "0" of another adapter's SDK leaves Google's answer due.
    const Host::ScopeExit settle([&] {
        if (isOverseas || text != Answers::Started) {
            GoogleAnswers::Settle();
        }
    });
    Channel()->OnInitCallback(text);
}

void OnLogin(const std::string& text) {
    LogCallback("LoginCallback", "");  // The text holds the token.
    Channel()->OnLoginCallback(text);
}

void OnLogout(const std::string& text) {
    LogCallback("onLogoutCallBack", text);
    Channel()->OnLogoutCallback(text);
}

void OnPay(const std::string& text) {
    LogCallback("OnPayCallback", text);
    Channel()->OnPayCallback(text);
}

void OnShare(const std::string& text) {
    LogCallback("onShareCallBack", text);
    Channel()->OnShareCallback(text);
}

void OnExit(const std::string& text) {
    LogCallback("onExitSucc", text);
    Host::Application::Quit();
}

void OnVersionBack(const std::string& text) {
    // Only the part before the first dot counts: "13.4" gives 13, which is enough for signing in
    // with Apple, and "12.5" gives 12, which is not. A part that is no number counts as 0.
    const auto major = Host::TryParse<std::int32_t>(Host::Split(text, '.').front()).value_or(0);
    SDKManager::isSupportSignInWithApple = major >= SDKManager::SignInWithAppleiOSVersion;
    Host::Log::Info(Host::Format("SDKCallback OnVersionBack{0}", major));
}

void OnGSCSdkCallback(const std::string& text) {
    Host::Log::Info("OnGSCSdkCallback:" + Host::MaskSecrets(text));
    // Several SDKs share this message, so the type of the current adapter decides who reads it.
    // With any other adapter the text is only logged.
    if (const auto bilibili = ChannelAs<BilibiliChannel>()) {
        bilibili->OnGSCSdkCallback(text);
    } else if (const auto ysdk = ChannelAs<YsChannel>()) {
        ysdk->OnAndroidCallback(text);
    } else if (const auto mgtv = ChannelAs<MgtvChannel>()) {
        mgtv->OnAndroidCallback(text);
    }
}

void OnAligameSdkCallback(const std::string& text) {
    Host::Log::Info("OnAligameSdkCallback:" + Host::MaskSecrets(text));
    if (const auto aligames = ChannelAs<AligamesChannel>()) {
        // The call type stands before the '#' and its data after it.
        const auto [callType, json] = TwoParts(text, '#');
        aligames->OnAligameSdkCallback(callType, json);
    }
}

void OnVivoResendOrderCallback(const std::string& text) {
    Host::Log::Info("OnVivoResendOrderCallback:" + Host::MaskSecrets(text));
    // The text holds an order and a transaction, in this sequence. If the game has moved to
    // another adapter by now, they are only logged.
    if (const auto vivo = ChannelAs<VivoChannel>()) {
        const auto [order, transaction] = TwoParts(text, '|');
        vivo->ResendOrder(order, transaction);
    }
}

}  // namespace

// Constructed with the program's other statics, in no fixed order against those of other source
// files, so the constructor must not rely on them.
std::shared_ptr<ISDKChannel> SDKManager::SDKChannel = std::make_shared<U8Channel>();

SDKManager::SDKManager() {
    // The strings are the contract with the Android side. A changed one would cut off its answers,
    // and as no wait has a time-out, the operation would go on waiting.
    HandleMessage<std::string>("onInitCallBack", OnInit);
    HandleMessage<std::string>("LoginCallback", OnLogin);
    HandleMessage<std::string>("onLogoutCallBack", OnLogout);
    HandleMessage<std::string>("OnPayCallback", OnPay);
    HandleMessage<std::string>("onShareCallBack", OnShare);
    HandleMessage<std::string>("onExitSucc", OnExit);
    HandleMessage<std::string>("OnVersionBack", OnVersionBack);
    HandleMessage<std::string>("OnGSCSdkCallback", OnGSCSdkCallback);
    HandleMessage<std::string>("OnAligameSdkCallback", OnAligameSdkCallback);
    HandleMessage<std::string>("OnVivoResendOrderCallback", OnVivoResendOrderCallback);
    HandleMessage<std::string>(
        "OnGetOAID", [](const std::string& text) { Host::Log::Info("OnGetOAID:" + Host::MaskSecrets(text)); });
    // These need no action beyond the log line. The lambda copies the pointer, which stays valid
    // after the loop because it points to a string literal.
    for (const char* message : {"onExitCanceled", "onCreateOrderSucc", "onPayUserExit"}) {
        HandleMessage<std::string>(message, [message](const std::string& text) { LogCallback(message, text); });
    }
}

void SDKManager::Update() {
    // The key counts as long as it is held, so the adapter's DoQuite runs again in each of those
    // frames.
    if (Host::Device::Current().IsBackKeyHeld) {
        Channel()->DoQuite();
    } else {
        Channel()->Update();
    }
}

std::shared_ptr<AccountInfo> SDKManager::AccountInfo() {
    return State().Account;
}

void SDKManager::SetAccountInfo(std::shared_ptr<QuorPlatform::AccountInfo> account) {
    ManagerState& state = State();
    // The copies have to be taken before the move below, which leaves the pointer null. Clearing
    // the account makes both "", while before the first call they hold no text.
    state.RawUserId = account ? account->UserId : "";
    state.RawToken = account ? account->Token : "";
    state.Account = std::move(account);
}

void SDKManager::ClearAccountInfo() {
    SetAccountInfo(nullptr);
}

Text SDKManager::RawUserId() {
    return State().RawUserId;
}

Text SDKManager::RawToken() {
    return State().RawToken;
}

Ref<QuorCommon::BuildConfig> SDKManager::BuildConfig() {
    auto& config = State().BuildConfig;
    // Loaded at the first use and then kept. A load that gave null is tried again at the next
    // call.
    if (!config) {
        config = QuorCommon::BuildConfig::LoadCurrentBuildConfig();
    }
    return config;
}

void SDKManager::PreCall() {
    const auto config = BuildConfig();
    if (!config) {
        throw Host::InvalidOperationError(
            Host::Format("The build settings record \"{0}\" is missing from the built-in resources",
                         QuorCommon::BuildConfig::CurConfigResPath));
    }
    // Set before the adapter's own PreCall, which can therefore read it already.
    SourceId = config->PlatformSource;
    Host::Log::Info(Host::Format("SDKManager::PreCall====>{0}", SourceId));
    Channel()->PreCall();
}

Task<ChannelResult> SDKManager::Init() {
    ManagerState& state = State();
    if (state.IsInitialised) {
        co_return {true, ""};
    }
    // The receiver is made before the channel starts, so that an early answer finds it, and only
    // once, however often the init is repeated. Its name matters: YsChannel hands the same one to
    // the Android side with its init call.
    if (!state.Instance) {
        const auto receiver = SceneObject::Create(SceneObjectName);
        receiver->IsPersistent = true;
        state.Instance = receiver->AddComponent<SDKManager>();
    }
    // An adapter that has been replaced gets no more answers, so its wait is not worth sharing. Since it is shared, it
    // runs for no login, even when code that runs for one calls it.
    if (!state.LastInit || state.LastInit->IsDone() || state.LastInitChannel.lock() != SDKChannel) {
        state.LastInitChannel = SDKChannel;
        state.LastInit = ChannelLogin().Run([] { return InitChannel(Channel()); });
    }
    co_return co_await *state.LastInit;
}

Task<> SDKManager::Login(bool /*isSwitch*/) {
    Host::Log::Info("SDKManager::Login");
    isWait = false;
    isWaitLogin = false;
    // Always a login of its own, also when code that runs for another one calls it.
    const ChannelLogin login = State().ManagersLogin = ChannelLogin::Begin();
    return login.Run([login] { return LogIn(login); });
}

Task<> SDKManager::Logout() {
    Host::Log::Info("SDKManager::Logout");
    if (!AccountInfo() && !ChannelAs<PlayfabChannel>()) {
        co_return;
    }
    while (true) {
        Host::Log::Info("SDKManager::_Logout");
        // Looked up for each try, so an adapter that the game sets in between is the next to be
        // asked. The copy keeps this one alive through its wait.
        const auto channel = Channel();
        const auto attempt = channel->Logout();
        const bool hasWaited = !attempt.IsDone();
        // False means another try. A failure leaves the loop as an exception instead, and the
        // account stays set.
        if (co_await attempt) {
            break;
        }
        if (!hasWaited) {
            co_await Host::NextFrame();  // As in `Login`.
        }
    }
    ClearAccountInfo();
}

Task<bool> SDKManager::Pay(std::int32_t rmb, std::string order, std::string productName) {
    Host::Log::Info("SDKManager::Pay");
    if (!AccountInfo()) {
        co_return false;
    }
    co_return co_await Channel()->Pay(rmb, std::move(order), std::move(productName));
}

Task<bool> SDKManager::Pay(std::vector<std::string> paramList) {
    Host::Log::Info("SDKManager::Pay params");
    if (!AccountInfo()) {
        co_return false;
    }
    co_return co_await Channel()->Pay(std::move(paramList));
}

Task<bool> SDKManager::ShareImage(std::vector<std::string> paramList) {
    Host::Log::Info("SDKManager::ShareImage");
    // Unlike a payment, sharing and the reports to the channel below do not require an account.
    co_return co_await Channel()->ShareImage(std::move(paramList));
}

void SDKManager::OnFinishCallBack() {
    // Takes the same path as a message from the Android side. Code that waited for the login may
    // already run in here, before the payment is answered.
    OnLogin(Answers::Failed);
    OnPay(Answers::Failed);
}

void SDKManager::SubmitSDKData(const std::optional<CommonSDKSubmitData>& data) {
    Host::Log::Info("SDKManager::SubmitSDKData");
    Channel()->SubmitSDKData(data);
}

void SDKManager::NotifyZoneInfo(const QuorPlatform::NotifyZoneInfo& data) {
    Host::Log::Info("SDKManager::NotifyZoneInfo");
    Channel()->NotifyZone(data);
}

void SDKManager::CreateRole(const std::optional<CommonSDKSubmitData>& data) {
    Host::Log::Info("SDKManager::CreateRole");
    Channel()->CreateRole(data);
}

void SDKManager::BindDevice(const std::string& userId, std::int32_t serverIndex) {
    Channel()->BindDevice(userId, serverIndex);
}

void SDKManager::SetServerID(const std::string& serverId) {
    Channel()->SetServerID(serverId);
}

void SDKManager::SdkSwitchAccounts(std::shared_ptr<QuorPlatform::AccountInfo> account) {
    // A login still in progress keeps this account when its own try gives none, and then does not
    // ask again.
    SetAccountInfo(std::move(account));
    isSdkSwitchAccounts = true;
}

std::pair<bool, Text> SDKManager::GetOverridePkgUrl() {
    if (const auto u8 = ChannelAs<U8Channel>()) {
        // The first value is true on U8 whatever the parameter holds, so the text needs a check of
        // its own.
        return {true, u8->getDynamicStringParams(U8Channel::PKGURL)};
    }
    return {false, std::nullopt};
}

bool SDKManager::CustomForceUpdate() {
    const auto u8 = ChannelAs<U8Channel>();
    // The type is tested first, since U8CurChannel exists only on a U8 adapter. Every other
    // channel leaves the update to the caller.
    if (!u8 || u8->U8CurChannel() != SelfUpdatingU8Channel) {
        return false;
    }
    Host::IU8Sdk::Current()->PerformFeature("update_force");
    return true;
}

}  // namespace QuorPlatform
