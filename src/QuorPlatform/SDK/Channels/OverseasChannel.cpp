#include "QuorPlatform/SDK/Channels/OverseasChannel.h"

#include "Host/Engine/Waits.h"
#include "Host/Mobile/GameCenter.h"
#include "PushHttp/PushHelper.h"
#include "QuorPlatform/Core/PlatformAPISetting.h"
#include "QuorPlatform/SDK/Answers.h"
#include "QuorPlatform/SDK/GoogleAnswers.h"
#include "QuorPlatform/SDK/SDKManager.h"

namespace QuorPlatform {

ChannelType OverseasChannel::ProviderOfApproach() const {
    switch (_userLoginApproach) {
        case UserLoginApproach::AppleSign:
            return ChannelType::AppleSign;
        case UserLoginApproach::Facebook:
            return ChannelType::Facebook;
        case UserLoginApproach::Google:
            return ChannelType::Google;
        case UserLoginApproach::VexaGuest:
            return ChannelType::Vexa;
        case UserLoginApproach::GameCenter:
            return ChannelType::Apple;
        default:
            ThrowUnknownApproach(_userLoginApproach);
    }
}

Task<std::shared_ptr<AccountInfo>> OverseasChannel::RunLogin(ChannelLogin login) {
    const auto self = shared_from_this();
    _userLoginApproach = co_await AskForApproach(login);
    PlatformAPISetting::Channel = Channel();
    OnApproachChosen();
    switch (_userLoginApproach) {
        case UserLoginApproach::AppleSign:
            co_return co_await AppleLogin(login);
        case UserLoginApproach::Facebook:
            co_return co_await DoFacebookLogin();
        case UserLoginApproach::Google:
            co_return co_await GoogleLogin(login);
        case UserLoginApproach::VexaGuest:
            co_return co_await GuestLogin(login);
        case UserLoginApproach::GameCenter:
            co_return co_await GameCenterLogin(login);
        default:
            ThrowUnknownApproach(_userLoginApproach);
    }
}

Task<bool> OverseasChannel::Logout() {
    ProviderOfApproach();  // No provider has anything to undo, but an unknown choice is an error.
    co_return true;
}

void OverseasChannel::Update() {
    signInWithApple->Update();
}

void OverseasChannel::BindDevice(const std::string& userid, std::int32_t serverIndex) {
    PushSDK::PushHelper::BindDevice(userid, serverIndex);
}

void OverseasChannel::OnInitCallback(const std::string& ret) {
    _OnInit([&] { return Answers::UnlessFailed(ret); });
}

void OverseasChannel::OnLoginCallback(const std::string& ret) {
    _OnLogin([&] { return Answers::UnlessFailed(ret); });
}

Task<std::shared_ptr<AccountInfo>> OverseasChannel::DoFacebookLogin() {
    co_return nullptr;
}

Task<std::shared_ptr<AccountInfo>> OverseasChannel::GameCenterLogin(ChannelLogin login) {
    const auto self = shared_from_this();
    // The newest authentication, also one that begins during the wait.
    co_await login.Wait(Host::WaitUntil([this] { return !_gameCenter || _gameCenter->has_value(); }));
    if (!_gameCenter || !**_gameCenter) {
        Host::Require(NeedGameCenterAction, "NeedGameCenterAction")();
    }
    co_return nullptr;
}

void OverseasChannel::AuthenticateGameCenter() {
    const auto gameCenter = Host::IGameCenter::Current();
    const auto self = std::static_pointer_cast<OverseasChannel>(shared_from_this());
    // Before the call, since the outcome may come during it.
    const auto authentication = _gameCenter = std::make_shared<GameCenterOutcome>();
    try {
        gameCenter->Authenticate([weak = std::weak_ptr(self), authentication](bool success) {
            const auto channel = weak.lock();
            if (channel && channel->_gameCenter == authentication) {
                channel->OnGameCenterInit(success);
            }
        });
    } catch (...) {
        *authentication = false;
        throw;
    }
}

void OverseasChannel::OnGameCenterInit(bool success) {
    // In place, so that the authentication's next report counts too.
    if (_gameCenter) {
        *_gameCenter = success;
    } else {
        _gameCenter = std::make_shared<GameCenterOutcome>(success);
    }
}

Task<bool> OverseasChannel::SignInAtGoogle(ChannelLogin login) {
    const auto self = shared_from_this();
    const auto answer = co_await _Init(login, [&] {
        CurrentActivityObj().Call("initSDK", {SDKManager::SceneObjectName});
        GoogleAnswers::Expect();
    });
    if (answer.Success) {
        _googleIdToken = answer.Message;
    }
    co_return answer.Success;
}

void OverseasChannel::StartPushClient(ChannelType channel) {
    using Setting = PlatformAPISetting;
    PushSDK::PushHelper::Init(Setting::PushServerUrl, Setting::ClientId, Setting::ClientSecret, Setting::pushSvrVersion,
                              Setting::Salt, Host::ToString(channel), Setting::Platform(),
                              SDKManager::GetAdvertisingID(true), PushSDK::PushHelper::ChannelType::Google);
}

}  // namespace QuorPlatform
