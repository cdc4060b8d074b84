#pragma once

#include "QuorPlatform/SDK/Channels/ActivityChannel.h"

namespace QuorPlatform {

/// The vivo store.
class VivoChannel : public ActivityChannel {
public:
    /// The app's id at the store, which the game sets before `Init`.
    static inline std::string appId;

    // Of the last successful login.
    static inline std::string userName;
    static inline std::string openId;
    static inline std::string authToken;

    ChannelType Channel() const override { return ChannelType::Vivo; }
    Task<ChannelResult> Init() override;

    /// The list is the eight fields of the platform's vivo order signature. Any other length gives false.
    Task<bool> Pay(std::vector<std::string> paramList) override;
    using BaseChannel::Pay;

    void SubmitSDKData(const std::optional<CommonSDKSubmitData>& data) override;
    void CreateRole(const std::optional<CommonSDKSubmitData>& data) override;
    void DoQuite() override;
    void OnInitCallback(const std::string& ret) override;
    void OnLoginCallback(const std::string& ret) override;
    void OnPayCallback(const std::string& ret) override;

    /// Writes an order off at the SDK, once its goods have been delivered.
    void OnPayComplete(const std::string& orderNumber);

    /// Re-sends an unfinished order: first at the platform and, if that agrees, at the SDK. Nobody need wait for it.
    Task<> ResendOrder(std::string orderNo, std::string tansNo);

protected:
    Task<std::shared_ptr<AccountInfo>> RunLogin(ChannelLogin login) override;

private:
    void ReportRole(const CommonSDKSubmitData& role, std::string_view logLine);
};

}  // namespace QuorPlatform
