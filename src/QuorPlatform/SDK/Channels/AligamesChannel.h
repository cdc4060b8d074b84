#pragma once

#include "QuorPlatform/SDK/BaseChannel.h"

namespace QuorPlatform {

/// The 9game store, through static methods of the vendor's bridge class.
class AligamesChannel : public BaseChannel {
public:
    /// The game's id at the store, which it sets before `Init`.
    static inline std::int32_t AliGameId = 0;

    /// The vendor names its bridge class after the engine, so a port sets this.
    static inline std::string BridgeClass = "quor.host.AligamesBridge";

    ChannelType Channel() const override { return ChannelType::Ali; }
    Task<ChannelResult> Init() override;
    Task<bool> Logout() override;

    /// Passes on the first seven texts. True means only that the player has left the payment page: the SDK gives no
    /// other signal, so the game must ask its server whether the order was paid.
    Task<bool> Pay(std::vector<std::string> paramList) override;
    using BaseChannel::Pay;

    void SubmitSDKData(const std::optional<CommonSDKSubmitData>& data) override;
    void DoQuite() override;
    void OnInitCallback(const std::string& ret) override;
    void OnLoginCallback(const std::string& ret) override;
    void OnLogoutCallback(const std::string& ret) override;

    /// The SDK's own message, and the only way in which a payment ends.
    void OnAligameSdkCallback(const std::string& calltype, const std::string& json);

protected:
    Task<std::shared_ptr<AccountInfo>> RunLogin(ChannelLogin login) override;
};

}  // namespace QuorPlatform
