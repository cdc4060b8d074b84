#pragma once

#include "QuorPlatform/SDK/Approaches/AppleSignIn.h"
#include "QuorPlatform/SDK/Approaches/BaseUserApproach.h"
#include "QuorPlatform/SDK/Channels/VexaBridgeChannel.h"

namespace QuorPlatform {

/// For builds without a store SDK. The player signs in with WeChat, Alipay, Apple, a platform account or as a guest.
class VexaChannel : public VexaBridgeChannel {
public:
    /// The game's hook for `DoGuestBind`.
    static inline Host::Callback<void()> OnDoGuestAccountBind;

    VexaLoginForm StartVexaGuestLogin;

    /// Outlives the approaches that use it.
    const std::shared_ptr<AppleSignIn> signInWithApple = std::make_shared<AppleSignIn>();

    VexaChannel() : VexaBridgeChannel(UserLoginApproach::VexaAccount) {}

    ChannelType Channel() const override;
    bool IsGuestAccount() const override;
    Task<ChannelResult> Init() override;
    void DoGuestBind() override;
    void Update() override;

protected:
    Task<std::shared_ptr<AccountInfo>> RunLogin(ChannelLogin login) override;

private:
    std::shared_ptr<ISDKUserApproach> userApproach;
};

}  // namespace QuorPlatform
