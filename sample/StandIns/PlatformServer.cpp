#include "StandIns/PlatformServer.h"

#include <algorithm>
#include <iterator>
#include <utility>
#include <vector>

#include "Host/System/Digest.h"
#include "Host/System/Errors.h"
#include "Host/System/Format.h"
#include "Host/System/Json.h"

namespace StandIns {
namespace {

constexpr int LanguageCount = 5;

struct Refusal {
    int Code;
    std::string_view Description;
};

constexpr Refusal WrongSignature{101, "The signature is wrong"};
constexpr Refusal UnknownClient{102, "The client id is unknown"};
constexpr Refusal BadParameter{103, "A parameter is wrong"};
constexpr Refusal UnknownPassport{201, "The passport is unknown"};
constexpr Refusal WrongPassword{202, "The password is wrong"};
constexpr Refusal UnknownUser{300, "The user id is unknown"};

constexpr std::string_view Success = R"({"retCode":0})";

constexpr std::string_view ServerList = R"({"retCode":0,"newUser":0,"serverlist":[
    {"serverIndex":"1","serverName":"Misty Vale","serverIpPort":"127.0.0.1:7001","serverState":1,"recommend":"1"},
    {"serverIndex":"2","serverName":"Iron Maze","serverIpPort":"127.0.0.1:7002","serverState":1,"recommend":"0"}]})";

// What it tells every area.
constexpr std::string_view Notices[] = {
    R"({"noticeCont":"Every level gives double gold this week.","noticeId":2,"noticeTitle":"Gold week"})",
    R"({"noticeCont":"The servers rest on Tuesday from 06:00 to 08:00.","noticeId":1,"noticeTitle":"Maintenance"})",
};

constexpr std::string_view AdultAntiInfo = R"({"retCode":0,"fcmStatus":0,"antiInfo":{
    "antiTouristsInfo":{"touristsEnable":1,"isTourists":0},
    "antiUnderageInfo":{"underageEnable":1,"isBindIdCard":1},
    "antiPayInfo":{"payLock":0,"canPay":1,"payAgeFlag":4}}})";

void RefuseUnless(bool holds, const Refusal& refusal) {
    if (!holds) {
        throw refusal;
    }
}

std::string ToJson(const Refusal& refusal) {
    const std::string description = Host::Json::Write(std::vector(LanguageCount, refusal.Description));
    return Host::Format(R"({{"retCode":{0},"retDes":{1}}})", refusal.Code, Host::Json::Write(description));
}

void RequireUser(Host::JsonValue data) {
    RefuseUnless(data["userId"].AsText() == PlatformServer::UserId, UnknownUser);
}

/// The newest notices, as many as are asked for.
std::string ListNotices(Host::JsonValue data) {
    const std::int32_t count = data["noticeNum"].AsInt32();
    RefuseUnless(count >= 0, BadParameter);
    const std::vector<std::string_view> listed(
        std::begin(Notices), std::begin(Notices) + std::min<std::ptrdiff_t>(count, std::ssize(Notices)));
    return Host::Format(R"({{"retCode":0,"noticeDetail":[{0}]}})", Host::Join(listed, ","));
}

}  // namespace

PlatformServer::PlatformServer(Options options)
    : _options(std::move(options)),
      _server([this](const LoopbackServer::Request& request) { return Serve(request); }) {}

LoopbackServer::Response PlatformServer::Serve(const LoopbackServer::Request& request) {
    try {
        const Host::JsonDocument document(Open(request.Body));
        const Host::JsonValue data = document.Root();
        if (request.Path == "/login") {
            return {.Body = Login(data)};
        }
        if (request.Path == "/serverlist") {
            RequireUser(data);
            return {.Body = std::string(ServerList)};
        }
        if (request.Path == "/get_user_info") {
            RequireUser(data);
            // No slot of the user's data has been written here.
            return {.Body = Host::Format(R"({{"retCode":0,"dataContent":"","userId":"{0}"}})", UserId)};
        }
        if (request.Path == "/get_notice") {
            return {.Body = ListNotices(data)};
        }
        if (request.Path == "/report/activate" || request.Path == "/loginprocess/report") {
            return {.Body = std::string(Success)};
        }
        if (request.Path == "/anti/getAntiInfo") {
            RequireUser(data);
            return {.Body = std::string(AdultAntiInfo)};
        }
        if (request.Path == "/pay/createPayOrder") {
            return {.Body = CreateOrder(data)};
        }
        if (request.Path == "/pay/aliUnifiedorder") {
            return {.Body = AlipayOrder(data)};
        }
        return {.Status = 404};
    } catch (const Refusal& refusal) {
        return {.Body = ToJson(refusal)};
    } catch (const Host::FormatError&) {
        return {.Body = ToJson(BadParameter)};
    }
}

std::string PlatformServer::Open(std::string_view body) const {
    const Host::JsonDocument envelope(body);
    const auto field = [&](std::string_view key) {
        return Host::Json::Read<std::optional<std::string>>(envelope.Root()[key]).value_or("");
    };
    RefuseUnless(field("clientId") == _options.ClientId, UnknownClient);
    const std::string text =
        _options.ClientId + field("data") + field("version") + field("salt") + _options.ClientSecret;
    RefuseUnless(field("sign") == Host::Digest::Md5(Host::AsBytes(text)), WrongSignature);
    return field("data");
}

std::string PlatformServer::Login(Host::JsonValue data) const {
    RefuseUnless(data["passportId"].AsText() == _options.Account, UnknownPassport);
    RefuseUnless(data["password"].AsText() == _options.Password, WrongPassword);
    return Host::Format(R"({{"retCode":0,"userId":"{0}","token":"token-of-{0}","phone":"","certification":true}})",
                        UserId);
}

std::string PlatformServer::CreateOrder(Host::JsonValue data) {
    RequireUser(data);
    const std::string order = Host::Format("order-{0}", _orders.size() + 1);
    _orders.insert(order);
    return Host::Format(R"({{"retCode":0,"order_uid":"{0}"}})", order);
}

std::string PlatformServer::AlipayOrder(Host::JsonValue data) const {
    const std::string order = data["orderUid"].AsText();
    RefuseUnless(_orders.contains(order), BadParameter);
    return Host::Format(R"({{"retCode":0,"unifiedData":"method=alipay.trade.app.pay&out_trade_no={0}"}})", order);
}

}  // namespace StandIns
