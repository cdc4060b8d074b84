#pragma once

#include "QuorPlatform/SDK/Channels/ActivityChannel.h"

namespace QuorPlatform {

/// The Downjoy store. Its answers mark a failure or a cancellation with a prefix.
class DownjoyChannel : public ActivityChannel {
public:
    ChannelType Channel() const override { return ChannelType::Downjoy; }
    Task<ChannelResult> Init() override;
    Task<bool> Logout() override;

    /// Passes on the first text.
    Task<bool> Pay(std::vector<std::string> paramList) override;
    using BaseChannel::Pay;

    void OnInitCallback(const std::string& ret) override;
    void OnLoginCallback(const std::string& ret) override;
    void OnLogoutCallback(const std::string& ret) override;
    void OnPayCallback(const std::string& ret) override;

protected:
    Task<std::shared_ptr<AccountInfo>> RunLogin(ChannelLogin login) override;
};

}  // namespace QuorPlatform
