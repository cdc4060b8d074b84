#include "QuorPlatform/SDK/Channels/PlayfabChannel.h"

#include "Host/Engine/Device.h"
#include "Host/Engine/Log.h"
#include "Host/Engine/Preferences.h"
#include "Host/Engine/Random.h"
#include "Host/Mobile/PlayFab.h"
#include "QuorPlatform/SDK/Answers.h"

namespace QuorPlatform {

namespace {

using Credential = Host::PlayFabCredential;

std::string StoredDeviceId() {
    std::string id = Host::Preferences::GetString(PlayfabChannel::PlayerPrefKey);
    if (id.empty()) {
        id = Host::Device::Current().UniqueIdentifier + Host::ToString(Host::Random::Range(100000, 900000));
        // At once: a guest's account is lost with it.
        Host::Preferences::SetStringAndSave(PlayfabChannel::PlayerPrefKey, id);
    }
    return id;
}

Task<std::shared_ptr<AccountInfo>> SignInAtPlayFab(ChannelLogin login, Credential credential) {
    const auto session = co_await login.Wait(Host::IPlayFab::Current()->SignIn(credential));
    if (!session) {
        co_return nullptr;
    }
    const auto account = Answers::NewAccount(session->UserId, session->EntityToken);
    if (credential.Type != Credential::Kind::DeviceId) {
        account->OriginalId = session->UserId;
    }
    co_return account;
}

}  // namespace

ChannelType PlayfabChannel::Channel() const {
    ProviderOfApproach();  // Raises for an unknown choice.
    return ChannelType::Playfab;
}

Task<ChannelResult> PlayfabChannel::Init() {
    StartPushClient(ChannelType::Playfab);
    co_return {true, ""};
}

Task<bool> PlayfabChannel::Logout() {
    const auto self = shared_from_this();
    CurrentActivityObj().Call("signOut");
    Host::Log::Info("Playfab channel Logout");
    Host::Log::Info("FB Logout");
    co_return co_await OverseasChannel::Logout();
}

Task<bool> PlayfabChannel::ShareImage(std::vector<std::string> paramList) {
    Host::Log::Info("playfab ShareImage");
    OpenShareSheet(paramList, "", "com.facebook.katana");
    co_return true;
}

Task<std::shared_ptr<AccountInfo>> PlayfabChannel::GoogleLogin(ChannelLogin login) {
    const auto self = shared_from_this();
    if (!co_await SignInAtGoogle(login)) {
        co_return nullptr;
    }
    co_return co_await SignInAtPlayFab(login, {Credential::Kind::GoogleIdToken, _googleIdToken});
}

Task<std::shared_ptr<AccountInfo>> PlayfabChannel::AppleLogin(ChannelLogin login) {
    const auto user = co_await signInWithApple->SignIn(login);
    if (!user) {
        co_return nullptr;
    }
    co_return co_await SignInAtPlayFab(login, {Credential::Kind::AppleIdentityToken, user->IdentityToken});
}

Task<std::shared_ptr<AccountInfo>> PlayfabChannel::GuestLogin(ChannelLogin login) {
    co_return co_await SignInAtPlayFab(login, {Credential::Kind::DeviceId, StoredDeviceId()});
}

std::string PlayfabChannel::GetDeviceID() {
    std::string id = StoredDeviceId();
    Host::Log::Info("GetDeviceID ");  // The id is the guest's credential.
    return id;
}

Task<bool> PlayfabChannel::IsGuest() {
    const auto self = shared_from_this();
    const auto isGuest = co_await Host::IPlayFab::Current()->IsGuestAccount();
    guestAccount = isGuest.value_or(guestAccount);
    co_return guestAccount;
}

Task<bool> PlayfabChannel::linkAccount(UserLoginApproach, Host::Callback<void(const std::string&)>, bool) {
    co_return false;
}

}  // namespace QuorPlatform
