#pragma once

#include "QuorPlatform/Core/Requests/AccountServerRequests.h"
#include "QuorPlatform/SDK/Channels/OverseasChannel.h"

namespace QuorPlatform {

/// For overseas builds whose accounts live on the publisher's platform. A guest's name and password stay on the
/// device, in protected storage.
class FirebaseChannel : public OverseasChannel {
public:
    /// The game's hook for `DoGuestBind`.
    static inline Host::Callback<void()> OnDoGuestAccountBind;

    /// The game's hook, which may be unset, for a Game Center user other than the last one.
    static inline Host::Callback<void()> OnGameCenterUserChanged;

    // A guest login needs both: it awaits the first before it begins, and hands the platform's answer to the second.
    Host::Callback<Task<std::int32_t>()> VexaBindGues;
    Host::Callback<void(const QuorPlatform::Login::Output&)> OutAction;

    ChannelType Channel() const override { return ProviderOfApproach(); }
    bool IsGuestAccount() const override { return _userLoginApproach == UserLoginApproach::VexaGuest; }

    /// Signs in at Google and starts the push client.
    Task<ChannelResult> Init() override;

    void DoGuestBind() override;
    void OnGameCenterInit(bool success) override;

    // The device's guest. Empty when there is none.
    static std::string VexaGuestAccount();
    static void SetVexaGuestAccount(const std::string& value);
    static std::string VexaGuestPass();
    static void SetVexaGuestPass(const std::string& value);
    static void ClearVexaGuestInfo();

protected:
    Task<std::shared_ptr<AccountInfo>> GoogleLogin(ChannelLogin login) override;
    Task<std::shared_ptr<AccountInfo>> AppleLogin(ChannelLogin login) override;

    /// Registers a guest first when the device has none.
    Task<std::shared_ptr<AccountInfo>> GuestLogin(ChannelLogin login) override;

private:
    static Task<bool> RegisterGuest(ChannelLogin login);

    /// Replaces the name and the password at once: a save that fails keeps the old pair.
    static void StoreGuest(const std::string& account, const std::string& pass);

    std::string _currentUserId;
};

}  // namespace QuorPlatform
