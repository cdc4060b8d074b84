#pragma once

#include "QuorPlatform/SDK/Channels/ActivityChannel.h"

namespace QuorPlatform {

/// The Mango TV store. Its SDK also does the sharing, and names the area in its init answer.
class MgtvChannel : public ActivityChannel {
public:
    /// The game's hook that gets every extra message of the SDK.
    Host::Callback<void(const std::string&)> OnAction;

    ChannelType Channel() const override { return ChannelType::Mgtv; }
    Task<ChannelResult> Init() override;
    Task<bool> Logout() override;

    /// Passes on the first text.
    Task<bool> Pay(std::vector<std::string> paramList) override;
    using BaseChannel::Pay;

    /// Passes on three texts and waits for the outcome. Any other length gives false.
    Task<bool> ShareImage(std::vector<std::string> paramList) override;

    void SubmitSDKData(const std::optional<CommonSDKSubmitData>& data) override;
    void CreateRole(const std::optional<CommonSDKSubmitData>& data) override;
    void DoQuite() override;
    void OnInitCallback(const std::string& ret) override;
    void OnLoginCallback(const std::string& ret) override;
    void OnLogoutCallback(const std::string& ret) override;
    void OnPayCallback(const std::string& ret) override;
    void OnShareCallback(const std::string& ret) override;
    void OnAndroidCallback(const std::string& ret);

protected:
    Task<std::shared_ptr<AccountInfo>> RunLogin(ChannelLogin login) override;
};

}  // namespace QuorPlatform
