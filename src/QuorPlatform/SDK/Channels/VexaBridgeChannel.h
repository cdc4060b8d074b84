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
    /// bridge pays, and holds the amount. A payment that still waits for its answer ends as not paid.
    Task<bool> Pay(std::int32_t RmbNum, std::string mark, std::string productName) override;
    using BaseChannel::Pay;

    void OnInitCallback(const std::string& ret) override;
    void OnLoginCallback(const std::string& ret) override;
    void OnPayCallback(const std::string& ret) override;

protected:
    explicit VexaBridgeChannel(UserLoginApproach firstApproach) : _userLoginApproach(firstApproach) {}

    /// The player's last choice.
    UserLoginApproach _userLoginApproach;

private:
    struct Bridge;

    Task<bool> PayThrough(Bridge bridge, std::string mark);
};

}  // namespace QuorPlatform
