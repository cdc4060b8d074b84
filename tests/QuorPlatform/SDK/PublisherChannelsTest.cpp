// The channels that offer the publisher's own account and payment bridges: U8, Vexa and 4399 Kuaibao.

#include "Host/Engine/Device.h"
#include "Host/Engine/Log.h"
#include "Host/Engine/Waits.h"
#include "QuorPlatform/SDK/Channels/HykbChannel.h"
#include "QuorPlatform/SDK/Channels/U8Channel.h"
#include "QuorPlatform/SDK/Channels/VexaChannel.h"
#include "QuorPlatform/SDK/SDKTest.h"

namespace QuorPlatform {
namespace {

using namespace testing;
using Approach = UserLoginApproach;

// The bridges' class names, each with its final dot, so that a method and its arguments can be
// added to form the recorded call.
const std::string Alipay = "com.vexa.alilib.PylonbridgeAndroid.";
const std::string WeChat = "com.vexa.wechatlib.PylonbridgeAndroidWeChat.";
// The user id, token and personal data come from the accepted answer, while account and password
// are what the player typed. A login with other credentials changes only those two.
const std::string PlatformAccount =
    "p7/SECRET-p account=ann password=SECRET-pass phone=138 idCard=110 name=Ann certified";
const std::pair<std::string, std::string> LoginPost = {
    "/account/login",
    R"({"passportId":"ann","password":"SECRET-pass","channelID":"","thirdUserId":"","thirdToken":""})"};

using U8ChannelTest = SDKTest;

TEST_F(U8ChannelTest, APlatformLoginIsHandedToTheSdkWhoseAnswerIsTheAccount) {
    const auto channel = Start<U8Channel>();
    choice = Approach::VexaAccount;
    // A single call of SDKManager::Login uses both answers: after the refusal the form is asked
    // for again, which gives two posts and the tips 104 and 0.
    Answer({{"/account/login", {RefusedLogin, AcceptedLogin}}});
    const auto login = SDKManager::Login();
    // The login cannot be finished here, since after the accepted post it still waits for the SDK.
    RunUntil([&] { return tips.size() == 2; });
    EXPECT_THAT(tips, ElementsAre(104, 0));
    EXPECT_THAT(TakePosts(), ElementsAre(LoginPost, LoginPost));
    EXPECT_THAT(TakeCalls(), ElementsAre(R"(CallSpecialFunc(phone_login_result, gameUid="p7", phoneNum="138"))"));
    // Until the SDK has reported, the login belongs to the platform's own account, so the channel
    // is Vexa.
    EXPECT_EQ(channel->Channel(), ChannelType::Vexa);

    u8->ReportLogin({.IsSuccess = true, .UserId = "u8|1", .Token = "SECRET|u8"});
    Finish(login);
    // The account is the one the SDK reports, not p7 from the platform. The bars inside both
    // values must survive.
    EXPECT_EQ(SignedIn(), "u8|1/SECRET|u8");
    EXPECT_EQ(PlatformAPISetting::Channel, ChannelType::U8);
    EXPECT_FALSE(SDKManager::isSdkSwitchAccounts);
    EXPECT_THAT(log.Infos(), Contains(HasSubstr("user id u8|1")));

    Finish(SDKManager::Logout());
    EXPECT_EQ(channel->Channel(), ChannelType::Vexa);
    // These reports come without a waiting login. A success makes the channel U8, and a failure
    // takes it back to Vexa.
    for (const bool isSuccess : {true, false, true}) {
        u8->ReportLogin({.IsSuccess = isSuccess});
        RunFrames();
        EXPECT_EQ(channel->Channel(), isSuccess ? ChannelType::U8 : ChannelType::Vexa);
    }
    channel->Login();
    // Beginning a platform login is enough to return to Vexa, before anything is answered.
    EXPECT_EQ(channel->Channel(), ChannelType::Vexa);
}

TEST_F(U8ChannelTest, AnAccountFormThatANewerLoginHasOvertakenGoesNoFurther) {
    const auto channel = Start<U8Channel>();
    // Keeps the older login's form open until a newer login has begun.
    const Host::TaskSource<std::optional<VexaLoginUserInput>> slowForm;
    channel->StartVexaLogin = [&] { return slowForm.GetTask(); };
    Answer({{"/account/login", {AcceptedLogin}}});
    choice = Approach::VexaAccount;
    const auto older = SDKManager::Login();
    RunFrames();
    choice = Approach::U8;
    const auto newer = SDKManager::Login();
    RunFrames();
    EXPECT_THAT(TakeCalls(), ElementsAre("Login()"));

    // The player completes the old form too late. Its login ends as cancelled and hands nothing to
    // the SDK, whose next report belongs to the newer login.
    slowForm.SetResult(typed);
    RunUntil([&] { return older.IsDone(); });
    EXPECT_THROW(older.Result(), Host::CancelledError);
    EXPECT_THAT(TakeCalls(), IsEmpty());
    u8->ReportLogin({.IsSuccess = true, .UserId = "u1", .Token = "SECRET-1"});
    Finish(newer);
    EXPECT_EQ(SignedIn(), "u1/SECRET-1");
}

TEST_F(U8ChannelTest, AFailedSdkLoginIsAskedForAgainAndASwitchReplacesTheAccount) {
    const auto channel = Start<U8Channel>();
    choice = Approach::U8;
    Texts switchedTo;
    channel->OnSwitchAccountAction = [&] { switchedTo.push_back(SignedIn()); };
    int tries = 0;
    // The first try fails and the second succeeds, because the first field is true only when tries
    // reaches 2. One login of the manager covers both.
    u8->LoginScript = [&](const auto&) { return Host::U8LoginResult{++tries == 2, true, "u1", "SECRET-1"}; };
    Finish(SDKManager::Login());
    EXPECT_THAT(TakeCalls(), ElementsAre("Login()", "Login()"));

    // The second field marks a switch of account. With it u2 replaces u1, and without it the stray
    // report changes nothing, although it too is a success.
    u8->ReportLogin({true, true, "u2", "SECRET-2"});
    u8->ReportLogin({true, false, "stray", "SECRET-3"});
    RunFrames();
    // The hook also hears the login itself, whose answer carried the same mark. Each time the new
    // account is already in place when it is called.
    EXPECT_THAT(switchedTo, ElementsAre("u1/SECRET-1", "u2/SECRET-2"));
    EXPECT_EQ(SDKManager::RawUserId(), "u2");
    EXPECT_TRUE(SDKManager::isSdkSwitchAccounts);
}

TEST_F(U8ChannelTest, AStorePaymentGetsTheAnswerAndNotAnOlderOneWhoseBridgeWasStarting) {
    Start<U8Channel>();
    SignIn();
    // This payment waits for the Alipay bridge to start. The payment below goes to the SDK at once
    // and ends it.
    const auto big = SDKManager::Pay(648, "big", "AliPay");
    Texts list(13, "small");
    list[3] = "6.5";
    const auto small = SDKManager::Pay(list);
    // The bridge's answer comes when its payment has already ended, so no Alipay payment may
    // follow. The result after it then belongs to the list payment alone.
    Send("onInitCallBack", "0");
    Send("OnPayCallback", "9000|small");
    EXPECT_THAT((Texts{Outcome(big), Outcome(small)}), ElementsAre("false", "true"));
    EXPECT_THAT(TakeCalls(), ElementsAre(Alipay + R"(initSDK("SDKManager"))", HasSubstr(R"("price":0,)")));
}

TEST_F(U8ChannelTest, TheGameHearsOfLogoutsAndOfExitsThatTheSdkLeavesToIt) {
    // Not const, because the case later gives up its own hold on the channel.
    auto channel = Start<U8Channel>();
    // The key stays held for the whole case, so every frame offers an exit.
    Host::Device::Current().IsBackKeyHeld = true;
    u8->ReportLogout();
    RunFrames();  // Without hooks.

    Texts heard;
    channel->OnLoginOutAction = [&] { heard.emplace_back("logout"); };
    channel->OnDoQuitAction = [&] { heard.emplace_back("quit"); };
    u8->ReportLogout();
    RunFrames();
    // The SDK now deals with the exit itself, so the held key must not add a second "quit".
    u8->HandlesExit = true;
    RunFrames();

    // Both holders let go of the channel, here and in the manager. Later reports of the SDK must
    // reach neither its hooks nor the account.
    channel = nullptr;
    Install<BaseChannel>();
    u8->ReportLogout();
    u8->ReportLogin({true, true, "u1", "SECRET"});
    RunFrames();
    EXPECT_THAT(heard, ElementsAre("logout", "quit"));
    EXPECT_EQ(SignedIn(), "none");
    EXPECT_THAT(log.Exceptions(), IsEmpty());
}

TEST_F(U8ChannelTest, TheChannelNumberIsKeptOnceItIsANumberAndDecidesWhoUpdates) {
    const auto channel = Start<U8Channel>();
    EXPECT_FALSE(SDKManager::CustomForceUpdate());
    u8->ChannelNumber = "north";
    // A text that is no number counts as channel 0 and does not settle the number, so the SDK is
    // asked again. AreaId can still answer with the text.
    EXPECT_EQ(channel->U8CurChannel(), 0);
    u8->ChannelNumber = "";
    EXPECT_EQ(channel->U8CurChannel(), 0);
    EXPECT_EQ(channel->AreaId(), "north");

    u8->ChannelNumber = "22";
    // Number 22 leaves the update to the SDK, which is asked for it once. Neither 0 before nor 23
    // below does so.
    EXPECT_TRUE(SDKManager::CustomForceUpdate());
    u8->ChannelNumber = "23";
    // Once 22 has been read it is kept, and the SDK's change to 23 goes unnoticed.
    EXPECT_EQ(channel->U8CurChannel(), 22);
    EXPECT_EQ(channel->AreaId(), "22");

    // The number is kept by the channel object, so a new one reads 23.
    Install<U8Channel>();
    EXPECT_FALSE(SDKManager::CustomForceUpdate());
    Install<VexaChannel>();
    EXPECT_FALSE(SDKManager::CustomForceUpdate());
    EXPECT_THAT(TakeCalls(), ElementsAre("PerformFeature(update_force)"));
}

TEST_F(U8ChannelTest, DynamicParametersAreReadAnewAndByTheirType) {
    const auto channel = Install<U8Channel>();
    u8->DynamicParams = {{{"AdType", 4}, {"PKGURL", "https://store/app"}}};
    // The first half says whether the channel has a say in the address at all. U8 says true even
    // without parameters, and Vexa says false.
    EXPECT_EQ(SDKManager::GetOverridePkgUrl(), std::pair(true, Text("https://store/app")));
    EXPECT_THAT(log.Infos(),
                ElementsAre("U8 getDynamicParams:", "key:AdType  value:4", "key:PKGURL  value:https://store/app"));
    EXPECT_EQ(channel->getDynamicIntParams("AdType"), 4);
    // A value is not converted: asking for the wrong type gives the same default as an unknown
    // key, so a caller cannot tell the two apart.
    EXPECT_EQ(channel->getDynamicStringParams("AdType"), "");
    EXPECT_EQ(channel->getDynamicIntParams("PKGURL"), 0);
    EXPECT_EQ(channel->getDynamicIntParams("other"), 0);

    u8->DynamicParams.reset();
    EXPECT_EQ(SDKManager::GetOverridePkgUrl(), std::pair(true, Text("")));
    EXPECT_THAT(log.Errors(), ElementsAre("U8 getDynamicParams null"));
    Install<VexaChannel>();
    EXPECT_EQ(SDKManager::GetOverridePkgUrl(), std::pair(false, Text()));
}

TEST_F(U8ChannelTest, EachParameterIsLoggedAsTheMaskMasksANameAndItsValue) {
    const auto channel = Install<U8Channel>();
    // The names are deliberately out of order. The log lists them sorted by character code, where
    // PKGURL comes before appToken because capitals sort first.
    u8->DynamicParams = {{{"appToken", "SECRET-2"},
                          {"payPassword", "SECRET-3"},
                          {"extra", R"({"token":"SECRET-4"})"},
                          {"mirror", "https://u:SECRET-5@h/a"},
                          {"notice", "The token has expired"},
                          {"PKGURL", "https://store/app"},
                          {"sign", "0f3a"},
                          {"pfKey", 7}}};
    // The caller gets the real value. Only the log is masked.
    EXPECT_EQ(channel->getDynamicStringParams("appToken"), "SECRET-2");
    EXPECT_EQ(channel->getDynamicIntParams("pfKey"), 7);
    // A "sign" is hidden beside a secret, against which it could test a guess.
    const std::vector<std::string> lines = {"U8 getDynamicParams:",
                                            "key:PKGURL  value:https://store/app",
                                            "key:appToken  value:***",
                                            R"(key:extra  value:{"token":***})",
                                            "key:mirror  value:https://u:***@h/a",
                                            "key:notice  value:The token has expired",
                                            "key:payPassword  value:***",
                                            "key:pfKey  value:***",
                                            "key:sign  value:***"};
    // Each of the two reads above logs the full set.
    std::vector<std::string> twice = lines;
    twice.insert(twice.end(), lines.begin(), lines.end());
    EXPECT_THAT(log.Infos(), ElementsAreArray(twice));
}

TEST_F(U8ChannelTest, ALogListenerMayReadTheParametersAgainOrDropTheChannelWhileTheyAreLogged) {
    for (const bool isDropped : {false, true}) {
        // The shared pointer that Install returns ends with this statement, so replacing the
        // channel in the manager destroys it.
        U8Channel* const channel = Install<U8Channel>().get();  // Held by the manager alone.
        u8->DynamicParams = {{{"AdType", 4}, {"PKGURL", "https://store/app"}}};
        std::optional<std::int32_t> innerAdType;
        // Lets the listener act once. The flag is cleared only by the matching line, since the
        // comparison comes first and skips the exchange for other lines.
        bool isArmed = true;
        const Host::LogListener meddler([&](Host::LogType, const std::string& line) {
            if (line != "key:AdType  value:4" || !std::exchange(isArmed, false)) {
                return;
            }
            u8->DynamicParams = {{{"AdType", 5}, {"PKGURL", "https://store/other"}}};
            innerAdType = channel->getDynamicIntParams("AdType");
            if (isDropped) {
                // Destroys the channel while its own method is still logging further up the stack.
                // From then on that method may not touch its members.
                Install<VexaChannel>();
            }
        });
        log.Clear();
        // The outer read must finish with the set it started with, although the listener has
        // replaced it. It returns store/app, while the inner read already sees 5.
        EXPECT_EQ(channel->getDynamicStringParams(U8Channel::PKGURL), "https://store/app");
        EXPECT_EQ(innerAdType, 5);
        // The three lines of the inner read stand between the first and the last parameter of the
        // outer one.
        EXPECT_THAT(log.Infos(), ElementsAre("U8 getDynamicParams:", "key:AdType  value:4", "U8 getDynamicParams:",
                                             "key:AdType  value:5", "key:PKGURL  value:https://store/other",
                                             "key:PKGURL  value:https://store/app"));
    }
}

using VexaChannelTest = SDKTest;

TEST_F(VexaChannelTest, TheAccountFormsAwaitTheTipOfAFailureAndShowNoneOfASuccess) {
    for (const Approach approach : {Approach::VexaAccount, Approach::VexaGuest}) {
        Relaunch();
        const auto channel = Start<VexaChannel>();
        choice = approach;
        if (approach == Approach::VexaGuest) {
            // Moves the form to the guest hook and leaves the other empty, so a guest login that
            // used the wrong hook would raise.
            channel->StartVexaGuestLogin = std::exchange(channel->StartVexaLogin, nullptr);
        }
        // Stays open until the case closes the tip, which makes the wait visible.
        const Host::TaskSource<> tipClosed;
        tips.clear();
        channel->ShowVexaLoginTip = [&](const Login::Output& output) {
            tips.push_back(output.retCode);
            return tipClosed.GetTask();
        };
        Answer({{"/account/login", {RefusedLogin, AcceptedLogin}}});

        const auto refused = channel->Login();
        RunUntil([&] { return !tips.empty(); });
        // The refusal has arrived, but the login does not end before the player has closed the
        // tip.
        EXPECT_EQ(Outcome(refused), "waits");
        tipClosed.SetResult();
        EXPECT_EQ(Outcome(refused), "none");

        Finish(SDKManager::Login());
        EXPECT_EQ(SignedIn(), PlatformAccount);
        // Only the refusal is shown. The accepted login adds no 0, unlike on the U8 channel.
        EXPECT_THAT(tips, ElementsAre(104));
        EXPECT_THAT(TakePosts(), ElementsAre(LoginPost, LoginPost));
        EXPECT_EQ(PlatformAPISetting::Channel, ChannelType::Vexa);
    }
}

TEST_F(VexaChannelTest, ALoginThatIsOvertakenWhileItsTipIsShownEndsCancelled) {
    const auto channel = Start<VexaChannel>();
    choice = Approach::VexaAccount;
    const Host::TaskSource<> tipClosed;
    channel->ShowVexaLoginTip = [&](const Login::Output& output) {
        tips.push_back(output.retCode);
        return tipClosed.GetTask();
    };
    Answer({{"/account/login", {RefusedLogin}}});
    const auto older = channel->Login();
    RunUntil([&] { return !tips.empty(); });
    choice = Approach::WeChat;
    const auto newer = channel->Login();
    // Closing the tip wakes the older login after a newer one has begun. It ends as cancelled, not
    // as a plain refusal, and the newer one still waits for its bridge.
    tipClosed.SetResult();
    EXPECT_EQ(Outcome(older), "cancelled");
    EXPECT_EQ(Outcome(newer), "waits");
}

// Giving up answers a login, but this one waits for an init.
TEST_F(VexaChannelTest, GivingUpDoesNotReachALoginWhoseBridgeIsStarting) {
    Start<VexaChannel>();
    choice = Approach::WeChat;
    const auto login = SDKManager::Login();
    EXPECT_THAT(TakeCalls(), ElementsAre(HasSubstr("U2A_RegistAppIDtoWX")));
    // Gives up while the bridge is still starting. The login has not been asked for yet, so it
    // keeps waiting and goes on normally below.
    SDKManager::OnFinishCallBack();
    RunFrames();
    EXPECT_EQ(Outcome(login), "waits");

    Send("onInitCallBack", "0");
    EXPECT_THAT(TakeCalls(), ElementsAre(HasSubstr("U2A_Login")));
    Send("LoginCallback", "u1@SECRET");
    EXPECT_EQ(Outcome(login), "done");
    // For WeChat only the part after the @ is kept. Alipay's answer of the same form further down
    // also gives the user id.
    EXPECT_EQ(SignedIn(), "/SECRET");
}

// The payment's bridge start takes the wait of the login's. The login ends there for the game to see, and only the
// payment goes on.
TEST_F(VexaChannelTest, APaymentThatTakesTheWaitOfALoginsBridgeEndsThatLoginAndIsPaid) {
    const auto channel = Start<VexaChannel>();
    choice = Approach::WeChat;
    const auto login = SDKManager::Login();
    EXPECT_THAT(TakeCalls(), ElementsAre(HasSubstr("U2A_RegistAppIDtoWX")));
    const auto payment = channel->Pay(6, "order", "AliPay");
    RunFrames(3);
    EXPECT_EQ(Outcome(login), "cancelled");
    Send("onInitCallBack", "0");
    RunFrames(3);
    // The bridge that the login had begun to start is not asked for anything more. Both calls
    // belong to the payment.
    EXPECT_THAT(TakeCalls(),
                ElementsAre(Alipay + R"(initSDK("SDKManager"))", Alipay + R"(U2A_AppPayUsingZFB("order"))"));
    Send("OnPayCallback", "9000|ok");
    EXPECT_EQ(Outcome(payment), "true");
    EXPECT_EQ(SignedIn(), "none");
}

TEST_F(VexaChannelTest, AlipaySignsInWithThePlatformsAuthorisation) {
    const auto channel = Start<VexaChannel>();
    choice = Approach::aliPay;
    // The first answer refuses the authorisation, and the login ends before any bridge is touched.
    // The second gives the text that the sign-in call has to carry, and it serves the last two
    // logins.
    Answer({{"/account/preauth/getAlipayAuthInfo", {R"({"retCode":9})", R"({"retCode":0,"authInfo":"auth"})"}}});
    EXPECT_EQ(Finish(channel->Login()), nullptr);
    EXPECT_THAT(TakeCalls(), IsEmpty());
    EXPECT_THAT(server.TakeRequests().at(0).Body, HasSubstr(R"("channel":"Alipay")"));

    android->Answer("initSDK", "onInitCallBack", "no app");
    EXPECT_EQ(Finish(channel->Login()), nullptr);
    // The single call is the attempt to start the bridge. As that fails, no sign-in follows.
    EXPECT_THAT(TakeCalls(), SizeIs(1));

    android->Answer("initSDK", "onInitCallBack", "0");
    android->Answer("U2A_AppLoginUsingZFB", "LoginCallback", "u1@SECRET");
    Finish(SDKManager::Login());
    EXPECT_EQ(SignedIn(), "u1/SECRET");
    EXPECT_THAT(TakeCalls(),
                ElementsAre(Alipay + R"(initSDK("SDKManager"))", Alipay + R"(U2A_AppLoginUsingZFB("auth", true))"));
}

TEST_F(VexaChannelTest, AppleAnswersInAFrameOrAtOnce) {
    const auto channel = Start<VexaChannel>();
    choice = Approach::AppleSign;
    for (const bool atOnce : {false, true}) {
        apple->AnswersAtOnce = atOnce;
        apple->Answer.Error = "";
        // The token joins the three values of Apple's answer with commas.
        EXPECT_EQ(Finish(channel->Login())->Token, "a1,SECRET-code,SECRET-id");
        apple->Answer.Error = "cancelled by the user";
        EXPECT_EQ(Finish(channel->Login()), nullptr);
    }
    EXPECT_EQ(PlatformAPISetting::Channel, ChannelType::AppleSign);
    EXPECT_THAT(log.Infos(),
                IsSupersetOf({"DoSignInWithApple", "cancelled by the user", "DoSignInWithApple Complete"}));
}

TEST_F(VexaChannelTest, EachAppleSignInGetsItsOwnAnswer) {
    // Holds the completion of each sign-in, so that two can be open at once and be answered apart.
    struct SlowPlugIn : Host::ISignInWithApple {
        std::vector<Completion> Completions;
        void Login(Completion completion) override { Completions.push_back(std::move(completion)); }
        void Update() override {}
    };
    const auto plugIn = Host::InstallService<SlowPlugIn>();
    const auto channel = Start<VexaChannel>();
    choice = Approach::AppleSign;
    const auto first = channel->Login();
    const auto second = channel->Login();
    // The interruption belongs to the first sign-in, which ends as cancelled because it was
    // overtaken. It must not end the second, which waits for its own answer.
    plugIn->Completions.at(0)({.Error = "interrupted"});
    RunFrames();
    EXPECT_THAT((Texts{Outcome(first), Outcome(second)}), ElementsAre("cancelled", "waits"));
    plugIn->Completions.at(1)(apple->Answer);
    RunFrames();
    EXPECT_EQ(Outcome(second), "/a1,SECRET-code,SECRET-id");
}

TEST_F(VexaChannelTest, WeChatIsNotAskedForALoginWhenItsBridgeFailsToStart) {
    const auto channel = Start<VexaChannel>();
    choice = Approach::WeChat;
    const auto login = channel->Login();
    Send("onInitCallBack", "no app");
    EXPECT_EQ(Outcome(login), "none");
    // The one call is the bridge's start. A failed start must not be followed by U2A_Login.
    EXPECT_THAT(TakeCalls(), ElementsAre(HasSubstr("U2A_RegistAppIDtoWX")));
}

TEST_F(VexaChannelTest, AnApproachOutlivesItsReplacementAndItsChannel) {
    auto channel = Start<VexaChannel>();
    choice = Approach::aliPay;
    android->Answer("initSDK", "onInitCallBack", "0");
    // This login is overtaken before it has touched its bridge, and below it also loses its
    // channel.
    const auto alipay = channel->Login();
    choice = Approach::VexaAccount;
    Answer({{"/account/login", {RefusedLogin}}});
    const auto form = channel->Login();

    // Now neither the case nor the manager holds the channel while both logins are under way. They
    // must keep alive what they still need, and the form's login even shows its tip.
    channel = nullptr;
    Install<BaseChannel>();
    EXPECT_EQ(Finish(form), nullptr);
    EXPECT_THAT(tips, ElementsAre(104));
    RunUntil([&] { return alipay.IsDone(); });
    EXPECT_EQ(Outcome(alipay), "cancelled");
    EXPECT_THAT(TakeCalls(), IsEmpty()) << "the overtaken login does not start its bridge";
}

TEST_F(VexaChannelTest, GuestsAreKnownByTheirNameAndBoundByTheGame) {
    const auto channel = Start<VexaChannel>();
    EXPECT_FALSE(channel->IsGuestAccount());
    SignIn();
    EXPECT_FALSE(channel->IsGuestAccount());
    // The same signed-in account becomes a guest through its name alone.
    SDKManager::AccountInfo()->Account = "GUEST_1";
    EXPECT_TRUE(channel->IsGuestAccount());

    EXPECT_THAT([&] { channel->DoGuestBind(); }, ThrowsMessage<Host::Error>("Set OnDoAccountBind before use!"));
    int binds = 0;
    // The hook is static, so it belongs to all Vexa channels and is not lost with one of them.
    VexaChannel::OnDoGuestAccountBind = [&] { ++binds; };
    channel->DoGuestBind();
    EXPECT_EQ(binds, 1);
}

using HykbChannelTest = SDKTest;

TEST_F(HykbChannelTest, APlatformLoginGoesOutAsVexaAndShowsEveryOutcome) {
    const auto channel = Start<HykbChannel>("3839");
    // Set to the channel's own value, so that the "Vexa" in the request shows that the login
    // itself has changed it.
    PlatformAPISetting::Channel = ChannelType::Hykb;
    choice = Approach::VexaAccount;
    Answer({{"/account/login", {RefusedLogin, AcceptedLogin}}});
    Finish(SDKManager::Login());
    EXPECT_EQ(SignedIn(), PlatformAccount);
    // Refusal and success are both shown, within a single login of the manager.
    EXPECT_THAT(tips, ElementsAre(104, 0));
    EXPECT_THAT(server.TakeRequests().at(0).Body, HasSubstr(R"("channel":"Vexa")"));
    EXPECT_THAT(TakeCalls(), IsEmpty());

    // The hook is required here: without it the login raises, also after an accepted answer.
    channel->ShowVexaLoginTip = nullptr;
    EXPECT_THAT([&] { Finish(channel->Login()); }, ThrowsMessage<Host::Error>(HasSubstr("ShowVexaLoginTip")));
}

// Runs each case on the three channels through their common base. Every case begins with a started
// channel and a signed-in account.
class PublisherChannelTest : public SDKTest, public WithParamInterface<std::string> {
protected:
    PublisherChannelTest() {
        if (GetParam() == "U8") {
            channel = Start<U8Channel>();
        } else if (GetParam() == "Vexa") {
            channel = Start<VexaChannel>();
        } else {
            channel = Start<HykbChannel>("3839");
        }
        SignIn();
    }

    // A second holder beside the manager, which the hooks below use through this fixture.
    std::shared_ptr<VexaBridgeChannel> channel;
};

// The game's tip begins a newer login. The older one signs nobody in and hands the SDK nothing.
TEST_P(PublisherChannelTest, ALoginThatItsTipOvertakesSignsNobodyIn) {
    // The fixture has signed in already, and that account would hide whether the older login signs
    // anybody in.
    SDKManager::ClearAccountInfo();
    // Vexa shows only failures, so it needs a refusal for the tip to appear at all. The other
    // channels are overtaken at the more delicate moment, after a success.
    const bool showsSuccess = GetParam() != "Vexa";
    Answer({{"/account/login", {showsSuccess ? AcceptedLogin : RefusedLogin}}});
    std::optional<Task<>> newer;
    channel->ShowVexaLoginTip = [&](const Login::Output& output) {
        tips.push_back(output.retCode);
        // The source is dropped at once and nobody will answer it, so the newer login stays at its
        // first step.
        channel->WaitUserChoose = [] { return Host::TaskSource<Approach>().GetTask(); };
        newer = SDKManager::Login();
        return Host::CompletedTask();
    };
    choice = Approach::VexaAccount;
    const auto older = SDKManager::Login();
    RunUntil([&] { return older.IsDone(); });
    RunFrames(3);
    EXPECT_EQ(Outcome(older), "cancelled");
    EXPECT_THAT(tips, ElementsAre(showsSuccess ? 0 : 104));
    EXPECT_THAT(TakeCalls(), IsEmpty());
    EXPECT_EQ(SignedIn(), "none");
    EXPECT_EQ(Outcome(*newer), "waits");
}

TEST_P(PublisherChannelTest, AnEmptyFormSendsNothing) {
    choice = Approach::VexaAccount;
    // No form, a form without a password and one without a name all end the login without an
    // account.
    for (const auto& form : std::vector<std::optional<VexaLoginUserInput>>{{}, {{"ann", ""}}, {{"", "SECRET"}}}) {
        typed = form;
        EXPECT_EQ(Outcome(channel->Login()), "none");
    }
    channel->StartVexaLogin = nullptr;
    EXPECT_THAT(Outcome(channel->Login()), HasSubstr("StartVexaLogin"));
    channel->WaitUserChoose = nullptr;
    // The form hook is still unset as well, but the choice comes first, so its hook is the one
    // named.
    EXPECT_THAT(Outcome(channel->Login()), HasSubstr("WaitUserChoose"));
}

TEST_P(PublisherChannelTest, TheProductNamePicksABridgeThatMustStartFirst) {
    // The name is compared with its capitals: "Alipay" is unknown and fails at once, while
    // "AliPay" below starts the bridge.
    EXPECT_EQ(Outcome(SDKManager::Pay(6, "o1", "Alipay")), "false");
    EXPECT_THAT(TakeCalls(), IsEmpty());

    const auto unstarted = SDKManager::Pay(6, "o2", "AliPay");
    Send("onInitCallBack", "-1");
    EXPECT_EQ(Outcome(unstarted), "false");
    EXPECT_THAT(TakeCalls(), ElementsAre(Alipay + R"(initSDK("SDKManager"))"));

    const auto abandoned = SDKManager::Pay(6, "o3", "WeChat");
    Send("onInitCallBack", "0");
    EXPECT_THAT(TakeCalls(), ElementsAre(WeChat + R"(U2A_RegistAppIDtoWX("wx-pay", "SDKManager"))",
                                         WeChat + R"(U2A_AppPayUsingWX("o3"))"));

    const auto paid = SDKManager::Pay(6, "o4", "AliPay");
    // A newer payment ends the older one as failed, although the older order has already been
    // handed to WeChat.
    EXPECT_EQ(Outcome(abandoned), "false");
    Send("onInitCallBack", "0");
    // A foreign value, to show that the result of the payment sets the setting back to the
    // channel's own.
    PlatformAPISetting::Channel = ChannelType::Qihoo;
    Send("OnPayCallback", "9000|o4");
    EXPECT_EQ(Outcome(paid), "true");
    EXPECT_THAT(TakeCalls(), ElementsAre(_, Alipay + R"(U2A_AppPayUsingZFB("o4"))"));
    EXPECT_EQ(PlatformAPISetting::Channel, channel->Channel());
}

TEST_P(PublisherChannelTest, APaymentThatEndsWhileItsBridgeStartsIsNeverMade) {
    // Lambdas without captures convert to plain function pointers, so they can stand beside the
    // manager's own function. Even an invalid newer payment counts as an ending.
    const std::pair<const char*, void (*)()> endings[] = {
        {"giving up", SDKManager::OnFinishCallBack},
        {"the same bridge", [] { SDKManager::Pay(6, "new", "AliPay"); }},
        {"an unknown product name", [] { SDKManager::Pay(6, "new", "Cash"); }},
        {"a list", [] { SDKManager::Pay(Texts(13, "new")); }},
        {"a bad list", [] { SDKManager::Pay(Texts()); }},
    };
    for (const auto& [name, end] : endings) {
        SCOPED_TRACE(name);
        const auto payment = SDKManager::Pay(648, "old", "AliPay");
        // The bridge is not ready, so this result cannot belong to the payment and must not
        // complete it.
        Send("OnPayCallback", "9000|an earlier order");
        EXPECT_EQ(Outcome(payment), "waits");
        end();
        EXPECT_EQ(Outcome(payment), "false");
        Send("onInitCallBack", "0");
        // The late answer may well start the newer payment, so calls are allowed as long as none
        // carries the old order.
        EXPECT_THAT(TakeCalls(), Not(Contains(HasSubstr("old"))));
    }
}

Task<bool> PayOrElseByWeChat() {
    // The second payment is made only when the first gives false, at the very moment it ends.
    co_return co_await SDKManager::Pay(6, "first", "AliPay") || co_await SDKManager::Pay(6, "third", "WeChat");
}

TEST_P(PublisherChannelTest, APaymentThatTheGameMakesAsAnOlderOneEndsIsTheNewest) {
    for (const bool isList : {false, true}) {
        const auto firstAndThird = PayOrElseByWeChat();
        // Starting this payment ends "first", whose coroutine resumes and makes "third" while this
        // call is still running. So "third" is the newest, and "second" fails though it was called
        // last by the case.
        const auto second = isList ? SDKManager::Pay(Texts(13, "second")) : SDKManager::Pay(6, "second", "AliPay");
        EXPECT_EQ(Outcome(second), "false");
        Send("onInitCallBack", "0");
        Send("OnPayCallback", "9000|third");
        EXPECT_EQ(Outcome(firstAndThird), "true");
        // The first two calls start the bridges, and the only order handed over is "third".
        EXPECT_THAT(TakeCalls(), ElementsAre(_, _, WeChat + R"(U2A_AppPayUsingWX("third"))"));
    }
}

// The sanitizers are the judges here.
TEST_P(PublisherChannelTest, AHookMayBeACapturingCoroutineThatReplacesItself) {
    // NOLINTBEGIN(cppcoreguidelines-avoid-capturing-lambda-coroutines)
    channel->WaitUserChoose = [this, choice = std::make_shared<Approach>(Approach::VexaAccount)]() -> Task<Approach> {
        // Destroys the closure while its coroutine still has to run. A lambda's captures live in
        // the closure and not in the coroutine, so the channel must hold a copy until the task
        // ends. Otherwise *choice reads freed memory after the next frame.
        channel->WaitUserChoose = nullptr;
        co_await Host::NextFrame();
        co_return *choice;
    };
    channel->StartVexaLogin = [this, form = typed]() -> Task<std::optional<VexaLoginUserInput>> {
        channel->StartVexaLogin = nullptr;
        co_await Host::NextFrame();
        co_return form;
    };
    // Takes the output by value, which copies it into the coroutine, where it outlives the wait
    // for the next frame.
    channel->ShowVexaLoginTip = [this, offset = std::make_shared<int>(1000)](Login::Output output) -> Task<> {
        channel->ShowVexaLoginTip = nullptr;
        co_await Host::NextFrame();
        tips.push_back(*offset + output.retCode);
    };
    // NOLINTEND(cppcoreguidelines-avoid-capturing-lambda-coroutines)
    Answer({{"/account/login", {RefusedLogin}}});
    // The login of the channel itself ends with the refusal. A second round would fail on the
    // hooks, which are all empty by now.
    EXPECT_EQ(Finish(channel->Login()), nullptr);
    RunFrames();
    // The captured 1000 plus the refusal's 104, so the capture was still intact after the frame.
    EXPECT_THAT(tips, ElementsAre(1104));
}

TEST_P(PublisherChannelTest, APaymentEndsAlsoAfterAnUnknownChoice) {
    const auto payment = SDKManager::Pay(6, "o1", "AliPay");
    Send("onInitCallBack", "0");
    choice = Approach::Facebook;
    // U8 ends this login without an account because no form was filled in, while the other
    // channels raise for the unknown choice.
    typed.reset();
    const auto login = channel->Login();
    EXPECT_EQ(Outcome(login), GetParam() == "U8" ? "none" : "raises unknown login approach Facebook");

    Send("OnPayCallback", "9000|o1");
    // The payment succeeds although the choice is unknown. The error is logged once on every
    // channel, U8 included, and does not reach the one who pays.
    EXPECT_EQ(Outcome(payment), "true");
    EXPECT_THAT(log.Exceptions(), ElementsAre(HasSubstr("unknown login approach Facebook")));
}

// "Hykb" is not compared in the fixture and is reached as the remaining case, so a misspelt name
// would run as Hykb too.
INSTANTIATE_TEST_SUITE_P(Channels, PublisherChannelTest, Values("U8", "Vexa", "Hykb"),
                         [](const auto& test) { return test.param; });

}  // namespace
}  // namespace QuorPlatform
