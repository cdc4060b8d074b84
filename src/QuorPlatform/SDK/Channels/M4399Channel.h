#pragma once

#include "QuorPlatform/SDK/Channels/ActivityChannel.h"

namespace QuorPlatform {

/// The 4399 store.
class M4399Channel : public ActivityChannel {
public:
    /// The game's key at the store, which it sets before `Init`.
    static inline std::int32_t GAME_KEY = 0;

    /// Set by `Init` and cleared by a failed login. A later success does not set it again; the game may.
    bool isLoginSucess = false;

    /// The game's hook for when the SDK reports a logout.
    Host::Callback<void()> OnLogoutAction;

    ChannelType Channel() const override { return ChannelType::M4399; }
    Task<ChannelResult> Init() override;

    /// True at once. The SDK's report comes later, to `OnLogoutAction`.
    Task<bool> Logout() override;

    Task<bool> Pay(std::int32_t RmbNum, std::string mark, std::string productName) override;
    using BaseChannel::Pay;

    void SetServerID(const std::string& serverId) override;
    void DoQuite() override;
    void OnLoginCallback(const std::string& ret) override;
    void OnLogoutCallback(const std::string& ret) override;
    void OnPayCallback(const std::string& ret) override;

protected:
    Task<std::shared_ptr<AccountInfo>> RunLogin(ChannelLogin login) override;

private:
    UserLoginApproach _userLoginApproach{};
};

}  // namespace QuorPlatform
