#include "QuorPlatform/Core/PlatformInterface.h"

#include <utility>

#include "Host/Engine/Device.h"
#include "Host/Engine/Log.h"
#include "Host/Engine/Preferences.h"
#include "Host/Engine/Waits.h"
#include "Host/System/Errors.h"
#include "Host/System/Format.h"
#include "Host/System/MaskSecrets.h"
#include "QuorPlatform/SDK/SDKManager.h"

namespace QuorPlatform {
namespace {

std::string SafeString(const Text& src) {
    return src.value_or("");
}

/// The send loop. The caller keeps the request alive until it ends.
Task<> APISend(IPlatformAPI* api) {
    PlatformInterface::OnApiRequesting.CallIfSet(*api, true);
    const bool spins = PlatformAPISetting::SpinRequestMode;
    while (true) {
        api->Send();
        co_await Host::WaitUntil([api] { return !api->Waiting(); });
        if (!spins || !PlatformInterface::HasNetworkIssue(*api->PlatformOutput())) {
            break;
        }
        co_await Host::WaitSeconds(PlatformAPISetting::SpinRetryInterval);
    }
    PlatformInterface::OnApiRequesting.CallIfSet(*api, false);
}

template <class Wire>
Task<typename Wire::Output> Run(typename Wire::Input input) {
    PlatformRequest<Wire> request(std::move(input));
    co_await APISend(&request);
    co_return *request.RequestOutput();
}

template <class Wire>
Task<typename Wire::Output> RunAttributionReport(typename Wire::Input input) {
    input.appsflyerId = "";
    input.advertisingId = SDKManager::GetAdvertisingID(true);
    input.idfa = SDKManager::GetAdvertisingID(false);
    input.os = Host::Device::Current().OperatingSystem;
    co_return co_await Run<Wire>(std::move(input));
}

template <class Wire>
Task<typename Wire::Output> RunDeviceReport(typename Wire::Input input) {
    input.android_id = co_await SDKManager::GetAndroidId();
    input.idfa = SDKManager::GetAdvertisingID(false);
    input.imei = SDKManager::GetAndroidIMEI();
    input.model = Host::Device::Current().Model;
    input.oaid = SDKManager::GetOAID();
    input.userAgent = SDKManager::GetUserAgent();
    co_return co_await Run<Wire>(std::move(input));
}

}  // namespace

bool PlatformInterface::IsSuccess(const IPlatformOutput& output) {
    return output.RetCode() == PlatformAPISetting::SuccessRetCode;
}

bool PlatformInterface::HasNetworkIssue(const IPlatformOutput& output) {
    return output.RetCode() == PlatformAPISetting::NetworkIssueRetCode;
}

Text PlatformInterface::ParsePlatformText(const Text& content) {
    try {
        const auto texts = Host::Json::Read<std::vector<Text>>(SafeString(content));
        if (std::ssize(texts) != MaxLanguageTypeNum) {
            Host::Log::Error(Host::Format("QuorPlatform::返回多语言字符串数组长度不为{0}, {1}", MaxLanguageTypeNum,
                                          Host::MaskSecrets(SafeString(content))));
            return "";
        }
        return Host::At(texts, GetLanguageType ? GetLanguageType() : 0);
    } catch (...) {
        Host::Log::Warning("解析平台服务器返回的json文本出错，需要开启平台服务器的多语言支持");
        return content;
    }
}

Task<RegisterWire::Output> PlatformInterface::Register(const Text& passportId, const Text& password,
                                                       const Text& verifyCode, std::int32_t source,
                                                       const Text& deviceName, const Text& mac) {
    return Run<RegisterWire>({
        .passportId = SafeString(passportId),
        .password = SafeString(password),
        .verifyCode = verifyCode,
        .source = source,
        .deviceName = SafeString(deviceName),
        .mac = SafeString(mac),
    });
}

Task<TouristsRegisterWire::Output> PlatformInterface::TouristsRegister(std::int32_t source, const Text& deviceName,
                                                                       const Text& mac) {
    return Run<TouristsRegisterWire>({.source = source, .deviceName = SafeString(deviceName), .mac = SafeString(mac)});
}

Task<LoginWire::Output> PlatformInterface::Login(const Text& passportId, const Text& password, const Text& channelID,
                                                 const Text& thirdUserId, const Text& thirdToken) {
    return Run<LoginWire>({
        .passportId = SafeString(passportId),
        .password = SafeString(password),
        .channelID = SafeString(channelID),
        .thirdUserId = SafeString(thirdUserId),
        .thirdToken = SafeString(thirdToken),
    });
}

Task<UpdateUserAccountWire::Output> PlatformInterface::UpdateUserAccount(const Text& passportId, const Text& password,
                                                                         const Text& userId) {
    return Run<UpdateUserAccountWire>(
        {.passportId = SafeString(passportId), .password = SafeString(password), .userId = SafeString(userId)});
}

Task<TouristsBindAccountWire::Output> PlatformInterface::TouristsBindAccount(const Text& touristsUserId,
                                                                             const Text& bindChannel,
                                                                             const Text& bindPlatform,
                                                                             std::int32_t source, const Text& userId,
                                                                             const Text& userToken) {
    return Run<TouristsBindAccountWire>({
        .touristsUserId = SafeString(touristsUserId),
        .bindChannel = SafeString(bindChannel),
        .bindPlatform = SafeString(bindPlatform),
        .source = source,
        .userId = SafeString(userId),
        .userToken = SafeString(userToken),
    });
}

Task<DeviceActiveWire::Output> PlatformInterface::DeviceActive(const Text& mac, std::int32_t source) {
    return Run<DeviceActiveWire>({.sourceId = source, .mac = SafeString(mac)});
}

Task<PasswordWire::Output> PlatformInterface::Password(const Text& passportId, const Text& password,
                                                       const Text& newPassword, std::int32_t verifyCode) {
    return Run<PasswordWire>({
        .passportId = SafeString(passportId),
        .password = SafeString(password),
        .newPassword = SafeString(newPassword),
        .verifyCode = verifyCode,
    });
}

Task<BindphoneWire::Output> PlatformInterface::BindPhone(const Text& phone, const Text& verCode,
                                                         const Text& passportId) {
    return Run<BindphoneWire>(
        {.phone = SafeString(phone), .verCode = SafeString(verCode), .passportId = SafeString(passportId)});
}

Task<UnBindphoneWire::Output> PlatformInterface::UnBindPhone(const Text& phone, const Text& verCode,
                                                             const Text& passportId) {
    return Run<UnBindphoneWire>(
        {.phone = SafeString(phone), .verCode = SafeString(verCode), .passportId = SafeString(passportId)});
}

Task<BindIdcardWire::Output> PlatformInterface::BindingIdcard(const Text& realName, const Text& idcard,
                                                              const Text& passportId) {
    return Run<BindIdcardWire>({
        .realName = SafeString(realName),
        .cardValue = SafeString(idcard),
        .cardType = "ID_card",
        .userId = SafeString(passportId),
    });
}

Task<GetAlipayAuthInfoWire::Output> PlatformInterface::GetAlipayAuthInfo() {
    return Run<GetAlipayAuthInfoWire>({});
}

Task<GetVercodeWire::Output> PlatformInterface::GetVercode(const Text& phone, GetVercodeWire::EnumVercodeType tpType) {
    return Run<GetVercodeWire>({.phone = SafeString(phone), .tmplType = static_cast<std::int32_t>(tpType)});
}

Task<RetrievePasswordWire::Output> PlatformInterface::RetrievePassword(const Text& passportId, const Text& phone,
                                                                       const Text& mail, const Text& newPassword,
                                                                       const Text& verifyCode) {
    return Run<RetrievePasswordWire>({
        .passportId = SafeString(passportId),
        .email = SafeString(mail),
        .phone = SafeString(phone),
        .newPassword = SafeString(newPassword),
        .verCode = verifyCode,
    });
}

Task<GetAntiInfoWire::Output> PlatformInterface::GetAntiInfo(const Text& userId) {
    return Run<GetAntiInfoWire>({.userId = SafeString(userId)});
}

Task<AntiBindIdCardWire::Output> PlatformInterface::AntiBindIdCard(const Text& userId, const Text& idCard,
                                                                   const Text& realName) {
    return Run<AntiBindIdCardWire>(
        {.userId = SafeString(userId), .idNum = SafeString(idCard), .name = SafeString(realName)});
}

Task<NewUserReportWire::Output> PlatformInterface::NewUserReport(const Text& clientVersion,
                                                                 const Text& clientVersionType, const Text& step,
                                                                 std::int64_t consumeTime, const Text& serverIndex) {
    if (Host::Preferences::GetString("NEWUSERREPORT") == "true") {
        return Host::CompletedTask(NewUserReportWire::Output());
    }
    const Host::Device& device = Host::Device::Current();
    return Run<NewUserReportWire>({
        .sourceId = SDKManager::SourceId,
        .mac = device.UniqueIdentifier,
        .deviceModel = device.Model,
        .deviceUniqueIdentifier = device.UniqueIdentifier,
        .clientVersion = SafeString(clientVersion),
        .clientVersionType = SafeString(clientVersionType),
        .step = SafeString(step),
        .consumeTime = consumeTime,
        .osVersion = device.OperatingSystem,
        .serverIndex = SafeString(serverIndex),
    });
}

Task<ServerListWire::Output> PlatformInterface::Serverlist(const Text& gameId, const Text& zoneName, const Text& userId,
                                                           const Text& userToken, const Text& deviceName,
                                                           const Text& mac, std::int32_t source, const Text& endPoint,
                                                           const Text& clientVersion, const Text& areaId) {
    return Run<ServerListWire>({
        .gameId = SafeString(gameId),
        .zoneName = SafeString(zoneName),
        .userId = SafeString(userId),
        .userToken = SafeString(userToken),
        .deviceName = SafeString(deviceName),
        .source = source,
        .mac = SafeString(mac),
        .endPoint = SafeString(endPoint),
        .clientVersion = SafeString(clientVersion),
        .areaId = areaId,
    });
}

Task<GetOneServerWire::Output> PlatformInterface::GetOneServer(const Text& /*gameId*/, const Text& zoneName,
                                                               const Text& userId, const Text& userToken,
                                                               const Text& aCode) {
    return Run<GetOneServerWire>({
        .zoneName = SafeString(zoneName),
        .userId = SafeString(userId),
        .userToken = SafeString(userToken),
        .aCode = SafeString(aCode),
    });
}

Task<GetNoticeWire::Output> PlatformInterface::GetNotice(const Text& areaId, std::int32_t noticeNum) {
    return Run<GetNoticeWire>({.noticeNum = noticeNum, .areaId = SafeString(areaId)});
}

Task<GetUserInfoWire::Output> PlatformInterface::GetUserInfo(const Text& userId, const Text& userToken,
                                                             std::int32_t dataIndex) {
    return Run<GetUserInfoWire>(
        {.userId = SafeString(userId), .userToken = SafeString(userToken), .dataIndex = dataIndex});
}

Task<UploadUserInfoWire::Output> PlatformInterface::UploadUserInfo(const Text& userId, const Text& userToken,
                                                                   std::int32_t dataIndex, const Text& dataContent) {
    return Run<UploadUserInfoWire>({
        .userId = SafeString(userId),
        .userToken = SafeString(userToken),
        .dataIndex = dataIndex,
        .dataContent = SafeString(dataContent),
    });
}

Task<ReportUserServerWire::Output> PlatformInterface::ReportUserServer(const Text& userId, const Text& serverIndex) {
    return Run<ReportUserServerWire>({.userId = SafeString(userId), .serverIndex = SafeString(serverIndex)});
}

Task<CustomServiceSubmitQuestionWire::Output> PlatformInterface::CustomServiceSubmitQuestion(
    const Text& userId, const Text& userToken, const Text& userName, const Text& serverIndex, const Text& quTitle,
    const Text& question, const Text& phoneType) {
    return Run<CustomServiceSubmitQuestionWire>({
        .userId = SafeString(userId),
        .userToken = SafeString(userToken),
        .userName = SafeString(userName),
        .serverIndex = SafeString(serverIndex),
        .quTitle = SafeString(quTitle),
        .question = SafeString(question),
        .phoneType = SafeString(phoneType),
    });
}

Task<CustomServiceGetWoinfosWire::Output> PlatformInterface::CustomServiceGetWoinfos(const Text& userId,
                                                                                     const Text& userToken,
                                                                                     const Text& serverIndex) {
    return Run<CustomServiceGetWoinfosWire>(
        {.userId = SafeString(userId), .userToken = SafeString(userToken), .serverIndex = SafeString(serverIndex)});
}

Task<CustomServiceGetWoDetailWire::Output> PlatformInterface::CustomServiceGetWoDetail(const Text& userId,
                                                                                       const Text& userToken,
                                                                                       const Text& woId) {
    return Run<CustomServiceGetWoDetailWire>(
        {.userId = SafeString(userId), .userToken = SafeString(userToken), .woId = SafeString(woId)});
}

Task<CustomServiceContinueQuestionWire::Output> PlatformInterface::CustomServiceContinueQuestion(const Text& userId,
                                                                                                 const Text& userToken,
                                                                                                 const Text& question,
                                                                                                 const Text& woId) {
    return Run<CustomServiceContinueQuestionWire>({
        .userId = SafeString(userId),
        .userToken = SafeString(userToken),
        .question = SafeString(question),
        .woId = SafeString(woId),
    });
}

Task<CustomServiceDelWoinfoWire::Output> PlatformInterface::CustomServiceDelWoinfo(const Text& userId,
                                                                                   const Text& userToken,
                                                                                   const Text& woId) {
    return Run<CustomServiceDelWoinfoWire>(
        {.userId = SafeString(userId), .userToken = SafeString(userToken), .woId = SafeString(woId)});
}

Task<CustomServiceDelWoinfosWire::Output> PlatformInterface::CustomServiceDelWoinfos(
    const Text& userId, const Text& userToken, std::optional<std::vector<std::string>> woIds) {
    return Run<CustomServiceDelWoinfosWire>(
        {.userId = SafeString(userId), .userToken = SafeString(userToken), .woIds = std::move(woIds)});
}

Task<CustomServiceRedPointWire::Output> PlatformInterface::CustomServiceRedPoint(const Text& userId,
                                                                                 const Text& userToken,
                                                                                 const Text& serverIndex) {
    return Run<CustomServiceRedPointWire>(
        {.userId = SafeString(userId), .userToken = SafeString(userToken), .serverIndex = SafeString(serverIndex)});
}

Task<SubmitQuestionWire::Output> PlatformInterface::SubmitQuestion(const Text& userIds, const Text& userTokens,
                                                                   const Text& userNames, const Text& quTitles,
                                                                   const Text& questions, const Text& phoneTypes,
                                                                   std::int32_t index) {
    return Run<SubmitQuestionWire>({
        .userId = SafeString(userIds),
        .userToken = SafeString(userTokens),
        .userName = SafeString(userNames),
        .serverIndex = index,
        .quTitle = SafeString(quTitles),
        .question = SafeString(questions),
        .phoneType = SafeString(phoneTypes),
    });
}

Task<CreatePayOrderWire::Output> PlatformInterface::CreatePayOrder(const Text& userId, const Text& productUid,
                                                                   const Text& payType, std::int32_t serverIndex,
                                                                   std::int32_t source, const Text& deviceName,
                                                                   std::int32_t payPrice) {
    return Run<CreatePayOrderWire>({
        .userId = SafeString(userId),
        .productUid = SafeString(productUid),
        .payType = SafeString(payType),
        .serverIndex = serverIndex,
        .source = source,
        .deviceName = SafeString(deviceName),
        .payPrice = payPrice,
    });
}

Task<aliPayUnifiedorderWire::Output> PlatformInterface::AliPayUnifiedorder(const Text& orderuid) {
    return Run<aliPayUnifiedorderWire>({.orderUid = SafeString(orderuid), .returnUrl = "", .trade_type = "APP"});
}

Task<WeChatUnifiedorderWire::Output> PlatformInterface::WeChatUnifiedorder(const Text& orderuid) {
    return Run<WeChatUnifiedorderWire>({.orderUid = SafeString(orderuid), .trade_type = "APP"});
}

Task<YsdkUnifiedorderWire::Output> PlatformInterface::YsdkUnifiedorder(const Text& openId, const Text& openKey,
                                                                       const Text& payType, const Text& pf,
                                                                       const Text& pfkey, const Text& zoneid,
                                                                       const Text& goodsurl, const Text& orderUid) {
    return Run<YsdkUnifiedorderWire>({
        .openId = SafeString(openId),
        .openKey = SafeString(openKey),
        .payType = SafeString(payType),
        .pf = SafeString(pf),
        .pfkey = SafeString(pfkey),
        .zoneid = SafeString(zoneid),
        .goodsurl = SafeString(goodsurl),
        .orderUid = SafeString(orderUid),
    });
}

Task<ReportPayOrderWire::Output> PlatformInterface::ReportPayOrder(const Text& order_uid, const Text& payType,
                                                                   const Text& receipt_data, const Text& purchaseData,
                                                                   const Text& signture, const Text& idfv) {
    return Run<ReportPayOrderWire>({
        .order_uid = SafeString(order_uid),
        .payType = SafeString(payType),
        .receipt_data = SafeString(receipt_data),
        .purchaseData = SafeString(purchaseData),
        .signture = SafeString(signture),
        .idfv = SafeString(idfv),
    });
}

Task<SimulateOrderWire::Output> PlatformInterface::SimulateOrder(const Text& userId, const Text& productUid,
                                                                 const Text& payType, std::int32_t serverIndex,
                                                                 std::int32_t source, const Text& deviceName,
                                                                 float payPrice) {
    return Run<SimulateOrderWire>({
        .userId = SafeString(userId),
        .productUid = SafeString(productUid),
        .payType = SafeString(payType),
        .serverIndex = serverIndex,
        .source = source,
        .deviceName = SafeString(deviceName),
        .payPrice = payPrice,
    });
}

Task<HuaweiReportPayOrderWire::Output> PlatformInterface::HuaweiReportPayOrder(const Text& order_uid,
                                                                               const Text& payType,
                                                                               const Text& inAppPurchaseData,
                                                                               const Text& inAppDataSignature) {
    return Run<HuaweiReportPayOrderWire>({
        .order_uid = SafeString(order_uid),
        .payType = SafeString(payType),
        .inAppPurchaseData = SafeString(inAppPurchaseData),
        .inAppDataSignature = SafeString(inAppDataSignature),
    });
}

Task<BilibiliSignOrderWire::Output> PlatformInterface::BiliBiliSignOrder(const Text& out_trade_no, const Text& username,
                                                                         const Text& role, const Text& serverId) {
    return Run<BilibiliSignOrderWire>({
        .out_trade_no = out_trade_no,
        .username = username,
        .role = role,
        .serverId = serverId,
    });
}

Task<AligamesGameSignWire::Output> PlatformInterface::AligamesGameSign(const Text& orderUid) {
    return Run<AligamesGameSignWire>({.orderUid = orderUid});
}

Task<HeishaSignOrderWire::Output> PlatformInterface::HeishaSignOrder(const Text& uid, const Text& orderId) {
    return Run<HeishaSignOrderWire>({.orderUuid = orderId, .userId = uid});
}

Task<VivoSignOrderWire::Output> PlatformInterface::VivoSignOrderI(const Text& orderUuid) {
    return Run<VivoSignOrderWire>({.orderUuid = orderUuid});
}

Task<VivoResendOrderWire::Output> PlatformInterface::VivoResendOrderI(const Text& orderNo) {
    return Run<VivoResendOrderWire>({.orderNo = orderNo});
}

Task<OppoSignOrderWire::Output> PlatformInterface::OppoSignOrderI(const Text& orderUuid) {
    return Run<OppoSignOrderWire>({.orderUuid = orderUuid});
}

Task<AppsflyerRegisterWire::Output> PlatformInterface::AppsflyerRegister(const Text& userId,
                                                                         const Text& registrationMethod) {
    return RunAttributionReport<AppsflyerRegisterWire>(
        {.userId = SafeString(userId), .registrationMethod = SafeString(registrationMethod)});
}

Task<AppsflyerinfoAddOrUpdateWire::Output> PlatformInterface::AppsflyerinfoAddOrUpdate(const Text& userId) {
    return RunAttributionReport<AppsflyerinfoAddOrUpdateWire>({.userId = SafeString(userId)});
}

Task<ReportActivateWire::Output> PlatformInterface::ReportActivate(const Text& adType, const Text& /*oaid*/) {
    return RunDeviceReport<ReportActivateWire>({.adType = SafeString(adType)});
}

Task<ReportRegisterWire::Output> PlatformInterface::ReportRegister(const Text& adType, const Text& /*oaid*/) {
    return RunDeviceReport<ReportRegisterWire>({.adType = SafeString(adType)});
}

Task<ReportTwokeepWire::Output> PlatformInterface::ReportTwokeep(const Text& adType, const Text& /*oaid*/) {
    return RunDeviceReport<ReportTwokeepWire>({.adType = SafeString(adType)});
}

Task<DeviceInfoAddOrUpdateWire::Output> PlatformInterface::DeviceInfoAddOrUpdate(const Text& userId, const Text& adType,
                                                                                 const Text& /*oaid*/) {
    return RunDeviceReport<DeviceInfoAddOrUpdateWire>({.adType = SafeString(adType), .userId = SafeString(userId)});
}

}  // namespace QuorPlatform
