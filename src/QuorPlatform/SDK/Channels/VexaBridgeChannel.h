#pragma once

#include "QuorPlatform/SDK/Approaches/VexaLogin.h"
#include "QuorPlatform/SDK/BaseChannel.h"

namespace QuorPlatform {

/// What the Vexa, U8 and 4399 Kuaibao adapters share: the publisher's account form, and payment through the
/// publisher's Alipay and WeChat bridges.
class VexaBridgeChannel : public BaseChannel {
public:
    VexaLoginForm StartVexaLogin;
    VexaLoginTip ShowVexaLoginTip;

    /// `productName` picks the bridge, "AliPay" or "WeChat"; any other gives false. `mark` is the order text that the
    /// bridge pays, and holds the amount. An older payment ends as not paid.
    ///
    /// The bridge starts first. Until it has, giving up or any newer payment ends this one as not paid, and the pay
    /// call is never made.
    Task<bool> Pay(std::int32_t RmbNum, std::string mark, std::string productName) override;

    /// Ends a payment whose bridge is still starting, and goes on with `PayAtStore`.
    Task<bool> Pay(std::vector<std::string> paramList) override;

    void OnInitCallback(const std::string& ret) override;
    void OnLoginCallback(const std::string& ret) override;
    void OnPayCallback(const std::string& ret) override;

protected:
    explicit VexaBridgeChannel(UserLoginApproach firstApproach) : _userLoginApproach(firstApproach) {}

    virtual Task<bool> PayAtStore(std::vector<std::string> paramList) { return BaseChannel::Pay(std::move(paramList)); }

    /// The player's last choice.
    UserLoginApproach _userLoginApproach;

private:
    struct Bridge;

    Task<bool> PayThrough(Bridge bridge, std::string mark);

    /// Gives whether there was one.
    bool EndStartingPayment();

    /// The game may pay again as an older payment ends, inside the newer one's call. The count tells which is newest.
    std::uint64_t _paymentCount = 0;

    /// The last payment's wait for its bridge. Until it has ended, it is the channel's waiting init.
    std::optional<Task<ChannelResult>> _bridgeStart;
};

}  // namespace QuorPlatform
