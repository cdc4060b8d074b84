#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "Host/Engine/Task.h"
#include "Host/System/Callback.h"
#include "QuorPlatform/Core/Requests/AccountServerRequests.h"
#include "QuorPlatform/Core/Requests/CustomServiceRequests.h"
#include "QuorPlatform/Core/Requests/LoginServerRequests.h"
#include "QuorPlatform/Core/Requests/PayRequests.h"
#include "QuorPlatform/Core/Requests/ReportRequests.h"

namespace QuorPlatform {

/// The publisher's platform services, one operation a request. Main thread only.
///
/// An operation always resolves to its output record: the server's answer, or return code -1 with the failure text.
/// Its task fails only for a missing setting, an address that is not valid, or an exception from the game's hook or
/// the phone. An absent text is posted as the empty text unless a comment says otherwise.
class PlatformInterface {
public:
    /// The number of texts in a server's description.
    static constexpr std::int32_t MaxLanguageTypeNum = 5;

    /// Told true before an operation's first send and false after its final outcome. The request lives that long.
    static inline Host::Callback<void(IPlatformAPI& request, bool busy)> OnApiRequesting;

    /// Which of a description's texts is in the game's language. Without the hook it is the first.
    static inline Host::Callback<std::int32_t()> GetLanguageType;

    static bool IsSuccess(const IPlatformOutput& output);
    static bool HasNetworkIssue(const IPlatformOutput& output);

    /// Picks the game's language from a JSON array of five texts. An array of another length gives the empty text,
    /// and anything else comes back as it is. Both are logged; it never raises.
    static Text ParsePlatformText(const Text& content);

    // The account server.

    /// An absent `verifyCode` is posted as null.
    static Task<RegisterWire::Output> Register(const Text& passportId, const Text& password, const Text& verifyCode,
                                               std::int32_t source, const Text& deviceName, const Text& mac);

    static Task<TouristsRegisterWire::Output> TouristsRegister(std::int32_t source, const Text& deviceName,
                                                               const Text& mac);
    static Task<LoginWire::Output> Login(const Text& passportId, const Text& password, const Text& channelID,
                                         const Text& thirdUserId, const Text& thirdToken);
    static Task<UpdateUserAccountWire::Output> UpdateUserAccount(const Text& passportId, const Text& password,
                                                                 const Text& userId);
    static Task<TouristsBindAccountWire::Output> TouristsBindAccount(const Text& touristsUserId,
                                                                     const Text& bindChannel, const Text& bindPlatform,
                                                                     std::int32_t source, const Text& userId,
                                                                     const Text& userToken);
    static Task<DeviceActiveWire::Output> DeviceActive(const Text& mac, std::int32_t source);
    static Task<PasswordWire::Output> Password(const Text& passportId, const Text& password, const Text& newPassword,
                                               std::int32_t verifyCode);
    static Task<BindphoneWire::Output> BindPhone(const Text& phone, const Text& verCode, const Text& passportId);
    static Task<UnBindphoneWire::Output> UnBindPhone(const Text& phone, const Text& verCode, const Text& passportId);
    static Task<BindIdcardWire::Output> BindingIdcard(const Text& realName, const Text& idcard, const Text& passportId);
    static Task<GetAlipayAuthInfoWire::Output> GetAlipayAuthInfo();
    static Task<GetVercodeWire::Output> GetVercode(const Text& phone, GetVercodeWire::EnumVercodeType tpType);

    /// An absent `verifyCode` is posted as null.
    static Task<RetrievePasswordWire::Output> RetrievePassword(const Text& passportId, const Text& phone,
                                                               const Text& mail, const Text& newPassword,
                                                               const Text& verifyCode);

    static Task<GetAntiInfoWire::Output> GetAntiInfo(const Text& userId);
    static Task<AntiBindIdCardWire::Output> AntiBindIdCard(const Text& userId, const Text& idCard,
                                                           const Text& realName);

    /// Sends nothing, and succeeds at once, when the game has set the preference "NEWUSERREPORT" to "true".
    static Task<NewUserReportWire::Output> NewUserReport(const Text& clientVersion, const Text& clientVersionType,
                                                         const Text& step, std::int64_t consumeTime,
                                                         const Text& serverIndex = "-1");

    // The login server.

    /// An absent `areaId` is posted as null.
    static Task<ServerListWire::Output> Serverlist(const Text& gameId, const Text& zoneName, const Text& userId,
                                                   const Text& userToken, const Text& deviceName, const Text& mac,
                                                   std::int32_t source, const Text& endPoint, const Text& clientVersion,
                                                   const Text& areaId);

    /// `gameId` is not sent.
    static Task<GetOneServerWire::Output> GetOneServer(const Text& gameId, const Text& zoneName, const Text& userId,
                                                       const Text& userToken, const Text& aCode);

    static Task<GetNoticeWire::Output> GetNotice(const Text& areaId, std::int32_t noticeNum = 3);
    static Task<GetUserInfoWire::Output> GetUserInfo(const Text& userId, const Text& userToken, std::int32_t dataIndex);
    static Task<UploadUserInfoWire::Output> UploadUserInfo(const Text& userId, const Text& userToken,
                                                           std::int32_t dataIndex, const Text& dataContent);
    static Task<ReportUserServerWire::Output> ReportUserServer(const Text& userId, const Text& serverIndex);

    // The customer-service server.

    static Task<CustomServiceSubmitQuestionWire::Output> CustomServiceSubmitQuestion(
        const Text& userId, const Text& userToken, const Text& userName, const Text& serverIndex, const Text& quTitle,
        const Text& question, const Text& phoneType);
    static Task<CustomServiceGetWoinfosWire::Output> CustomServiceGetWoinfos(const Text& userId, const Text& userToken,
                                                                             const Text& serverIndex);
    static Task<CustomServiceGetWoDetailWire::Output> CustomServiceGetWoDetail(const Text& userId,
                                                                               const Text& userToken, const Text& woId);
    static Task<CustomServiceContinueQuestionWire::Output> CustomServiceContinueQuestion(const Text& userId,
                                                                                         const Text& userToken,
                                                                                         const Text& question,
                                                                                         const Text& woId);
    static Task<CustomServiceDelWoinfoWire::Output> CustomServiceDelWoinfo(const Text& userId, const Text& userToken,
                                                                           const Text& woId);
    static Task<CustomServiceDelWoinfosWire::Output> CustomServiceDelWoinfos(
        const Text& userId, const Text& userToken, std::optional<std::vector<std::string>> woIds);
    static Task<CustomServiceRedPointWire::Output> CustomServiceRedPoint(const Text& userId, const Text& userToken,
                                                                         const Text& serverIndex);
    static Task<SubmitQuestionWire::Output> SubmitQuestion(const Text& userIds, const Text& userTokens,
                                                           const Text& userNames, const Text& quTitles,
                                                           const Text& questions, const Text& phoneTypes,
                                                           std::int32_t index);

    // The payment server.

    static Task<CreatePayOrderWire::Output> CreatePayOrder(const Text& userId, const Text& productUid,
                                                           const Text& payType, std::int32_t serverIndex,
                                                           std::int32_t source, const Text& deviceName,
                                                           std::int32_t payPrice = 0);
    static Task<aliPayUnifiedorderWire::Output> AliPayUnifiedorder(const Text& orderuid);
    static Task<WeChatUnifiedorderWire::Output> WeChatUnifiedorder(const Text& orderuid);
    static Task<YsdkUnifiedorderWire::Output> YsdkUnifiedorder(const Text& openId, const Text& openKey,
                                                               const Text& payType, const Text& pf, const Text& pfkey,
                                                               const Text& zoneid, const Text& goodsurl,
                                                               const Text& orderUid);
    static Task<ReportPayOrderWire::Output> ReportPayOrder(const Text& order_uid, const Text& payType,
                                                           const Text& receipt_data, const Text& purchaseData,
                                                           const Text& signture, const Text& idfv);
    static Task<SimulateOrderWire::Output> SimulateOrder(const Text& userId, const Text& productUid,
                                                         const Text& payType, std::int32_t serverIndex,
                                                         std::int32_t source, const Text& deviceName, float payPrice);
    static Task<HuaweiReportPayOrderWire::Output> HuaweiReportPayOrder(const Text& order_uid, const Text& payType,
                                                                       const Text& inAppPurchaseData,
                                                                       const Text& inAppDataSignature);

    // The payment server's signatures for the stores. These post an absent text as null.

    static Task<BilibiliSignOrderWire::Output> BiliBiliSignOrder(const Text& out_trade_no, const Text& username,
                                                                 const Text& role, const Text& serverId);
    static Task<AligamesGameSignWire::Output> AligamesGameSign(const Text& orderUid);
    static Task<HeishaSignOrderWire::Output> HeishaSignOrder(const Text& uid, const Text& orderId);
    static Task<VivoSignOrderWire::Output> VivoSignOrderI(const Text& orderUuid);
    static Task<VivoResendOrderWire::Output> VivoResendOrderI(const Text& orderNo);
    static Task<OppoSignOrderWire::Output> OppoSignOrderI(const Text& orderUuid);

    // The install-attribution server. The device's identifiers come from the SDK manager.

    static Task<AppsflyerRegisterWire::Output> AppsflyerRegister(const Text& userId, const Text& registrationMethod);
    static Task<AppsflyerinfoAddOrUpdateWire::Output> AppsflyerinfoAddOrUpdate(const Text& userId);

    // The advertising server. The device's identifiers come from the SDK manager, so `oaid` is not used.

    static Task<ReportActivateWire::Output> ReportActivate(const Text& adType, const Text& oaid);
    static Task<ReportRegisterWire::Output> ReportRegister(const Text& adType, const Text& oaid);
    static Task<ReportTwokeepWire::Output> ReportTwokeep(const Text& adType, const Text& oaid);
    static Task<DeviceInfoAddOrUpdateWire::Output> DeviceInfoAddOrUpdate(const Text& userId, const Text& adType,
                                                                         const Text& oaid);
};

}  // namespace QuorPlatform
