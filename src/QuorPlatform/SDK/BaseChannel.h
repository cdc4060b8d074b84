#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "Host/Mobile/Android.h"
#include "Host/System/Callback.h"
#include "QuorPlatform/SDK/ChannelLogin.h"
#include "QuorPlatform/SDK/ISDKChannel.h"
#include "QuorPlatform/SDK/PendingResult.h"
#include "QuorPlatform/SDK/UserLoginApproach.h"

namespace QuorPlatform {

/// The base of every adapter: a default for each operation, and the bridge from the Android side's answers to tasks.
///
/// Make an adapter with `std::make_shared`. The game may drop it at any time, so a coroutine that uses a member after
/// a wait holds `shared_from_this()`.
///
/// Of two logins in the game, the newer decides, on whatever adapter each runs. Code runs for the login that started
/// it, after every wait, and a coroutine of an adapter that gives an account takes its caller's login up, or begins
/// one when its caller runs for none (`ChannelLogin`). An adapter implements `RunLogin` and waits there only through
/// the login's own means: `AskForApproach`, the login starters, `ChannelLogin::Wait` and what is handed the login. So
/// an older login that a newer one has overtaken ends with a `Host::CancelledError` as soon as its wait is over,
/// whatever it waited for: it calls nothing more, records no choice and gives no account. Every other failure or
/// cancellation is the login's own, and reaches its caller.
class BaseChannel : public ISDKChannel, public std::enable_shared_from_this<BaseChannel> {
public:
    /// The game's hook that asks the player how to sign in.
    Host::Callback<Task<UserLoginApproach>()> WaitUserChoose;

    /// Runs `RunLogin` for the login that its caller runs for: the manager's, or a game's own adapter's that hands its
    /// login on, also after a wait. Called by code that runs for no login, such as the game's frame, it begins a login.
    /// A game's own adapter overrides it instead, and its `Login()` takes its login up in the same way.
    Task<std::shared_ptr<AccountInfo>> Login() override;

    // These raise a `Host::NotImplementedError`.
    ChannelType Channel() const override;
    Task<ChannelResult> Init() override;
    Task<bool> Pay(std::int32_t RmbNum, std::string mark, std::string productName) override;
    Task<bool> Pay(std::vector<std::string> paramList) override;

    /// True at once.
    Task<bool> Logout() override;

    /// Offers WeChat the list's URL, subject, folder, file name and text on the share sheet, and gives true at once.
    Task<bool> ShareImage(std::vector<std::string> paramList) override;

    bool IsGuestAccount() const override { return false; }
    std::string AreaId() const override { return areaId; }
    void PreCall() override {}
    void DoGuestBind() override {}
    void DoQuite() override {}
    void Update() override {}
    void BindDevice(const std::string&, std::int32_t) override {}
    void OnInitCallback(const std::string&) override {}
    void OnLoginCallback(const std::string&) override {}
    void OnLogoutCallback(const std::string&) override {}
    void OnPayCallback(const std::string&) override {}
    void OnShareCallback(const std::string&) override {}
    void SubmitSDKData(const std::optional<CommonSDKSubmitData>&) override {}
    void NotifyZone(const NotifyZoneInfo&) override {}
    void SetServerID(const std::string&) override {}
    void CreateRole(const std::optional<CommonSDKSubmitData>&) override {}

protected:
    /// One login of the channel. By default it raises a `Host::NotImplementedError`.
    virtual Task<std::shared_ptr<AccountInfo>> RunLogin(ChannelLogin login);

    // The starters: each runs the action and waits for the next answer of its kind. See `PendingResult`.
    //
    // The init and login starters serve a login: the one that the calling code runs for, or the one given. Once that
    // login is overtaken, they neither run the action, which would replace the newer login's wait, nor give the answer.
    // Code that runs for no login is never overtaken, as an adapter's `Init()` written as a coroutine runs for none.
    Task<ChannelResult> _Init(const HostAction& action) { return _Init(ChannelLogin::Current(), action); }
    Task<ChannelResult> _Login(const HostAction& action) { return _Login(ChannelLogin::Current(), action); }
    Task<ChannelResult> _Init(ChannelLogin login, HostAction action);
    Task<ChannelResult> _Login(ChannelLogin login, HostAction action);

    Task<bool> _Logout(const HostAction& action) { return _logoutTask.Start(action); }
    Task<bool> _Pay(const HostAction& action) { return _payTask.Start(action); }
    Task<bool> _ShareImage(const HostAction& action) { return _shareTask.Start(action); }

    // The takers: each ends the waiting operation with what the step gives, and drops the answer when none waits.
    void _OnInit(const std::function<ChannelResult()>& step) { _initTask.Answer(step); }
    void _OnLogin(const std::function<ChannelResult()>& step) { _loginTask.Answer(step); }
    void _OnLogout(const std::function<bool()>& step) { _logoutTask.Answer(step); }
    void _OnPay(const std::function<bool()>& step) { _payTask.Answer(step); }
    void _OnShareImage(const std::function<bool()>& step) { _shareTask.Answer(step); }

    /// Fetched on first use and kept.
    const Host::AndroidObject& CurrentActivityObj();

    /// Calls a static method of `StaticCallJavaClass`.
    void StaticCall(const std::string& funcName, const Host::AndroidArguments& args = {}) const;

    /// Runs `WaitUserChoose`, which must be set, for the login.
    Task<UserLoginApproach> AskForApproach(ChannelLogin login);

    [[noreturn]] static void ThrowUnknownApproach(UserLoginApproach approach);

    /// The list's first texts as arguments. A shorter list raises a `Host::RangeError`.
    static Host::AndroidArguments FirstArguments(const std::vector<std::string>& paramList, int count);

    /// The record, for a role report that cannot do without one.
    static const CommonSDKSubmitData& RequireRole(const std::optional<CommonSDKSubmitData>& data);

    /// Runs the game's hook for `DoGuestBind`, which must be set.
    static void RunGuestBindHook(const Host::Callback<void()>& hook);

    /// Opens the share sheet with the list's URL, subject, folder and file name, and logs the outcome when it comes.
    static void OpenShareSheet(const std::vector<std::string>& paramList, std::string text, std::string targetApp);

    std::string StaticCallJavaClass;
    std::string areaId;

private:
    PendingResult<ChannelResult> _initTask;
    PendingResult<ChannelResult> _loginTask;
    PendingResult<bool> _logoutTask;
    PendingResult<bool> _payTask;
    PendingResult<bool> _shareTask;
    Host::AndroidObject _jo;
};

}  // namespace QuorPlatform
