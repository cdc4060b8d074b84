/*
 * Pins the JSON format spoken with the platform servers, in both directions. For the requests,
 * each operation runs against the test server and its path and inner data text are compared
 * exactly, once with all text arguments present and once with them absent. For the answers, each
 * output record is read from JSON and written again, and the text must come back unchanged. Two
 * tests in between cover a new-user report, which a stored preference can switch off. Field order
 * matters throughout, because whole texts are compared.
 */
#include "Host/Engine/Device.h"
#include "Host/Engine/Preferences.h"
#include "Host/Mobile/ScriptedAndroid.h"
#include "Host/System/Errors.h"
#include "QuorPlatform/PlatformTest.h"
#include "QuorPlatform/SDK/SDKManager.h"

namespace QuorPlatform {
namespace {

using API = PlatformInterface;
using testing::ElementsAre;
using testing::IsEmpty;

/// What each operation posts, and where. It runs once with every text argument present and once with all absent.
class WireTest : public PlatformTest, public testing::WithParamInterface<bool> {
protected:
    // Gives the device fixed values, because some operations post them without receiving them as
    // arguments.
    WireTest() {
        Host::Device& device = Host::Device::Current();
        device.Model = "Model";
        device.UniqueIdentifier = "Unique";
        device.OperatingSystem = "OS";
    }

    // Takes the body as it looks with all arguments present and derives the absent form from it,
    // so each expectation is written once. The data is passed by value because it is rewritten
    // here.
    template <class T>
    void Expect(const Task<T>& operation, const std::string& path, std::string data) {
        if (!GetParam()) {
            // Replaces whole quoted texts, so {"passportId":"a"} becomes {"passportId":""} while
            // letters inside a key or a longer value stay. A fixed value equal to one of these
            // letters would be replaced too, so constants in an expectation must differ from them.
            for (const char* text : {"a", "b", "c", "d", "e", "f", "g", "h"}) {
                data = Host::ReplaceAll(data, Host::Json::Write(text), R"("")");
            }
            // The capitals lose their quotes as well: "X" becomes a bare null.
            for (const char* text : {"W", "X", "Y", "Z"}) {
                data = Host::ReplaceAll(data, Host::Json::Write(text), "null");
            }
        }
        // The operation must finish before the posts are taken. Taking them also clears the record
        // for the next call, and the single expected element proves that one operation posts once.
        EXPECT_EQ(Finish(operation).retCode, 0);
        EXPECT_THAT(TakePosts(), ElementsAre(Post{path, data}));
    }

    // Gives the text itself in the Present run and null in the Absent run. It is static, and so
    // can serve the member initializers below.
    static Text Argument(const char* text) { return GetParam() ? Text(text) : std::nullopt; }

    // When absent, the small letters must be posted as the empty text and the capitals as null.
    const Text a = Argument("a"), b = Argument("b"), c = Argument("c"), d = Argument("d");
    const Text e = Argument("e"), f = Argument("f"), g = Argument("g"), h = Argument("h");
    const Text W = Argument("W"), X = Argument("X"), Y = Argument("Y"), Z = Argument("Z");

    // The source id is not an argument of NewUserReport. The 77 is what its expected body shows.
    Support::ScopedValue<std::int32_t> sourceId{SDKManager::SourceId, 77};
};

// Runs each test for false and true, and names the runs after the state of the arguments.
INSTANTIATE_TEST_SUITE_P(, WireTest, testing::Bool(),
                         [](const auto& info) { return info.param ? "Present" : "Absent"; });

TEST_P(WireTest, AccountServer) {
    // The verification code is passed as X because it goes as null when absent, while the texts
    // around it go as empty ones.
    Expect(API::Register(a, b, X, 1, c, d), "/account/register",
           R"({"passportId":"a","password":"b","verifyCode":"X","source":1,"deviceName":"c","mac":"d"})");
    Expect(API::TouristsRegister(1, a, b), "/account/touristsRegister", R"({"source":1,"deviceName":"a","mac":"b"})");
    Expect(API::Login(a, b, c, d, e), "/account/login",
           R"({"passportId":"a","password":"b","channelID":"c","thirdUserId":"d","thirdToken":"e"})");
    Expect(API::UpdateUserAccount(a, b, c), "/account/updateUserAccount",
           R"({"passportId":"a","password":"b","userId":"c"})");
    Expect(API::TouristsBindAccount(a, b, c, 1, d, e), "/account/touristsBindAccount",
           R"({"touristsUserId":"a","bindChannel":"b","bindPlatform":"c","source":1,"userId":"d","userToken":"e"})");
    Expect(API::DeviceActive(a, 1), "/account/device/active", R"({"sourceId":1,"mac":"a"})");
    // The inner data has its own clientId, version and sign keys, null in both runs. They are
    // separate from the envelope's fields of the same names.
    Expect(API::Password(a, b, c, 1), "/account/password",
           R"({"passportId":"a","password":"b","newPassword":"c","verifyCode":1,)"
           R"("clientId":null,"version":null,"sign":null})");
    Expect(API::BindPhone(a, b, c), "/account/bindphone", R"({"phone":"a","verCode":"b","passportId":"c"})");
    Expect(API::UnBindPhone(a, b, c), "/account/unbindphone", R"({"phone":"a","verCode":"b","passportId":"c"})");
    // The card type is a constant of the request, so it is the same in both runs.
    Expect(API::BindingIdcard(a, b, c), "/account/certification",
           R"({"realName":"a","cardValue":"b","cardType":"ID_card","userId":"c"})");
    Expect(API::GetAlipayAuthInfo(), "/account/preauth/getAlipayAuthInfo", "{}");
    Expect(API::GetVercode(a, GetVercode::EnumVercodeType::UnbindTelephone), "/account/getvercode",
           R"({"phone":"a","tmplType":2})");
    // The arguments come as phone, then email, but the body has the email first. The letters show
    // which argument lands in which field.
    Expect(API::RetrievePassword(a, b, c, d, X), "/account/retrieve_pwd",
           R"({"passportId":"a","email":"c","phone":"b","newPassword":"d","verCode":"X"})");
    Expect(API::GetAntiInfo(a), "/account/anti/getAntiInfo", R"({"userId":"a"})");
    Expect(API::AntiBindIdCard(a, b, c), "/account/fcm/authentication/check",
           R"({"userId":"a","idNum":"b","name":"c"})");
    // Five thousand million does not fit into 32 bits, so the consumed time must stay a 64-bit
    // number all the way. The mac and the device identifier are both filled from the device's
    // unique identifier.
    Expect(API::NewUserReport(a, b, c, 5'000'000'000, d), "/account/loginprocess/report",
           R"({"sourceId":77,"mac":"Unique","deviceModel":"Model","deviceUniqueIdentifier":"Unique",)"
           R"("clientVersion":"a","clientVersionType":"b","step":"c","consumeTime":5000000000,"osVersion":"OS",)"
           R"("serverIndex":"d"})");
}

TEST_P(WireTest, LoginServer) {
    Expect(API::Serverlist(a, b, c, d, e, f, 1, g, h, X), "/login/serverlist",
           R"({"gameId":"a","zoneName":"b","userId":"c","userToken":"d","deviceName":"e","source":1,"mac":"f",)"
           R"("endPoint":"g","clientVersion":"h","areaId":"X"})");
    // The first argument is accepted but not posted; the body starts with the second, b.
    Expect(API::GetOneServer(a, b, c, d, e), "/login/getoneserver",
           R"({"zoneName":"b","userId":"c","userToken":"d","aCode":"e"})");
    // Without a count three notices are asked for. The next call shows that a given count replaces
    // the three.
    Expect(API::GetNotice(a), "/login/get_notice", R"({"noticeNum":3,"areaId":"a"})");
    Expect(API::GetNotice(a, 7), "/login/get_notice", R"({"noticeNum":7,"areaId":"a"})");
    Expect(API::GetUserInfo(a, b, 1), "/login/get_user_info", R"({"userId":"a","userToken":"b","dataIndex":1})");
    Expect(API::UploadUserInfo(a, b, 1, c), "/login/upload_user_info",
           R"({"userId":"a","userToken":"b","dataIndex":1,"dataContent":"c"})");
    Expect(API::ReportUserServer(a, b), "/login/reportUserServer", R"({"userId":"a","serverIndex":"b"})");
}

TEST_P(WireTest, CustomerServiceServer) {
    Expect(API::CustomServiceSubmitQuestion(a, b, c, d, e, f, g), "/service/submit_question",
           R"({"userId":"a","userToken":"b","userName":"c","serverIndex":"d","quTitle":"e","question":"f",)"
           R"("phoneType":"g"})");
    Expect(API::CustomServiceGetWoinfos(a, b, c), "/service/get_woinfos",
           R"({"userId":"a","userToken":"b","serverIndex":"c"})");
    Expect(API::CustomServiceGetWoDetail(a, b, c), "/service/get_wo_detail",
           R"({"userId":"a","userToken":"b","woId":"c"})");
    Expect(API::CustomServiceContinueQuestion(a, b, c, d), "/service/continue_question",
           R"({"userId":"a","userToken":"b","question":"c","woId":"d"})");
    Expect(API::CustomServiceDelWoinfo(a, b, c), "/service/del_woinfo", R"({"userId":"a","userToken":"b","woId":"c"})");
    using List = std::optional<std::vector<std::string>>;
    // An empty list and an absent one must stay different on the wire: [] against null. The
    // std::in_place form makes an optional that holds an empty vector, where List() holds nothing.
    for (const auto& [list, json] :
         {std::pair{List({{"1"}, {"2"}}), R"(["1","2"])"}, {List(std::in_place), "[]"}, {List(), "null"}}) {
        Expect(API::CustomServiceDelWoinfos(a, b, list), "/service/del_woinfos",
               R"({"userId":"a","userToken":"b","woIds":)" + std::string(json) + '}');
    }
    Expect(API::CustomServiceRedPoint(a, b, c), "/service/get_redpointflag",
           R"({"userId":"a","userToken":"b","serverIndex":"c"})");
    // Posts to the same path as CustomServiceSubmitQuestion, but with the server index as a number
    // instead of a text.
    Expect(API::SubmitQuestion(a, b, c, d, e, f, 1), "/service/submit_question",
           R"({"userId":"a","userToken":"b","userName":"c","serverIndex":1,"quTitle":"d","question":"e",)"
           R"("phoneType":"f"})");
}

TEST_P(WireTest, PaymentServer) {
    // The common start of three bodies, which differ just in the price put behind it. It must keep
    // its trailing comma and stay without a closing brace.
    const std::string order =
        R"({"userId":"a","productUid":"b","payType":"c","serverIndex":1,"source":2,"deviceName":"d",)";
    // When the price is left out it is still posted, as 0.
    Expect(API::CreatePayOrder(a, b, c, 1, 2, d), "/pay/pay/createPayOrder", order + R"("payPrice":0})");
    Expect(API::CreatePayOrder(a, b, c, 1, 2, d, 648), "/pay/pay/createPayOrder", order + R"("payPrice":648})");
    // The return address and the trade type are not arguments: they are posted as an empty text
    // and "APP" in both runs.
    Expect(API::AliPayUnifiedorder(a), "/pay/pay/aliUnifiedorder",
           R"({"orderUid":"a","returnUrl":"","trade_type":"APP"})");
    Expect(API::WeChatUnifiedorder(a), "/pay/pay/wechatUnifiedorder", R"({"orderUid":"a","trade_type":"APP"})");
    Expect(API::YsdkUnifiedorder(a, b, c, d, e, f, g, h), "/pay/pay/ysdkUnifiedorder",
           R"({"openId":"a","openKey":"b","payType":"c","pf":"d","pfkey":"e","zoneid":"f","goodsurl":"g",)"
           R"("orderUid":"h"})");
    Expect(API::ReportPayOrder(a, b, c, d, e, f), "/pay/pay/reportPayOrder",
           R"({"order_uid":"a","payType":"b","receipt_data":"c","purchaseData":"d","signture":"e","idfv":"f"})");
    // The price is a float and must be written in its short form, 0.99, not with the digits of its
    // nearest double.
    Expect(API::SimulateOrder(a, b, c, 1, 2, d, 0.99f), "/pay/pay/simulateOrder", order + R"("payPrice":0.99})");
    // All four fields go as null when absent, unlike the other payment bodies above, which post
    // empty texts.
    Expect(API::BiliBiliSignOrder(W, X, Y, Z), "/pay/pay/bilibiliUnifiedorder",
           R"({"out_trade_no":"W","username":"X","role":"Y","serverId":"Z"})");
    Expect(API::AligamesGameSign(X), "/pay/pay/get9gameSign", R"({"orderUid":"X"})");
    // The user comes first as an argument and second in the body, so X and Y appear in reverse.
    Expect(API::HeishaSignOrder(X, Y), "/pay/pay/blacksharkSign", R"({"orderUuid":"Y","userId":"X"})");
    // Shares its path with ReportPayOrder but sends different field names for the purchase data
    // and its signature.
    Expect(API::HuaweiReportPayOrder(a, b, c, d), "/pay/pay/reportPayOrder",
           R"({"order_uid":"a","payType":"b","inAppPurchaseData":"c","inAppDataSignature":"d"})");
    Expect(API::VivoSignOrderI(X), "/pay/pay/vivoSign", R"({"orderUuid":"X"})");
    Expect(API::VivoResendOrderI(X), "/pay/pay/vivoResendOrder", R"({"orderNo":"X"})");
    Expect(API::OppoSignOrderI(X), "/pay/pay/oppoNotifyUrl", R"({"orderUuid":"X"})");
}

TEST_P(WireTest, ReportServers) {
    // Started before the scripted Android exists, so the phone's values cannot be asked for and
    // the operation fails with an exception instead of posting.
    const auto withoutPhone = API::ReportActivate(a, b);
    EXPECT_THROW(withoutPhone.Result(), Host::Error);

    Host::ScriptedAndroid android;
    // The advertising id takes two calls: the first returns an object, and getId on it gives the
    // text. AdId is scripted in both runs and is therefore no letter.
    android.Return("getAdvertisingIdInfo", android.NewObject("info"));
    android.Return("getId", "AdId");
    // In the Absent run these three calls have no scripted result, and the values must reach the
    // body as null, just as Expect rewrites X, Y and Z.
    if (GetParam()) {
        android.Return("getIMEIDeviceId", "X");
        android.Return("androidOaid", "Y");
        android.Return("GetUserAgent", "Z");
    }
    Expect(API::AppsflyerRegister(a, b), "/appsflyer/report/register",
           R"({"userId":"a","appsflyerId":"","idfa":"","advertisingId":"AdId","registrationMethod":"b","os":"OS"})");
    Expect(API::AppsflyerinfoAddOrUpdate(a), "/appsflyer/report/infoAddOrUpdate",
           R"({"userId":"a","appsflyerId":"","idfa":"","advertisingId":"AdId","os":"OS"})");

    // The start shared by four bodies; the rest follows at each call, since one of them puts a
    // user id before the user agent.
    const std::string device = R"({"imei":"X","oaid":"Y","idfa":"","android_id":"","model":"Model","adType":"a",)";
    // The second argument must not turn up in the body. Its value "unused" would break the exact
    // comparison if it did.
    Expect(API::ReportActivate(a, "unused"), "/china/report/activate", device + R"("userAgent":"Z"})");
    Expect(API::ReportRegister(a, "unused"), "/china/report/register", device + R"("userAgent":"Z"})");
    Expect(API::ReportTwokeep(a, "unused"), "/china/report/twokeep", device + R"("userAgent":"Z"})");
    // The arguments are the user id and then the advertising type, so b is passed first to keep
    // "a" as adType in the shared start.
    Expect(API::DeviceInfoAddOrUpdate(b, a, "unused"), "/china/device/infoAddOrUpdate",
           device + R"("userId":"b","userAgent":"Z"})");
}

using NewUserReportTest = PlatformTest;

// The comparison is case-sensitive: "True" still lets the report go out, "true" stops it.
TEST_F(NewUserReportTest, OnlyTheExactPreferenceSwitchesItOff) {
    Host::Preferences::SetString("NEWUSERREPORT", "True");
    Finish(API::NewUserReport("1", "2", "3", 4));
    // The server index was left out of the call and is posted as the text "-1".
    EXPECT_THAT(TakePosts().at(0).second, testing::EndsWith(R"("serverIndex":"-1"})"));

    Host::Preferences::SetString("NEWUSERREPORT", "true");
    API::OnApiRequesting = [](IPlatformAPI&, bool) { ADD_FAILURE() << "The hook was told"; };
    // The result is read without running a frame, so a report that is switched off is complete at
    // once, with code 0, no hook call and nothing posted.
    EXPECT_EQ(API::NewUserReport("1", "2", "3", 4).Result().retCode, 0);
    EXPECT_THAT(TakePosts(), IsEmpty());
}

/// A record that gives back what it read has each of the keys, with that type, and no other.
template <class Record>
void ExpectRecord(const std::string& json) {
    // The comparison is textual, so the JSON passed in must have its keys in the order the record
    // writes them, without spaces, and with null spelled out for absent values.
    EXPECT_EQ(Host::Json::Write(Host::Json::Read<Record>(json)), json);
}

// Puts the three fields common to all outputs in front, so the callers list just the fields of
// their own.
template <class Output>
void ExpectOutput(const std::string& fields) {
    ExpectRecord<Output>(R"({"retCode":0,"retDes":"[]","error":null,)" + fields + '}');
}

// Needs no server or fixture, since the records are read and written directly.
TEST(AnswerTest, EachOutputKeepsEveryFieldOfItsAnswer) {
    ExpectOutput<Login::Output>(R"("userId":"1","token":"t","interfaceName":"login","phone":"138","realName":"安",)"
                                R"("idCard":"110","certification":true)");
    ExpectOutput<Password::Output>(R"("interfaceName":"password")");
    ExpectOutput<GetAlipayAuthInfo::Output>(R"("interfaceName":"auth","authInfo":"pid=1&sign=2")");
    ExpectOutput<Register::Output>(R"("userId":"1","interfaceName":"register")");
    ExpectOutput<TouristsRegister::Output>(
        R"("userId":"1","interfaceName":"t","passportId":"GUEST_1","password":"p","newUser":1)");
    // The amounts have fractions to show that they are not read as integers, while the flags
    // around them are whole numbers.
    ExpectOutput<GetAntiInfo::Output>(
        R"("antiInfo":{"antiTouristsInfo":{"touristsEnable":1,"isTourists":0},)"
        R"("antiUnderageInfo":{"underageEnable":1,"isBindIdCard":1,"idCard":"110"},)"
        R"("antiPayInfo":{"payLock":1,"canPay":1,"paySum":12.5,"payAgeFlag":2,"singlePay":50.5,"limitPay":200.5}},)"
        R"("fcmStatus":1)");
    // Each server entry has a code and a description of its own, apart from those of the whole
    // answer. Its serverIndex is a text, whereas GetOneServer below has a number under the same
    // key.
    ExpectOutput<ServerList::Output>(
        R"("serverlist":[{"gameId":"g","serverIndex":"1","zoneName":"z","serverName":"一区","serverIpPort":"h:1",)"
        R"("serverState":2,"recommend":"1","serverVersion":"1.0","apkURL":"u","sort":3,"retCode":100,"retDes":"d",)"
        R"("areaId":"4","serverGroupId":5,"serverGroupName":"n"}],"userId":"1","userToken":"t","newUser":1)");
    ExpectOutput<GetOneServer::Output>(
        R"("gameId":"g","zoneName":"z","serverIndex":1,"serverIpPort":"h:1","serverVersion":"1.0","userId":"2")");
    ExpectOutput<GetNotice::Output>(R"("noticeDetail":[{"noticeCont":"c","noticeId":1,"noticeTitle":"t"}])");
    // A null list must come back as null and not turn into an empty one.
    ExpectOutput<GetNotice::Output>(R"("noticeDetail":null)");
    ExpectOutput<GetUserInfo::Output>(R"("dataContent":"c","userId":"1")");

    // The user id is a number in this answer and a text in the next, although both operations post
    // to the same path.
    ExpectOutput<CustomServiceSubmitQuestion::Output>(R"("interfaceName":"submit","userId":1)");
    ExpectOutput<SubmitQuestion::Output>(R"("userId":"1")");
    // The times are in the range of milliseconds since 1970 and need 64 bits. The final digits 1
    // and 2 would reveal a loss of precision or a mix-up of the two.
    ExpectOutput<CustomServiceGetWoinfos::Output>(
        R"("woInfos":[{"qu_time":1700000000001,"woId":"1","looked":true,"ans_time":1700000000002,"quTitle":"t",)"
        R"("status":"2"}])");
    // The details arrive as a text that itself contains JSON, so the output keeps it as it is.
    // Detail, tested next, is the record for one of its entries.
    ExpectOutput<CustomServiceGetWoDetail::Output>(R"("details":"[]","followUp":true,"qutitle":"t")");
    ExpectRecord<CustomServiceGetWoDetail::Detail>(
        R"({"qu_time":1700000000001,"qu":"q","answer":[{"ans":"a","ans_admin":"gm","ans_time":1700000000002}]})");
    ExpectOutput<CustomServiceRedPoint::Output>(R"("flag":true,"count":2)");

    ExpectOutput<CreatePayOrder::Output>(R"("order_uid":"o")");
    ExpectOutput<SimulateOrder::Output>(R"("order_uid":"o")");
    ExpectOutput<aliPayUnifiedorder::Output>(R"("unifiedData":"a=1")");
    ExpectOutput<WeChatUnifiedorder::Output>(R"("unifiedData":"{}")");
    ExpectOutput<YsdkUnifiedorder::Output>(R"("url_params":"/v1")");
    // Here unifiedData is an object, while the Alipay and WeChat answers above have a text under
    // that key.
    ExpectOutput<BilibiliSignOrder::Output>(
        R"("unifiedData":{"uid":"1","username":"u","role":"r","serverId":"2","total_fee":600,"game_money":60,)"
        R"("out_trade_no":"o","subject":"s","body":"b","extension_info":"e","notify_url":"n","order_sign":"x"})");
    // The total is a decimal text, "6.00", and must keep its zeros, which a number would lose.
    ExpectOutput<HeishaSignOrder::Output>(
        R"("app_id":"1","product_code":"c","product_body":"b","product_detail":"d","total_amount":"6.00",)"
        R"("out_trade_no":"o","notify_url":"n","uid":"2","time_start":"3","time_expire":"4","sign":"x","buyNum":1)");
    ExpectOutput<AligamesGameSign::Output>(
        R"("amount":"6.00","accountId":"1","cpOrderId":"o","signType":"MD5","sign":"x")");
    ExpectOutput<VivoSignOrder::Output>(
        R"("appId":"1","cpOrderNumber":"o","productName":"p","productDesc":"d","orderAmount":"600","notifyUrl":"n",)"
        R"("signature":"x","signMethod":"MD5")");
    // The amount is a number here, where the Vivo answer above gives its orderAmount as a text.
    ExpectOutput<OppoSignOrder::OutPut>(R"("notifyUrl":"n","amount":600,"productName":"p","productDesc":"d")");
}

}  // namespace
}  // namespace QuorPlatform
