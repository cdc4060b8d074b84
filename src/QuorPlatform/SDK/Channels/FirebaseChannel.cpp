/*
 * Signs players in through Google, Apple or a guest account of the platform, giving an account or
 * null. The guest path has a fixed order: the game's bind hook runs, a guest is registered if none
 * is stored, the stored pair is logged in, and the platform's answer goes to the game and may
 * clear the pair. That pair is shared through protected storage, while the last Game Center user
 * is remembered by the channel object.
 */
#include "QuorPlatform/SDK/Channels/FirebaseChannel.h"

#include "Host/Engine/Device.h"
#include "Host/Engine/Log.h"
#include "Host/Mobile/GameCenter.h"
#include "Host/Mobile/ProtectedStorage.h"
#include "Host/System/Format.h"
#include "Host/System/MaskSecrets.h"
#include "QuorPlatform/Core/PlatformInterface.h"
#include "QuorPlatform/SDK/Answers.h"
#include "QuorPlatform/SDK/Approaches/VexaLogin.h"
#include "QuorPlatform/SDK/SDKManager.h"

namespace QuorPlatform {

namespace {

// Storage keys of the guest pair. With either one changed, a guest already on a device would not
// be found and the next guest login would register another.
constexpr char GuestAccountEntry[] = "FirebaseChannel_VexaGuestAccount";
constexpr char GuestPassEntry[] = "FirebaseChannel_VexaGuestPass";

/// The platform's return code after which the stored guest is of no more use.
constexpr std::int32_t LostGuestRetCode = 201;

/// Its failure goes to the log and never stops the login.
Task<> ReportNewGuest(Text userId) {
    co_await PlatformInterface::AppsflyerRegister(userId, Host::ToString(PlatformAPISetting::Channel));
}

}  // namespace

Task<ChannelResult> FirebaseChannel::Init() {
    if (!co_await SignInAtGoogle(ChannelLogin())) {  // Which is no login.
        co_return {false, Answers::Failed};
    }
    // Reached only after the Google sign-in has succeeded, so a failed one starts no push client
    // here.
    StartPushClient(PlatformAPISetting::Channel);
    co_return {true, ""};
}

void FirebaseChannel::DoGuestBind() {
    RunGuestBindHook(OnDoGuestAccountBind);
}

Task<std::shared_ptr<AccountInfo>> FirebaseChannel::GoogleLogin(ChannelLogin login) {
    const auto self = shared_from_this();
    if (!co_await SignInAtGoogle(login)) {
        co_return nullptr;
    }
    co_return Answers::NewAccount("", _googleIdToken);
}

Task<std::shared_ptr<AccountInfo>> FirebaseChannel::AppleLogin(ChannelLogin login) {
    return signInWithApple->SignInAsAccount(login);
}

Task<std::shared_ptr<AccountInfo>> FirebaseChannel::GuestLogin(ChannelLogin login) {
    const auto self = shared_from_this();
    // The number the hook returns is dropped; the login only waits for it to finish.
    co_await login.Wait(Host::Require(VexaBindGues, "VexaBindGues")());
    // Half a pair counts as no guest, so a missing password alone also leads to a registration.
    if (VexaGuestAccount().empty() || VexaGuestPass().empty()) {
        if (!co_await RegisterGuest(login)) {
            co_return nullptr;
        }
    }
    // Read from storage again, since `RegisterGuest` may just have replaced the pair.
    const auto outcome = co_await LogInAtPlatform(login, {.Account = VexaGuestAccount(), .Pass = VexaGuestPass()});
    // The game gets the output whether or not an account came of it, and before the stored pair
    // may be cleared.
    Host::Require(OutAction, "OutAction")(outcome.Output);
    if (outcome.Output.RetCode() == LostGuestRetCode) {
        // With the pair gone, the next guest login registers a guest again. Other codes keep the
        // pair for another try.
        ClearVexaGuestInfo();
    }
    co_return outcome.Account;
}

Task<bool> FirebaseChannel::RegisterGuest(ChannelLogin login) {
    const Host::Device& device = Host::Device::Current();
    const auto guest = co_await login.Wait(
        PlatformInterface::TouristsRegister(SDKManager::SourceId, device.Model, device.UniqueIdentifier));
    if (!PlatformInterface::IsSuccess(guest)) {
        co_return false;
    }
    if (guest.newUser == 1) {
        // Not awaited, so the guest is stored and the login goes on without waiting for the
        // report.
        ReportNewGuest(guest.userId);
    }
    // A missing name or password is stored as an empty text, which the next `GuestLogin` treats as
    // no guest.
    StoreGuest(guest.passportId.value_or(""), guest.password.value_or(""));
    co_return true;
}

void FirebaseChannel::OnGameCenterInit(bool success) {
    OverseasChannel::OnGameCenterInit(success);
    if (!success) {
        Host::Log::Info("OnGameCenterInit::Failed to authenticate");
        return;
    }
    const auto user = Host::IGameCenter::Current()->LocalUser();
    Host::Log::Info(Host::Format("OnGameCenterInit: Username: {0}\nUser ID: {1}\nIsUnderage: {2}",
                                 Host::MaskSecrets(user.UserName), Host::MaskSecrets(user.Id), user.IsUnderage));
    // Stores the new id and yields the old one in a single step. From "" to "A" nothing is raised,
    // as there was no earlier user; "A" to "A" is silent too, and "A" to "B" calls the hook.
    const std::string lastUserId = std::exchange(_currentUserId, user.Id);
    if (!lastUserId.empty() && lastUserId != user.Id) {
        Host::Log::Info("OnGameCenterInit::OnGameCenterUserChanged");
        OnGameCenterUserChanged.CallIfSet();
    }
}

std::string FirebaseChannel::VexaGuestAccount() {
    return Host::ProtectedStorage::Get(GuestAccountEntry);
}

void FirebaseChannel::SetVexaGuestAccount(const std::string& value) {
    Host::ProtectedStorage::Set(GuestAccountEntry, value);
}

std::string FirebaseChannel::VexaGuestPass() {
    return Host::ProtectedStorage::Get(GuestPassEntry);
}

void FirebaseChannel::SetVexaGuestPass(const std::string& value) {
    Host::ProtectedStorage::Set(GuestPassEntry, value);
}

void FirebaseChannel::ClearVexaGuestInfo() {
    StoreGuest("", "");
}

void FirebaseChannel::StoreGuest(const std::string& account, const std::string& pass) {
    Host::ProtectedStorage::SetTogether({{GuestAccountEntry, account}, {GuestPassEntry, pass}});
}

}  // namespace QuorPlatform
