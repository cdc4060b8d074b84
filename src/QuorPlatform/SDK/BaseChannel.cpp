/*
 * Supplies the default operations of a channel and the steps that adapters share. `Login` takes up
 * a login and passes it to `RunLogin`, where an adapter uses the starters to run an SDK call and
 * wait for its answer. Init and login have separate pending results, so an answer of one kind does
 * not end a wait of the other. Sharing and static Android calls read their inputs from a parameter
 * list or from `StaticCallJavaClass`.
 */
#include "QuorPlatform/SDK/BaseChannel.h"

#include "Host/Engine/Log.h"
#include "Host/Mobile/ShareSheet.h"
#include "Host/System/Format.h"
#include "Host/System/MaskSecrets.h"
#include "QuorCommon/Utils/AndroidNativeUtils.h"

namespace QuorPlatform {

ChannelType BaseChannel::Channel() const {
    // Raises from the call itself, as there is no task to carry the error, unlike `Init` or `Pay`.
    throw Host::NotImplementedError();
}

Task<ChannelResult> BaseChannel::Init() {
    return Host::FailedTask<ChannelResult>(Host::NotImplementedError());
}

Task<std::shared_ptr<AccountInfo>> BaseChannel::Login() {
    // Being an adapter's coroutine that gives an account, this has taken up a login before its
    // body runs, so `Current` is a real login here, even when the caller ran for none.
    co_return co_await RunLogin(ChannelLogin::Current());
}

Task<std::shared_ptr<AccountInfo>> BaseChannel::RunLogin(ChannelLogin) {
    return Host::FailedTask<std::shared_ptr<AccountInfo>>(Host::NotImplementedError());
}

Task<ChannelResult> BaseChannel::_Init(ChannelLogin login, HostAction action) {
    // The login is checked twice. This check comes before `Start`, so an overtaken login cannot
    // displace a newer wait; `login.Wait` checks again once the answer is there.
    login.RequireNewest();
    co_return co_await login.Wait(_initTask.Start(action));
}

Task<ChannelResult> BaseChannel::_Login(ChannelLogin login, HostAction action) {
    login.RequireNewest();
    co_return co_await login.Wait(_loginTask.Start(action));
}

Task<bool> BaseChannel::Pay(std::int32_t, std::string, std::string) {
    return Host::FailedTask<bool>(Host::NotImplementedError());
}

Task<bool> BaseChannel::Pay(std::vector<std::string>) {
    return Host::FailedTask<bool>(Host::NotImplementedError());
}

Task<bool> BaseChannel::Logout() {
    co_return true;
}

Task<bool> BaseChannel::ShareImage(std::vector<std::string> paramList) {
    // Index 4 is the text, so the list needs at least five entries. The result says nothing about
    // whether the player shared, as the outcome comes later and is only logged.
    OpenShareSheet(paramList, Host::At(paramList, 4), "com.tencent.mm");
    co_return true;
}

const Host::AndroidObject& BaseChannel::CurrentActivityObj() {
    // An adapter that never asks for the activity never fetches it. The reference points into this
    // channel and must not outlive it.
    if (!_jo) {
        _jo = QuorCommon::AndroidNativeUtils::GetCurrentActivity();
    }
    return _jo;
}

void BaseChannel::StaticCall(const std::string& funcName, const Host::AndroidArguments& args) const {
    if (StaticCallJavaClass.empty()) {
        throw Host::InvalidOperationError(Host::Format("StaticCallJavaClass haven't set yet in {0}", Channel()));
    }
    QuorCommon::AndroidNativeUtils::StaticCall(StaticCallJavaClass, funcName, args);
}

Task<UserLoginApproach> BaseChannel::AskForApproach(ChannelLogin login) {
    const auto self = shared_from_this();  // Which keeps the hook alive.
    co_return co_await login.Wait(Host::Require(WaitUserChoose, "WaitUserChoose")());
}

void BaseChannel::ThrowUnknownApproach(UserLoginApproach approach) {
    throw Host::NotSupportedError(Host::Format("unknown login approach {0}", approach));
}

// Keeps the list's order: "a", "b", "c" with a count of 2 gives "a" and "b". A count of 0 gives no
// arguments.
Host::AndroidArguments BaseChannel::FirstArguments(const std::vector<std::string>& paramList, int count) {
    Host::AndroidArguments args;
    for (int i = 0; i < count; ++i) {
        args.emplace_back(Host::At(paramList, i));
    }
    return args;
}

// The reference points into the caller's optional, so it is valid only as long as that is.
const CommonSDKSubmitData& BaseChannel::RequireRole(const std::optional<CommonSDKSubmitData>& data) {
    if (!data) {
        throw Host::ArgumentError("CommonSDKSubmitData is empty");
    }
    return *data;
}

void BaseChannel::RunGuestBindHook(const Host::Callback<void()>& hook) {
    if (!hook) {
        throw Host::InvalidOperationError("Set OnDoAccountBind before use!");
    }
    hook();
}

void BaseChannel::OpenShareSheet(const std::vector<std::string>& paramList, std::string text, std::string targetApp) {
    // The folder comes without a trailing slash: "dir" at index 2 and "a.png" at index 3 give
    // "dir/a.png".
    const Host::ShareRequest request{.FilePath = Host::At(paramList, 2) + '/' + Host::At(paramList, 3),
                                     .Subject = Host::At(paramList, 1),
                                     .Text = std::move(text),
                                     .Url = Host::At(paramList, 0),
                                     .TargetApp = std::move(targetApp)};
    // The callback captures nothing, so the outcome may arrive after the channel is gone.
    Host::IShareSheet::Current()->Share(request, [](Host::ShareResult result, const std::string& app) {
        Host::Log::Info(Host::Format("Share result: {0}, selected app: {1}", result, Host::MaskSecrets(app)));
    });
}

}  // namespace QuorPlatform
