#pragma once

#include "QuorPlatform/SDK/Channels/SingletonChannel.h"

namespace QuorPlatform {

/// The Huawei store. The game reports a purchase to the platform itself, and then has it consumed with `DonePay`.
class HuaweiChannel : public SingletonChannel {
public:
    // Of the last successful login.
    std::string uid;
    std::string nickName;

    // Of the last successful payment.
    std::string PayInAppPurchaseData;
    std::string PayInAppDataSignature;

    HuaweiChannel() : SingletonChannel(ClassSuffix, "HUAWEI") {}

    static Host::AndroidObject HUAWEI_JO() { return Singleton(ClassSuffix); }
    static void SetHuaweiSDK() { FetchSingleton(ClassSuffix); }

    ChannelType Channel() const override { return ChannelType::Huawei; }
    Task<ChannelResult> Init() override;
    Task<bool> Logout() override;

    /// The list is the product id and the order id.
    Task<bool> Pay(std::vector<std::string> paramList) override;
    using BaseChannel::Pay;

    /// Consumes a purchase whose goods have been delivered.
    void DonePay(const std::string& channelPayInAppPurchaseData);

    void CreateRole(const std::optional<CommonSDKSubmitData>& data) override;
    void DoQuite() override;
    void OnLogoutCallback(const std::string& ret) override;
    void OnPayCallback(const std::string& ret) override;

protected:
    Task<std::shared_ptr<AccountInfo>> RunLogin(ChannelLogin login) override;

private:
    static constexpr char ClassSuffix[] = ".HuaweiSDK";

    /// Gives whether the data could be read. Otherwise the last purchase stays.
    bool KeepPurchase(const std::string& data);
};

}  // namespace QuorPlatform
