#include "QuorPlatform/SDK/SDKManager.h"

#include "Host/Engine/Application.h"
#include "Host/Engine/Device.h"
#include "Host/Engine/Resources.h"
#include "Host/Engine/Scene.h"
#include "Host/Engine/SceneObject.h"
#include "Host/Engine/Waits.h"
#include "QuorPlatform/SDK/Channels/DownjoyChannel.h"
#include "QuorPlatform/SDK/Channels/MgtvChannel.h"
#include "QuorPlatform/SDK/Channels/TaptapChannel.h"
#include "QuorPlatform/SDK/Channels/U8Channel.h"
#include "QuorPlatform/SDK/SDKTest.h"

namespace QuorPlatform {
namespace {

using namespace testing;

/// Fails each login and logout without a wait, until it is told otherwise.
class HastyChannel : public BaseChannel {
public:
    bool Agrees = false;
    int Tries = 0;
    int Updates = 0;
    int Quits = 0;

    ChannelType Channel() const override { return ChannelType::Dangle; }
    Task<ChannelResult> Init() override { co_return {true, ""}; }
    void Update() override { ++Updates; }
    void DoQuite() override { ++Quits; }

    Task<std::shared_ptr<AccountInfo>> Login() override {
        ++Tries;
        co_return Agrees ? std::make_shared<AccountInfo>(AccountInfo{.Token = "SECRET", .UserId = "u1"}) : nullptr;
    }

    Task<bool> Logout() override {
        ++Tries;
        co_return Agrees;
    }
};

using SDKManagerTest = SDKTest;

TEST_F(SDKManagerTest, PreCallStartsTheLiveChannelAndNeedsTheBuildSettings) {
    EXPECT_TRUE(std::dynamic_pointer_cast<U8Channel>(SDKManager::SDKChannel));
    Install<U8Channel>();
    Host::DestroyImmediate(SDKManager::BuildConfig());
    EXPECT_THAT(SDKManager::PreCall,
                ThrowsMessage<Host::InvalidOperationError>(HasSubstr("\"BuildConfig\" is missing")));
    EXPECT_THAT(TakeCalls(), IsEmpty());

    const auto config = Host::CreateAsset<QuorCommon::BuildConfig>("BuildConfig");
    config->PlatformSource = 5;
    Host::Resources::Add("BuildConfig", config);
    u8->ChannelNumber = "17";
    SDKManager::PreCall();
    EXPECT_EQ(SDKManager::SourceId, 5);
    EXPECT_THAT(TakeCalls(), ElementsAre("Init()"));
    EXPECT_THAT(log.Infos(), ElementsAre("SDKManager::PreCall====>5", "17"));
}

TEST_F(SDKManagerTest, InitIsSharedWhileItWaitsRepeatedAfterAFailureAndOverAfterASuccess) {
    Install<MgtvChannel>();
    const auto first = SDKManager::Init();
    const auto second = SDKManager::Init();
    Send("onInitCallBack", "-1");
    EXPECT_THAT((Texts{Outcome(first), Outcome(second)}), Each("false:"));
    EXPECT_THAT(TakeCalls(), SizeIs(1));
    EXPECT_EQ(PlatformAPISetting::Channel, ChannelType::Qihoo);
    EXPECT_EQ(SDKManager::AreaId, std::nullopt);

    engine->CurrentScene().Unload();
    const auto third = SDKManager::Init();
    const auto fourth = SDKManager::Init();
    Send("onInitCallBack", "ok|east");
    EXPECT_THAT((Texts{Outcome(third), Outcome(fourth)}), Each("true:ok|east"));
    EXPECT_EQ(PlatformAPISetting::Channel, ChannelType::Mgtv);
    EXPECT_EQ(SDKManager::AreaId, "east");

    EXPECT_EQ(Outcome(SDKManager::Init()), "true:");
    EXPECT_THAT(TakeCalls(), SizeIs(1));
    Host::SceneObject::Find("SDKManager")->SetActive(false);
    EXPECT_FALSE(Host::SceneObject::Find("SDKManager")) << "there is a second receiver";
}

TEST_F(SDKManagerTest, InitDoesNotWaitForAnAdapterThatHasBeenReplaced) {
    Install<MgtvChannel>();
    SDKManager::Init();
    Install<DownjoyChannel>();
    const auto init = SDKManager::Init();
    Send("onInitCallBack", "ok");
    EXPECT_EQ(Outcome(init), "true:ok");
    EXPECT_EQ(PlatformAPISetting::Channel, ChannelType::Downjoy);
}

TEST_F(SDKManagerTest, AChannelThatFailsAtOnceIsAskedOnceAFrame) {
    const auto channel = Start<HastyChannel>();
    SDKManager::isWait = true;
    const auto login = SDKManager::Login();
    RunFrames(3);
    EXPECT_EQ(channel->Tries, 4);
    EXPECT_TRUE(SDKManager::isWaitLogin);
    EXPECT_FALSE(SDKManager::isWait);
    channel->Agrees = true;
    RunFrames();
    EXPECT_EQ(Outcome(login), "done");
    EXPECT_FALSE(SDKManager::isWaitLogin);

    channel->Agrees = false;
    channel->Tries = 0;
    const auto logout = SDKManager::Logout();
    RunFrames(3);
    EXPECT_EQ(channel->Tries, 4);
    EXPECT_EQ(SignedIn(), "u1/SECRET");
    channel->Agrees = true;
    RunFrames();
    EXPECT_EQ(Outcome(logout), "done");
    EXPECT_EQ(SignedIn(), "none");
}

TEST_F(SDKManagerTest, TheAccountDecidesWhatReachesTheChannel) {
    Start<DownjoyChannel>();
    EXPECT_EQ(SDKManager::RawUserId(), std::nullopt);
    EXPECT_EQ(Outcome(SDKManager::Pay({"order"})), "false");
    EXPECT_EQ(Outcome(SDKManager::Pay(6, "order", "AliPay")), "false");
    EXPECT_EQ(Outcome(SDKManager::Logout()), "done");

    SignIn();
    PlatformAPISetting::Channel = ChannelType::Qihoo;
    EXPECT_EQ(Outcome(SDKManager::Login()), "done");
    EXPECT_EQ(PlatformAPISetting::Channel, ChannelType::Downjoy);
    EXPECT_THAT(TakeCalls(), IsEmpty());

    SDKManager::AccountInfo()->UserId = "changed";
    EXPECT_EQ(SignedIn(), "changed/SECRET-0");
    EXPECT_EQ(SDKManager::RawUserId(), "u0");
    EXPECT_EQ(SDKManager::RawToken(), "SECRET-0");
    SDKManager::ClearAccountInfo();
    EXPECT_EQ(SDKManager::RawUserId(), "");
    EXPECT_EQ(SDKManager::RawToken(), "");
}

TEST_F(SDKManagerTest, ANewerOperationCancelsTheOlderOfItsKindAndNoOther) {
    Start<DownjoyChannel>();
    const auto firstLogin = SDKManager::Login();
    const auto secondLogin = SDKManager::Login();
    EXPECT_EQ(Outcome(firstLogin), "cancelled");
    EXPECT_TRUE(SDKManager::isWaitLogin);
    EXPECT_THAT(TakeCalls(), SizeIs(2)) << "the cancelled login must not ask again";

    SignIn();
    const auto firstPayment = SDKManager::Pay({"o1"});
    const auto secondPayment = SDKManager::Pay({"o2"});
    Send("OnPayCallback", "o2");
    EXPECT_EQ(Outcome(firstPayment), "cancelled");
    EXPECT_EQ(Outcome(secondPayment), "true");
    EXPECT_EQ(Outcome(secondLogin), "waits");

    Send("LoginCallback", "FAIL:");
    EXPECT_EQ(Outcome(secondLogin), "done");
    EXPECT_EQ(SignedIn(), "u0/SECRET-0") << "the failed try must leave the account that came meanwhile";
    EXPECT_FALSE(SDKManager::isWaitLogin);
}

TEST_F(SDKManagerTest, AnOlderLoginGivesWayOnlyToANewerThatRunsAndOnlyWithoutAnAccount) {
    const auto channel = Start<MgtvChannel>();
    choice = UserLoginApproach::Mgtv;
    const auto older = SDKManager::Login();
    const auto chooser = std::exchange(channel->WaitUserChoose, nullptr);
    EXPECT_THAT(Outcome(SDKManager::Login()), HasSubstr("WaitUserChoose"));
    channel->WaitUserChoose = chooser;
    Send("LoginCallback", "-1");
    EXPECT_THAT(TakeCalls(), SizeIs(2)) << "nobody else asks";

    const Host::TaskSource<UserLoginApproach> player;
    channel->WaitUserChoose = [&] { return player.GetTask(); };
    SDKManager::Login();
    SignIn();
    player.SetResult(choice);
    EXPECT_EQ(Outcome(older), "done");
}

TEST_F(SDKManagerTest, ALoginThatIsStrandedOnAReplacedAdapterDoesNotKeepTheFlagSet) {
    Start<DownjoyChannel>();
    const auto stranded = SDKManager::Login();
    Install<TaptapChannel>();
    EXPECT_EQ(Outcome(SDKManager::Login()), "not implemented");
    EXPECT_EQ(Outcome(stranded), "waits");
    EXPECT_FALSE(SDKManager::isWaitLogin);
}

// The sanitizers are the judges here.
TEST_F(SDKManagerTest, AGamesOwnAdapterOutlivesItsLoginAndLogout) {
    struct SlowChannel : HastyChannel {
        Task<std::shared_ptr<AccountInfo>> Login() override {
            co_await Host::NextFrame();
            co_return co_await HastyChannel::Login();
        }
        Task<bool> Logout() override {
            co_await Host::NextFrame();
            co_return co_await HastyChannel::Logout();
        }
    };
    Start<SlowChannel>()->Agrees = true;
    const auto login = SDKManager::Login();
    Install<SlowChannel>()->Agrees = true;
    Finish(login);
    const auto logout = SDKManager::Logout();
    Install<HastyChannel>();
    Finish(logout);
}

TEST_F(SDKManagerTest, AHostCallMayAnswerOrFailBeforeItReturns) {
    const auto channel = Start<DownjoyChannel>();
    android->On("doLogin", [](const auto&) -> Host::AndroidValue { throw Host::IoError("no such method"); });
    EXPECT_EQ(Outcome(SDKManager::Login()), "raises no such method");
    EXPECT_FALSE(SDKManager::isWaitLogin);

    android->On("doLogin", [&](const auto&) {
        channel->OnLoginCallback("u1|b|c|SECRET");
        return Host::AndroidValue();
    });
    EXPECT_EQ(Outcome(SDKManager::Login()), "done");
    EXPECT_EQ(SignedIn(), "u1/SECRET");
    EXPECT_THAT(log.Exceptions(), IsEmpty());
}

TEST_F(SDKManagerTest, WhatAChannelLacksFailsItsTask) {
    const auto shell = Install<TaptapChannel>();
    EXPECT_EQ(Outcome(SDKManager::Init()), "not implemented");
    EXPECT_EQ(Outcome(SDKManager::Login()), "not implemented");
    EXPECT_THROW(shell->Channel(), Host::NotImplementedError);
    SignIn();
    EXPECT_EQ(Outcome(SDKManager::Pay({"order"})), "not implemented");
    EXPECT_EQ(Outcome(SDKManager::Pay(6, "order", "AliPay")), "not implemented");
    EXPECT_EQ(Outcome(SDKManager::Logout()), "done");

    SDKManager::SDKChannel = nullptr;
    EXPECT_THAT(Outcome(SDKManager::Login()), HasSubstr("SDKChannel"));
    Host::IU8Sdk::Install(nullptr);
    Install<U8Channel>();
    EXPECT_THAT(SDKManager::PreCall, ThrowsMessage<Host::NotSupportedError>("The U8 SDK is not installed"));
}

TEST_F(SDKManagerTest, EachFrameRunsEitherTheQuitStepOrTheUpdate) {
    const auto channel = Start<HastyChannel>();
    RunFrames(2);
    Host::Device::Current().IsBackKeyHeld = true;
    RunFrames(3);
    EXPECT_EQ(channel->Updates, 2);
    EXPECT_EQ(channel->Quits, 3);
}

TEST_F(SDKManagerTest, EveryMessageIsLoggedAndOnlyOneQuits) {
    Start<HastyChannel>();
    const std::pair<std::string, std::string> lines[] = {
        {"onInitCallBack", "SDKCallback:onInitCallBack x"},
        {"LoginCallback", "SDKCallback:LoginCallback "},
        {"onLogoutCallBack", "SDKCallback:onLogoutCallBack x"},
        {"OnPayCallback", "SDKCallback:OnPayCallback x"},
        {"onShareCallBack", "SDKCallback:onShareCallBack x"},
        {"onExitCanceled", "SDKCallback:onExitCanceled x"},
        {"onCreateOrderSucc", "SDKCallback:onCreateOrderSucc x"},
        {"onPayUserExit", "SDKCallback:onPayUserExit x"},
        {"OnVersionBack", "SDKCallback OnVersionBack0"},
        {"OnGSCSdkCallback", "OnGSCSdkCallback:x"},
        {"OnAligameSdkCallback", "OnAligameSdkCallback:x"},
        {"OnVivoResendOrderCallback", "OnVivoResendOrderCallback:x"},
        {"OnGetOAID", "OnGetOAID:x"},
        {"onExitSucc", "SDKCallback:onExitSucc x"},
    };
    for (const auto& [message, line] : lines) {
        log.Clear();
        Send(message, "x");
        EXPECT_EQ(log.All(), line + '\n');
        EXPECT_EQ(Host::Application::IsQuitRequested(), message == "onExitSucc");
    }
}

TEST_F(SDKManagerTest, SignInWithAppleNeedsVersion13) {
    Start<HastyChannel>();
    for (const auto& [version, isSupported] :
         {std::pair{"13.0", true}, {"12.4", false}, {"17", true}, {"v13.1", false}, {"99999999999.1", false}}) {
        Send("OnVersionBack", version);
        EXPECT_EQ(SDKManager::isSupportSignInWithApple, isSupported) << version;
    }
}

TEST_F(SDKManagerTest, TheDefaultShareOffersTheFileToWeChatWithoutWaiting) {
    Start<HastyChannel>();
    EXPECT_EQ(Outcome(SDKManager::ShareImage({"url", "subject", "folder", "a.png"})), "bad index");
    EXPECT_EQ(Outcome(SDKManager::ShareImage({"url", "subject", "folder", "a.png", "text"})), "true");
    EXPECT_THAT(shareSheet->Requests,
                ElementsAre(Host::ShareRequest{"folder/a.png", "subject", "text", "url", "com.tencent.mm"}));
    RunFrames();
    EXPECT_THAT(log.Infos(), Contains("Share result: Shared, selected app: com.tencent.mm"));
}

TEST_F(SDKManagerTest, DeviceIdentifiersComeFromTheActivity) {
    android->Return("androidOaid", "oaid");
    android->Return("androidVaid", "vaid");
    android->Return("GetUserAgent", "agent");
    EXPECT_EQ(SDKManager::GetOAID(), "oaid");
    EXPECT_EQ(SDKManager::GetVaid(), "vaid");
    EXPECT_EQ(SDKManager::GetAaid(), "");
    EXPECT_EQ(SDKManager::GetAndroidIMEI(), std::nullopt);
    EXPECT_EQ(SDKManager::GetUserAgent(), "agent");
    EXPECT_THAT(TakeCalls(), ElementsAre("activity.androidOaid()", "activity.androidVaid()", "activity.androidAaid()",
                                         "activity.getIMEIDeviceId()", "activity.GetUserAgent()"));
    EXPECT_THAT(log.Infos(), ElementsAre("GetOAID1:oaid", "33333", "GetOAID2:vaid", "33333", "GetOAID3:", "11111",
                                         "GetDeviceIMEI:", "4444", "GetUserAgent:agent"));
}

TEST_F(SDKManagerTest, TheAdvertisingIdIsEmptyWhateverStandsInItsWay) {
    EXPECT_EQ(SDKManager::GetAdvertisingID(true), "") << "no information";
    android->Return("getAdvertisingIdInfo", android->NewObject("info"));
    EXPECT_EQ(SDKManager::GetAdvertisingID(true), "") << "no id";
    android->Return("getId", "ad-1");
    EXPECT_EQ(SDKManager::GetAdvertisingID(true), "ad-1");
    EXPECT_EQ(SDKManager::GetAdvertisingID(false), "");
    Host::Android::Install(nullptr);
    EXPECT_EQ(SDKManager::GetAdvertisingID(true), "") << "no Android side";
}

}  // namespace
}  // namespace QuorPlatform
