#pragma once

#include "QuorPlatform/SDK/Channels/OverseasChannel.h"

namespace QuorPlatform {

/// For overseas builds whose accounts live in the PlayFab service.
class PlayfabChannel : public OverseasChannel {
public:
    /// The preference that holds the device id.
    static constexpr char PlayerPrefKey[] = "DeviceIDKey";

    ChannelType Channel() const override;

    /// What `IsGuest` last learnt. Each login clears it.
    bool IsGuestAccount() const override { return guestAccount; }

    /// Starts the push client, and succeeds.
    Task<ChannelResult> Init() override;

    Task<bool> Logout() override;

    /// Offers Facebook the list's URL, subject, folder and file name, without a text.
    Task<bool> ShareImage(std::vector<std::string> paramList) override;

    /// The same for the life of the installation. A guest signs in with it.
    static std::string GetDeviceID();

    /// Asks the service whether the account is a guest. When that fails, it gives what was known before.
    Task<bool> IsGuest();

    /// No other approach can be linked or unlinked: it gives false and does not run the callback.
    Task<bool> linkAccount(UserLoginApproach type, Host::Callback<void(const std::string&)> callback, bool isUnLink);

protected:
    Task<std::shared_ptr<AccountInfo>> GoogleLogin(ChannelLogin login) override;
    Task<std::shared_ptr<AccountInfo>> AppleLogin(ChannelLogin login) override;
    Task<std::shared_ptr<AccountInfo>> GuestLogin(ChannelLogin login) override;

private:
    void OnApproachChosen() override { guestAccount = false; }

    bool guestAccount = false;
};

}  // namespace QuorPlatform
