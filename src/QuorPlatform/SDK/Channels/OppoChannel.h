#pragma once

#include "QuorPlatform/SDK/Channels/ActivityChannel.h"

namespace QuorPlatform {

/// The OPPO store.
class OppoChannel : public ActivityChannel {
public:
    /// The app's secret at the store, which the game sets before `Init`.
    static inline std::string appSecret;

    ChannelType Channel() const override { return ChannelType::Oppo; }
    Task<ChannelResult> Init() override;

    /// The list is the order id, the amount, the product's name and description, and the address to notify.
    /// Any other length gives false, and an amount that is no 32-bit integer a `Host::FormatError`.
    Task<bool> Pay(std::vector<std::string> paramList) override;
    using BaseChannel::Pay;

    void SubmitSDKData(const std::optional<CommonSDKSubmitData>& data) override;
    void CreateRole(const std::optional<CommonSDKSubmitData>& data) override;
    void DoQuite() override;
    void OnLoginCallback(const std::string& ret) override;
    void OnPayCallback(const std::string& ret) override;

protected:
    Task<std::shared_ptr<AccountInfo>> RunLogin(ChannelLogin login) override;
};

}  // namespace QuorPlatform
