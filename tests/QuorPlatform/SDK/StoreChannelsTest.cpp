// What the store channels refuse, and what each does beyond the operations that all have.

#include "Host/Engine/Application.h"
#include "QuorPlatform/SDK/Channels/AligamesChannel.h"
#include "QuorPlatform/SDK/Channels/BilibiliChannel.h"
#include "QuorPlatform/SDK/Channels/DownjoyChannel.h"
#include "QuorPlatform/SDK/Channels/HuaweiChannel.h"
#include "QuorPlatform/SDK/Channels/HykbChannel.h"
#include "QuorPlatform/SDK/Channels/M4399Channel.h"
#include "QuorPlatform/SDK/Channels/MgtvChannel.h"
#include "QuorPlatform/SDK/Channels/OppoChannel.h"
#include "QuorPlatform/SDK/Channels/U8Channel.h"
#include "QuorPlatform/SDK/Channels/VivoChannel.h"
#include "QuorPlatform/SDK/Channels/XiaomiChannel.h"
#include "QuorPlatform/SDK/Channels/YsChannel.h"
#include "QuorPlatform/SDK/SDKTest.h"

namespace QuorPlatform {
namespace {

using namespace testing;

class StoreChannelsTest : public SDKTest {
protected:
    template <class Adapter>
    std::string InitOutcome() {
        Install<Adapter>();
        return Outcome(SDKManager::Init());
    }

    template <class Adapter>
    std::string PayOutcome(Texts list) {
        Install<Adapter>();
        SignIn();
        return Outcome(SDKManager::Pay(std::move(list)));
    }

    template <class Adapter>
    std::string PayOutcome(std::size_t length) {
        return PayOutcome<Adapter>(Texts(length, "1"));
    }
};

TEST_F(StoreChannelsTest, AMissingSettingFailsInitBeforeAnyCall) {
    for (std::string* setting : {&BilibiliChannel::merchant_id, &BilibiliChannel::app_id, &BilibiliChannel::server_id,
                                 &BilibiliChannel::app_key}) {
        const Support::ScopedValue<std::string> unset(*setting, "");
        EXPECT_EQ(InitOutcome<BilibiliChannel>(), "raises set game id before use!");
    }
    EXPECT_EQ(Outcome(SDKManager::Login()), "raises StaticCallJavaClass haven't set yet in Bilibili");

    AligamesChannel::AliGameId = M4399Channel::GAME_KEY = 0;
    VivoChannel::appId = OppoChannel::appSecret = "";
    EXPECT_EQ(InitOutcome<AligamesChannel>(), "raises set game id before use!");
    EXPECT_EQ(Outcome(SDKManager::Login()), "raises StaticCallJavaClass haven't set yet in Ali");
    EXPECT_EQ(InitOutcome<M4399Channel>(), "raises set game id before use!");
    EXPECT_EQ(InitOutcome<VivoChannel>(), "raises appId is empty");
    EXPECT_EQ(InitOutcome<OppoChannel>(), "raises appSecret is empty");
    Install<XiaomiChannel>()->SetMiAppId("app");
    EXPECT_EQ(Outcome(SDKManager::Init()), "raises set MiAppId && MiAppKey before use!");
    Install<HeishaChannel>()->SetAppKey("SECRET-key");
    EXPECT_EQ(Outcome(SDKManager::Init()), "raises set AppId && AppKey before use!");
    EXPECT_THAT(TakeCalls(), IsEmpty());
}

TEST_F(StoreChannelsTest, ABadPayListReachesNoStore) {
    HuaweiChannel::SetHuaweiSDK();
    XiaomiChannel::SetSDK();
    HeishaChannel::SetSDK();
    EXPECT_THAT((Texts{PayOutcome<BilibiliChannel>(11), PayOutcome<BilibiliChannel>(13), PayOutcome<HuaweiChannel>(0),
                       PayOutcome<XiaomiChannel>(0), PayOutcome<HeishaChannel>(0), PayOutcome<VivoChannel>(7),
                       PayOutcome<VivoChannel>(9), PayOutcome<OppoChannel>(4), PayOutcome<OppoChannel>(6)}),
                Each("false"));
    EXPECT_THAT((Texts{PayOutcome<U8Channel>(12), PayOutcome<AligamesChannel>(6), PayOutcome<HuaweiChannel>(1),
                       PayOutcome<XiaomiChannel>(2), PayOutcome<DownjoyChannel>(0), PayOutcome<MgtvChannel>(0)}),
                Each("bad index"));
    for (const char* amount : {"6.00", "", "2147483648"}) {
        EXPECT_THAT(PayOutcome<OppoChannel>({"o1", amount, "Gem", "A gem", "url"}), HasSubstr("not a 32-bit integer"));
    }
    EXPECT_EQ(PayOutcome<M4399Channel>(3), "not implemented");
    EXPECT_THAT(TakeCalls(), IsEmpty());
}

TEST_F(StoreChannelsTest, OnlyMangoTakesARoleReportWithoutARecord) {
    const auto refuses = ThrowsMessage<Host::ArgumentError>("CommonSDKSubmitData is empty");
    const auto report = [] { SDKManager::SubmitSDKData(std::nullopt); };
    const auto create = [] { SDKManager::CreateRole(std::nullopt); };
    Install<VivoChannel>();
    EXPECT_THAT(report, refuses);
    EXPECT_THAT(create, refuses);
    Install<OppoChannel>();
    EXPECT_THAT(create, refuses);
    Install<AligamesChannel>();
    EXPECT_THAT(report, refuses);
    Install<MgtvChannel>();
    report();
    EXPECT_THAT(TakeCalls(), ElementsAre(R"(activity.gameSDKSubmitExtraData("null"))"));
}

TEST_F(StoreChannelsTest, TheCommonAnswersEndNo9gameOrBilibiliPayment) {
    const auto sendAll = [&] {
        for (const char* message : {"OnPayCallback", "onPayUserExit", "onCreateOrderSucc"}) {
            Send(message, "0");
        }
    };
    Start<AligamesChannel>();
    SignIn();
    const auto aligames = SDKManager::Pay(Texts(7, "1"));
    sendAll();
    EXPECT_EQ(Outcome(aligames), "waits");

    Relaunch();
    Start<BilibiliChannel>();
    SignIn();
    const auto bilibili = SDKManager::Pay({"x", "x", "x", "x", "x", "5000000000", "x", "x", "x", "x", "x", "x"});
    sendAll();
    EXPECT_EQ(Outcome(bilibili), "waits");
    EXPECT_THAT(TakeCalls(), ElementsAre(HasSubstr(R"(pay(0L, "x", "x", "x", 0, 0, "x")")));
}

TEST_F(StoreChannelsTest, BilibiliReportsAnInvalidAccountOnlyAfterASuccessfulInit) {
    const auto channel = Install<BilibiliChannel>();
    int reports = 0;
    const auto handler = channel->InvalidCallbackAction.Add([&] { ++reports; });
    const auto answerInitThenInvalidate = [&](const std::string& code) {
        Send("OnGSCSdkCallback", R"({"callbackType":"init","data":"","code":)" + code + "}");
        Send("OnGSCSdkCallback", R"({"callbackType":"AccountInvalid","code":0,"data":""})");
        return reports;
    };
    SDKManager::Init();
    EXPECT_EQ(answerInitThenInvalidate("200"), 0);
    EXPECT_EQ(answerInitThenInvalidate("10010"), 0) << "no init was waiting";
    SDKManager::Init();
    EXPECT_EQ(answerInitThenInvalidate("10010"), 1);
    channel->InvalidCallbackAction.Remove(handler);
    EXPECT_EQ(answerInitThenInvalidate("10010"), 1);
}

TEST_F(StoreChannelsTest, BilibiliKeepsTheUserReportsTheZoneAndStopsItsHeartOnExit) {
    const auto channel = Start<BilibiliChannel>();
    SDKManager::Login();
    Send("OnGSCSdkCallback", R"({"callbackType":"login","code":10010,)"
                             R"("data":"{\"uid\":\"u1\",\"access_token\":\"SECRET\",\"username\":\"Ann\"}"})");
    EXPECT_EQ(channel->uid + ' ' + channel->userName, "u1 Ann");
    EXPECT_THAT(log.Infos(), Contains(StartsWith(R"(OnGSCSdkCallback:{"callbackType":"login")")));
    EXPECT_THAT(log.Infos(), Contains(StartsWith(R"(OnGSCSdkCallback message: jsonstr={"callbackType":"login")")));

    SDKManager::NotifyZoneInfo({.server_id = "12", .server_name = "East", .role_id = "r9"});
    channel->StartHeart();
    Send("OnGSCSdkCallback", R"({"callbackType":"exit","code":0,"data":""})");
    EXPECT_TRUE(Host::Application::IsQuitRequested());
    EXPECT_THAT(TakeCalls(), ElementsAre(_, EndsWith(R"(.notifyZone("store-server", "East", "r9", null))"),
                                         EndsWith(".start()"), EndsWith(".stop()")));

    Relaunch();
    Start<BilibiliChannel>();
    Send("OnGSCSdkCallback", R"({"callbackType":"quit","code":0,"data":""})");
    EXPECT_TRUE(Host::Application::IsQuitRequested());
    EXPECT_THAT(TakeCalls(), IsEmpty());
}

TEST_F(StoreChannelsTest, HuaweiKeepsOnlyAWholeSuccessfulPurchase) {
    const auto channel = Start<HuaweiChannel>();
    SDKManager::Login();
    Send("LoginCallback", R"({"code":10010,"data":"{\"uid\":\"u1\",\"token\":\"SECRET\",\"nickname\":\"Ann)"
                          "\xE4\xB8"
                          R"(\"}"})");
    EXPECT_EQ(channel->uid + ' ' + channel->nickName, "u1 Ann�");

    const auto pay = [&](const std::string& code, const std::string& data) {
        const auto payment = SDKManager::Pay({"gem", "o1"});
        Send("OnPayCallback", R"({"code":)" + code + R"(,"data":)" + Host::Json::Write(data) + "}");
        return Outcome(payment) + ' ' + channel->PayInAppPurchaseData + ' ' + channel->PayInAppDataSignature;
    };
    EXPECT_EQ(pay("10010", R"({"inAppPurchaseData":"d1","inAppDataSignature":"s1"})"), "true d1 s1");
    EXPECT_EQ(pay("10001", R"({"inAppPurchaseData":"d2","inAppDataSignature":"s2"})"), "false d1 s1");
    EXPECT_THAT(log.Errors(), IsEmpty());
    EXPECT_EQ(pay("10010", R"({"inAppPurchaseData":"d3"})"), "false d1 s1");
    EXPECT_EQ(pay("10010", "not JSON"), "false d1 s1");
    EXPECT_THAT(log.Errors(), SizeIs(2));

    channel->DonePay("d1");
    EXPECT_EQ(TakeCalls().back(), R"(game.HuaweiSDK.instance.consumePurchase("d1"))");
}

TEST_F(StoreChannelsTest, ASingletonIsReachedOnlyAfterInitAndForALoginOnlyAfterTheChoice) {
    const auto xiaomi = Install<XiaomiChannel>();
    xiaomi->AgreedUserAgreement();
    EXPECT_EQ(Outcome(xiaomi->Login()), "waits");
    EXPECT_THAT(TakeCalls(), IsEmpty());

    EXPECT_THAT(Outcome(SDKManager::Init()), StartsWith("raises"));
    xiaomi->AgreedUserAgreement();
    std::make_shared<HeishaChannel>()->AgreedUserAgreement();
    const Host::TaskSource<UserLoginApproach> player;
    xiaomi->WaitUserChoose = [&] { return player.GetTask(); };
    SDKManager::Login();
    EXPECT_THAT(TakeCalls(), ElementsAre("game.XiaomiSDK.instance.agreedUserAgreement()"));
    player.SetResult(UserLoginApproach::Google);
    EXPECT_THAT(TakeCalls(), ElementsAre("game.XiaomiSDK.instance.login()"));
}

TEST_F(StoreChannelsTest, VivoResendsAnOrderOnlyWhenThePlatformAgrees) {
    Start<VivoChannel>()->OnPayComplete("o0");
    EXPECT_THAT(TakeCalls(), ElementsAre(R"(activity.OnPayComplete("o0"))"));
    EXPECT_THAT(log.Infos(), Contains("上报VivoSDK核销支付订单，订单号 【o0】"));

    Answer({{"/pay/pay/vivoResendOrder",
             {R"({"retCode":7,"retDes":"[\"没有\",\"b\",\"c\",\"d\",\"e\"]"})", R"({"retCode":0})"}}});
    Send("OnVivoResendOrderCallback", "o1");
    RunUntil([&] { return log.All().find("补单失败，错误代码7，错误原因没有") != std::string::npos; });
    EXPECT_THAT(TakeCalls(), IsEmpty());

    Send("OnVivoResendOrderCallback", "o2|t2");
    Install<BaseChannel>();  // The re-send runs on without its owner.
    Texts calls;
    RunUntil([&] { return !(calls = TakeCalls()).empty(); });
    EXPECT_THAT(calls, ElementsAre(R"(activity.ResendOrder("o2", "t2"))"));
    EXPECT_THAT(TakePosts(), ElementsAre(Pair(_, R"({"orderNo":"o1"})"), Pair(_, R"({"orderNo":"o2"})")));
}

TEST_F(StoreChannelsTest, YsdkKeepsTheFiveValuesOfAWholeLogin) {
    const auto channel = Start<YsChannel>();
    EXPECT_EQ(PlatformAPISetting::Channel, ChannelType::Ysdk_QQ);
    choice = UserLoginApproach::Ysdk_QQ;
    for (const char* answer : {"SECRET-a|open|SECRET-p|pf|SECRET-k", "1|2|3|4"}) {
        channel->Login();
        Send("LoginCallback", answer);
        EXPECT_THAT(TakeCalls(), ElementsAre("activity.LoginQQ()"));
        EXPECT_THAT(
            (Texts{channel->getAccessToken, channel->open_id, channel->getPayToken, channel->pf, channel->pf_key}),
            ElementsAre("SECRET-a", "open", "SECRET-p", "pf", "SECRET-k"));
    }
    choice = UserLoginApproach::WeChat;
    EXPECT_EQ(Outcome(SDKManager::Login()), "raises unknown login approach WeChat");
    EXPECT_THROW(channel->Channel(), Host::NotSupportedError);
}

TEST_F(StoreChannelsTest, ExtraMessagesReachTheGamesHooksWhenTheyAreSet) {
    struct GamesOwnChannel : YsChannel {};
    Texts heard;
    const auto sendAll = [&] {
        Send("OnGSCSdkCallback", "0");
        Send("OnGSCSdkCallback", "-1");
        Send("onLogoutCallBack", "any");
    };
    const auto ysdk = Start<GamesOwnChannel>();
    sendAll();
    ysdk->AntiAddicBackOnLoginAction = [&] { heard.emplace_back("back to login"); };
    sendAll();
    const auto mango = Install<MgtvChannel>();
    sendAll();
    mango->OnAction = [&](const std::string& text) { heard.push_back(text); };
    sendAll();
    const auto m4399 = Install<M4399Channel>();
    sendAll();
    m4399->OnLogoutAction = [&] { heard.emplace_back("logged out"); };
    sendAll();
    EXPECT_THAT(heard, ElementsAre("back to login", "0", "-1", "logged out"));
    EXPECT_THAT(log.Exceptions(), IsEmpty());
}

TEST_F(StoreChannelsTest, TheLogHandlerSeesNothingOfAnUnreadableLoginAnswer) {
    struct GamesHandler : Host::ILogHandler {
        Texts Seen;
        void LogFormat(Host::LogType, const Host::Object*, std::string_view,
                       std::span<const std::string_view>) override {}
        void LogException(const std::exception& exception, const Host::Object*) override {
            Seen.emplace_back(exception.what());
        }
    };
    const auto handler = std::make_shared<GamesHandler>();
    Host::Log::SetHandler(handler);
    const auto logInUnawaited = [&](UserLoginApproach approach) {
        choice = approach;
        SDKManager::Login();
        Send("LoginCallback", "SECRET");
    };
    Start<M4399Channel>();
    logInUnawaited(UserLoginApproach::M4399);
    Install<MgtvChannel>();
    logInUnawaited(UserLoginApproach::Mgtv);
    Install<HykbChannel>("3839");
    logInUnawaited(UserLoginApproach::Hykb);
    EXPECT_THAT(handler->Seen, ElementsAre("M4399 sdk login return error: ", "Mgtv sdk login return error: ",
                                           "hykb sdk login return error: "));
}

TEST_F(StoreChannelsTest, M4399RemembersAFailedLoginButNotASkippedOne) {
    const auto channel = Start<M4399Channel>();
    choice = UserLoginApproach{0};
    EXPECT_EQ(Outcome(channel->Login()), "none");
    EXPECT_TRUE(channel->isLoginSucess);
    SDKManager::SetServerID("12");
    EXPECT_THAT(TakeCalls(), ElementsAre(R"(activity.setServerID("12"))"));

    choice = UserLoginApproach::M4399;
    SDKManager::Login();
    Send("LoginCallback", "-1");
    Send("LoginCallback", "u1@SECRET");
    EXPECT_EQ(SignedIn(), "u1/SECRET");
    EXPECT_FALSE(channel->isLoginSucess);
}

TEST_F(StoreChannelsTest, MangoLogsInOnlyByItsOwnApproachAndWaitsForAShare) {
    const auto channel = Start<MgtvChannel>();
    EXPECT_EQ(SDKManager::AreaId, "");
    choice = UserLoginApproach::WeChat;
    EXPECT_EQ(Outcome(channel->Login()), "none");
    EXPECT_EQ(Outcome(SDKManager::ShareImage({"a", "b"})), "false");
    EXPECT_EQ(Outcome(SDKManager::ShareImage({"a", "b", "c", "d"})), "false");
    EXPECT_THAT(TakeCalls(), IsEmpty());

    for (const auto& [answer, outcome] : {std::pair{"0", "true"}, {"-1", "false"}}) {
        const auto share = SDKManager::ShareImage({"a", "b", "c"});
        Send("onShareCallBack", answer);
        EXPECT_EQ(Outcome(share), outcome);
        EXPECT_THAT(TakeCalls(), ElementsAre(R"(activity.shareImage("a", "b", "c"))"));
    }
}

}  // namespace
}  // namespace QuorPlatform
