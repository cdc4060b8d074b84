#pragma once

#include "QuorCommon/Helpers/NullableAction.h"
#include "QuorPlatform/SDK/BaseChannel.h"
#include "QuorPlatform/SDK/Channels/StatusCodes.h"

namespace QuorPlatform {

/// The Bilibili store. Its bridge sends every answer through `OnGSCSdkCallback`; the common answers end nothing.
class BilibiliChannel : public BaseChannel, public StatusCodes {
public:
    /// The values of an answer's "callbackType".
    struct CallbackType {
        static constexpr char Init[] = "init";
        static constexpr char Pay[] = "pay";
        static constexpr char SdkType[] = "sdkType";
        static constexpr char ChannelId[] = "channelId";
        static constexpr char Fingerprint[] = "fingerprint";
        static constexpr char IsLogin[] = "isLogin";
        static constexpr char Login[] = "login";
        static constexpr char Logout[] = "logout";
        static constexpr char GetUserInfo[] = "getUserInfo";
        static constexpr char AccountProtect[] = "accountProtect";
        static constexpr char AgreementWithLicence[] = "agreementWithLicence";
        static constexpr char AgreementWithPrivacy[] = "agreementWithPrivacy";
        static constexpr char GeetestView[] = "geetestView";
        static constexpr char AccountInvalid[] = "AccountInvalid";
        static constexpr char IsRealNameAuth[] = "isRealNameAuth";
        static constexpr char Exit[] = "exit";
        static constexpr char Quit[] = "quit";
    };

    // The game's configuration at the store, which it sets before `Init`.
    static inline std::string merchant_id;
    static inline std::string app_id;
    static inline std::string server_id;
    static inline std::string app_key;

    // Of the last successful login.
    std::string uid;
    std::string userName;

    /// Raised when the SDK declares the account invalid, once an init has succeeded.
    QuorCommon::NullableAction<> InvalidCallbackAction;

    ChannelType Channel() const override { return ChannelType::Bilibili; }
    Task<ChannelResult> Init() override;
    Task<bool> Logout() override;

    /// The list is the twelve fields of the platform's Bilibili order signature. Any other length gives false.
    Task<bool> Pay(std::vector<std::string> paramList) override;
    using BaseChannel::Pay;

    void NotifyZone(const NotifyZoneInfo& data) override;
    void CreateRole(const std::optional<CommonSDKSubmitData>& data) override;
    void DoQuite() override;

    // The SDK's heartbeat.
    void StartHeart();
    void StopHeart();

    /// An answer that cannot be read raises a `Host::FormatError` and ends nothing.
    void OnGSCSdkCallback(const std::string& jsonstr);

protected:
    Task<std::shared_ptr<AccountInfo>> RunLogin(ChannelLogin login) override;

private:
    bool is_initSucess = false;
};

}  // namespace QuorPlatform
