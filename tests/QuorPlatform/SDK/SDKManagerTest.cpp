#include "QuorPlatform/SDK/SDKManager.h"

#include "Host/Engine/Application.h"
#include "Host/Engine/Device.h"
#include "Host/Engine/Resources.h"
#include "Host/Engine/Scene.h"
#include "Host/Engine/SceneObject.h"
#include "Host/Engine/Waits.h"
#include "QuorPlatform/SDK/Approaches/BaseUserApproach.h"
#include "QuorPlatform/SDK/Channels/DownjoyChannel.h"
#include "QuorPlatform/SDK/Channels/FirebaseChannel.h"
#include "QuorPlatform/SDK/Channels/HykbChannel.h"
#include "QuorPlatform/SDK/Channels/MgtvChannel.h"
#include "QuorPlatform/SDK/Channels/PlayfabChannel.h"
#include "QuorPlatform/SDK/Channels/TaptapChannel.h"
#include "QuorPlatform/SDK/Channels/U8Channel.h"
#include "QuorPlatform/SDK/Channels/VexaChannel.h"
#include "QuorPlatform/SDK/Channels/YsChannel.h"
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

/// A game's own adapter, written to the starters of its base. Its player may choose the framework's WeChat approach or
/// the game's own.
class GameChannel : public BaseChannel {
public:
    ChannelType Channel() const override { return ChannelType::Dangle; }
    Task<ChannelResult> Init() override {
        co_return co_await _Init([] { Host::Android::CallStatic("game.Sdk", "init", {}); });
    }
    Task<std::shared_ptr<AccountInfo>> Login() override;
    Task<bool> Logout() override {
        return _Logout([] { Host::Android::CallStatic("game.Sdk", "logout", {}); });
    }
    void OnInitCallback(const std::string& ret) override {
        _OnInit([&] { return ChannelResult{ret == "0", ret}; });
    }
    void OnLoginCallback(const std::string& ret) override {
        _OnLogin([&] { return ChannelResult{ret != "-1", ret}; });
    }
    void OnLogoutCallback(const std::string& ret) override {
        _OnLogout([&] { return ret == "0"; });
    }

private:
    std::shared_ptr<BaseUserApproach> _approach;
};

class GameApproach : public BaseUserApproach {
public:
    Task<std::shared_ptr<AccountInfo>> Login() override {
        const auto self = shared_from_this();
        StaticCallJavaClass = "game.Sdk";
        if (!(co_await _Init([this] { StaticCall("init"); })).Success) {
            co_return nullptr;
        }
        const auto answer = co_await _Login([this] { StaticCall("login"); });
        co_return answer.Success ? std::make_shared<AccountInfo>(AccountInfo{.Token = answer.Message, .UserId = "g1"})
                                 : nullptr;
    }
};

Task<std::shared_ptr<AccountInfo>> GameChannel::Login() {
    const auto self = shared_from_this();
    const UserLoginApproach choice = co_await WaitUserChoose();
    const BaseUserApproach::Starter<ChannelResult> init = [this](const HostAction& action) { return _Init(action); };
    const BaseUserApproach::Starter<ChannelResult> login = [this](const HostAction& action) { return _Login(action); };
    const BaseUserApproach::Starter<bool> logout = [this](const HostAction& action) { return _Logout(action); };
    _approach = BaseUserApproach::GetApproch(self, choice, init, login, logout);
    if (!_approach) {
        _approach = std::make_shared<GameApproach>();
        _approach->SetInitFun(self, init, login, logout);
    }
    co_return co_await _approach->Login();
}

/// A game's own adapter that asks its SDK itself, once its player has chosen.
struct DirectChannel : GameChannel {
    Task<std::shared_ptr<AccountInfo>> Login() override {
        const auto self = shared_from_this();
        co_await WaitUserChoose();
        const auto answer = co_await _Login([] { Host::Android::CallStatic("game.Sdk", "login", {}); });
        co_return std::make_shared<AccountInfo>(AccountInfo{.Token = answer.Message, .UserId = "d1"});
    }
};

/// A game's own adapter that starts its SDK itself, once its player has chosen, and then asks it.
struct SelfStartingChannel : GameChannel {
    Task<std::shared_ptr<AccountInfo>> Login() override {
        const auto self = shared_from_this();
        co_await WaitUserChoose();
        if (!(co_await _Init([] { Host::Android::CallStatic("game.Sdk", "init", {}); })).Success) {
            co_return nullptr;
        }
        const auto answer = co_await _Login([] { Host::Android::CallStatic("game.Sdk", "login", {}); });
        co_return std::make_shared<AccountInfo>(AccountInfo{.Token = answer.Message, .UserId = "s1"});
    }
};

using SDKManagerTest = SDKTest;

/// The game's own adapters above, each with the calls of one login and the account that the answer "SECRET-new" gives.
struct GamesAdapter {
    std::string Name;
    std::function<std::shared_ptr<BaseChannel>(SDKManagerTest& test)> Start;
    std::string Calls;
    std::string Account;
};

std::vector<GamesAdapter> GamesAdapters() {
    return {{"through an approach", [](SDKManagerTest& test) { return test.Start<GameChannel>(); },
             "game.Sdk.init(); game.Sdk.login()", "g1/SECRET-new"},
            {"by itself", [](SDKManagerTest& test) { return test.Start<DirectChannel>(); }, "game.Sdk.login()",
             "d1/SECRET-new"},
            {"starting its SDK itself", [](SDKManagerTest& test) { return test.Start<SelfStartingChannel>(); },
             "game.Sdk.init(); game.Sdk.login()", "s1/SECRET-new"}};
}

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

TEST_F(SDKManagerTest, ALoginOvertakenWhileItWaitsForTheNextFrameAsksNoMore) {
    const auto channel = Start<HastyChannel>();
    const auto older = SDKManager::Login();
    const auto newer = SDKManager::Login();
    EXPECT_EQ(channel->Tries, 2);
    RunFrames();
    EXPECT_EQ(Outcome(older), "cancelled");
    EXPECT_EQ(channel->Tries, 3) << "only the newer login asks again";
    EXPECT_EQ(Outcome(newer), "waits");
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

// The newer decides, also when it fails at once or finds an account: the older one makes no further call.
TEST_F(SDKManagerTest, AnOlderLoginEndsOnceANewerHasBegunHoweverTheNewerEnds) {
    const auto channel = Start<MgtvChannel>();
    choice = UserLoginApproach::Mgtv;
    const auto older = SDKManager::Login();
    const auto chooser = std::exchange(channel->WaitUserChoose, nullptr);
    EXPECT_THAT(Outcome(SDKManager::Login()), HasSubstr("WaitUserChoose"));
    channel->WaitUserChoose = chooser;
    Send("LoginCallback", "-1");
    EXPECT_EQ(Outcome(older), "cancelled");
    EXPECT_THAT(TakeCalls(), SizeIs(1)) << "the older login asked again";

    const Host::TaskSource<UserLoginApproach> player;
    channel->WaitUserChoose = [&] { return player.GetTask(); };
    const auto waiting = SDKManager::Login();
    SignIn();
    EXPECT_EQ(Outcome(SDKManager::Login()), "done");
    player.SetResult(choice);
    EXPECT_EQ(Outcome(waiting), "cancelled");
    EXPECT_THAT(TakeCalls(), IsEmpty());
}

// Only the overtaking is quiet. A try that fails or is cancelled otherwise ends the login, which asks no more.
TEST_F(SDKManagerTest, EveryOtherFailureOfATryReachesTheGameAfterOneAsk) {
    const auto channel = Start<MgtvChannel>();
    const std::pair<std::exception_ptr, std::string> failures[] = {
        {std::make_exception_ptr(Host::CancelledError("The player closed the dialog")), "The player closed the dialog"},
        {std::make_exception_ptr(Host::IoError("No dialog")), "No dialog"}};
    for (const auto& [failure, message] : failures) {
        int asks = 0;
        channel->WaitUserChoose = [&, failure] {
            ++asks;
            const Host::TaskSource<UserLoginApproach> closed;
            closed.SetFailure(failure);
            return closed.GetTask();
        };
        const auto login = SDKManager::Login();
        RunFrames(60);
        EXPECT_EQ(asks, 1) << message;
        ASSERT_TRUE(login.IsDone());
        EXPECT_THAT([&] { login.Result(); }, Throws<Host::Error>(Property(&Host::Error::what, StrEq(message))));
        EXPECT_FALSE(SDKManager::isWaitLogin);
    }
    EXPECT_THAT(TakeCalls(), IsEmpty());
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

TEST_F(SDKManagerTest, AGamesOwnAdapterAndApproachLogInThroughTheStartersOfTheirBases) {
    const auto channel = Start<GameChannel>();
    android->Answer("init", "onInitCallBack", "0");
    android->Answer("U2A_RegistAppIDtoWX", "onInitCallBack", "0");
    android->Answer("logout", "onLogoutCallBack", "0");
    const std::string weChat = "com.vexa.wechatlib.PylonbridgeAndroidWeChat.";
    const std::tuple<UserLoginApproach, std::string, std::string, std::string> logins[] = {
        {UserLoginApproach::Taptap, "game.Sdk.init(); game.Sdk.login()", "SECRET-g", "g1/SECRET-g"},
        {UserLoginApproach::WeChat,
         weChat + R"(U2A_RegistAppIDtoWX("wx-login", "SDKManager"); )" + weChat +
             R"(U2A_Login("snsapi_userinfo", "k71_wx_Login"))",
         "u1@SECRET", "/SECRET"}};
    for (const auto& [approach, calls, answer, account] : logins) {
        choice = approach;
        const auto login = SDKManager::Login();
        RunFrames(2);
        EXPECT_EQ(Host::Join(TakeCalls(), "; "), calls);
        Send("LoginCallback", answer);
        EXPECT_EQ(Outcome(login), "done");
        EXPECT_EQ(SignedIn(), account);
        EXPECT_EQ(Outcome(SDKManager::Logout()), "waits");
        RunFrames(2);
        EXPECT_EQ(SignedIn(), "none");
        EXPECT_THAT(TakeCalls(), ElementsAre("game.Sdk.logout()"));
    }

    // The manager counts the logins of an adapter that does not count them itself.
    choice = UserLoginApproach::Taptap;
    const auto older = SDKManager::Login();
    RunFrames(2);
    const Host::TaskSource<UserLoginApproach> player;
    channel->WaitUserChoose = [&] { return player.GetTask(); };
    const auto newer = SDKManager::Login();
    Send("LoginCallback", "SECRET-old");
    EXPECT_EQ(Outcome(older), "cancelled");
    EXPECT_EQ(SignedIn(), "none");
    player.SetResult(choice);
    RunFrames(2);
    Send("LoginCallback", "SECRET-new");
    EXPECT_EQ(Outcome(newer), "done");
    EXPECT_EQ(SignedIn(), "g1/SECRET-new");
}

// The game's adapters await their hook themselves, not knowing how logins are counted: the base's starters know.
TEST_F(SDKManagerTest, AGamesOwnAdapterWhoseLoginIsOvertakenWhileItsPlayerChoosesCallsNothingMore) {
    for (const auto& [name, start, calls, account] : GamesAdapters()) {
        SCOPED_TRACE(name);
        Relaunch();
        const auto channel = start(*this);
        android->Answer("init", "onInitCallBack", "0");
        choice = UserLoginApproach::Taptap;
        const Host::TaskSource<UserLoginApproach> slowPlayer;
        int asked = 0;
        channel->WaitUserChoose = [&] { return ++asked == 1 ? slowPlayer.GetTask() : Host::CompletedTask(choice); };
        const auto older = SDKManager::Login();
        const auto newer = SDKManager::Login();
        RunFrames(2);
        EXPECT_EQ(Host::Join(TakeCalls(), "; "), calls);

        slowPlayer.SetResult(choice);
        RunFrames(2);
        EXPECT_EQ(Outcome(older), "cancelled");
        EXPECT_THAT(TakeCalls(), IsEmpty());
        Send("LoginCallback", "SECRET-new");
        EXPECT_EQ(Outcome(newer), "done");
        EXPECT_EQ(SignedIn(), account);
    }
}

// Games' own adapters that hand their login on to one of ours, as the base's signatures let them: by a login path, or
// by the base's `Login` after a wait of the game's own.
struct GoogleFirst : FirebaseChannel {
    Task<std::shared_ptr<AccountInfo>> Login() override { return DoGoogleLogin(); }
};

struct QQFirst : YsChannel {
    Task<std::shared_ptr<AccountInfo>> Login() override { return DoQQLogin(); }
};

/// The game's adapters whose players always sign in with a platform account or as a guest.
struct FirebaseGuestFirst : FirebaseChannel {
    Task<std::shared_ptr<AccountInfo>> Login() override { return DoVexaGuestLogin(); }
};

struct U8AccountFirst : U8Channel {
    Task<std::shared_ptr<AccountInfo>> Login() override { return DoVexaGuestLogin(); }
};

struct HykbAccountFirst : HykbChannel {
    HykbAccountFirst() : HykbChannel("7") {}
    Task<std::shared_ptr<AccountInfo>> Login() override { return DoVexaGuestLogin(); }
};

struct AgreedU8 : U8Channel {
    Host::TaskSource<> agreement;

    Task<std::shared_ptr<AccountInfo>> Login() override {
        const auto self = shared_from_this();
        co_await agreement.GetTask();
        co_return co_await U8Channel::Login();
    }
};

/// Holds the real adapter, and hands each login on after a number of frames.
struct Wrapper : BaseChannel {
    std::shared_ptr<ISDKChannel> inner = std::make_shared<DownjoyChannel>();
    std::vector<int> framesOfEachLogin{1};

    ChannelType Channel() const override { return inner->Channel(); }
    Task<ChannelResult> Init() override { return inner->Init(); }
    void OnInitCallback(const std::string& ret) override { inner->OnInitCallback(ret); }
    void OnLoginCallback(const std::string& ret) override { inner->OnLoginCallback(ret); }

    Task<std::shared_ptr<AccountInfo>> Login() override {
        const auto self = shared_from_this();
        const int frames = framesOfEachLogin.at(0);
        if (framesOfEachLogin.size() > 1) {
            framesOfEachLogin.erase(framesOfEachLogin.begin());
        }
        for (int i = 0; i < frames; ++i) {
            co_await Host::NextFrame();
        }
        co_return co_await inner->Login();
    }
};

TEST_F(SDKManagerTest, AGamesOwnAdapterThatHandsItsLoginOnSignsThePlayerIn) {
    struct Case {
        std::string Name;
        std::function<void(SDKManagerTest&)> Install;
        std::function<void(SDKManagerTest&)> Agree;  // What the game does while the login waits.
        std::string Calls;
        std::string Message;  // None when the login needs nothing of the phone.
        std::string Answer;
        std::string Account;
    };
    const Case cases[] = {
        {"a Google login path", [](SDKManagerTest& test) { test.Start<GoogleFirst>(); }, nullptr,
         R"(activity.initSDK("SDKManager"))", "onInitCallBack", "SECRET-2", "/SECRET-2"},
        {"a QQ login path", [](SDKManagerTest& test) { test.Start<QQFirst>(); }, nullptr, "activity.LoginQQ()",
         "LoginCallback", "SECRET|u1|SECRET-pay|pf|SECRET-pf", "u1/SECRET"},
        {"U8 after the game's agreement",
         [](SDKManagerTest& test) {
             test.choice = UserLoginApproach::U8;
             test.Start<AgreedU8>();
         },
         [](SDKManagerTest&) { std::static_pointer_cast<AgreedU8>(SDKManager::SDKChannel)->agreement.SetResult(); },
         "Login()", "LoginCallback", "SECRET|u1", "u1/SECRET"},
        {"a wrapper after a frame", [](SDKManagerTest& test) { test.Start<Wrapper>(); }, nullptr, "activity.doLogin()",
         "LoginCallback", "d1|b|c|SECRET-d", "d1/SECRET-d"},
        {"Firebase's guest login path",
         [](SDKManagerTest& test) {
             const auto channel = test.Start<FirebaseGuestFirst>();
             channel->VexaBindGues = [] { return Host::CompletedTask(0); };
             channel->OutAction = [](const Login::Output&) {};
             FirebaseChannel::SetVexaGuestAccount("GUEST_1");
             FirebaseChannel::SetVexaGuestPass("SECRET-g");
         },
         nullptr, "", "", "", "p7/SECRET-p account=GUEST_1 password=SECRET-g phone=138 idCard=110 name=Ann certified"},
        {"U8's platform account path", [](SDKManagerTest& test) { test.Start<U8AccountFirst>(); }, nullptr,
         R"(CallSpecialFunc(phone_login_result, gameUid="p7", phoneNum="138"))", "LoginCallback", "SECRET|u1",
         "u1/SECRET"},
        {"4399 Kuaibao's platform account path", [](SDKManagerTest& test) { test.Start<HykbAccountFirst>(); }, nullptr,
         "", "", "", "p7/SECRET-p account=ann password=SECRET-pass phone=138 idCard=110 name=Ann certified"}};
    for (const Case& adapter : cases) {
        SCOPED_TRACE(adapter.Name);
        Relaunch();
        Answer({{"/account/login", {AcceptedLogin}}});
        adapter.Install(*this);
        TakeCalls();
        const auto login = SDKManager::Login();
        RunFrames(2);
        if (adapter.Agree) {
            adapter.Agree(*this);
            RunFrames();
        }
        if (!adapter.Message.empty()) {
            Texts calls;
            RunUntil([&] {
                std::ranges::move(TakeCalls(), std::back_inserter(calls));
                return !calls.empty();
            });
            EXPECT_EQ(Host::Join(calls, "; "), adapter.Calls);
            Send(adapter.Message, adapter.Answer);
        }
        RunUntil([&] { return login.IsDone(); });
        EXPECT_EQ(Outcome(login), "done");
        EXPECT_EQ(SignedIn(), adapter.Account);
        EXPECT_FALSE(SDKManager::isWaitLogin);
    }
}

// The newer login decides, however long the older one's adapter waits before it hands it on.
TEST_F(SDKManagerTest, AnOlderLoginThatItsAdapterHandsOnLateOvertakesNothing) {
    Start<Wrapper>()->framesOfEachLogin = {3, 1};
    const auto older = SDKManager::Login();
    const auto newer = SDKManager::Login();
    RunFrames(5);
    EXPECT_THAT(TakeCalls(), ElementsAre("activity.doLogin()"));
    EXPECT_EQ(Outcome(older), "cancelled");
    Send("LoginCallback", "d1|b|c|SECRET-d");
    EXPECT_EQ(Outcome(newer), "done");
    EXPECT_EQ(SignedIn(), "d1/SECRET-d");
    EXPECT_FALSE(SDKManager::isWaitLogin);
}

// An approach made once and kept serves each login in turn.
TEST_F(SDKManagerTest, AnApproachThatTheGamesAdapterKeepsServesEveryLogin) {
    struct KeptApproach : VexaChannel {
        UserLoginApproach approach = UserLoginApproach::None;
        std::shared_ptr<BaseUserApproach> kept;
        int made = 0;

        Task<std::shared_ptr<AccountInfo>> Login() override {
            if (!kept) {
                ++made;
                kept = BaseUserApproach::GetApproch(
                    shared_from_this(), approach, [this](const HostAction& action) { return _Init(action); },
                    [this](const HostAction& action) { return _Login(action); },
                    [this](const HostAction& action) { return _Logout(action); });
            }
            return kept->Login();
        }
    };
    const std::pair<UserLoginApproach, std::string> approaches[] = {
        {UserLoginApproach::VexaAccount, "p7/SECRET-p"}, {UserLoginApproach::AppleSign, "/a1,SECRET-code,SECRET-id"}};
    for (const auto& [approach, account] : approaches) {
        SCOPED_TRACE(Host::ToString(approach));
        Relaunch();
        Answer({{"/account/login", {AcceptedLogin}}});
        apple->AnswersAtOnce = true;
        const auto channel = Start<KeptApproach>();
        channel->approach = approach;
        for (int round = 0; round < 2; ++round) {
            const auto login = SDKManager::Login();
            RunUntil([&] { return login.IsDone(); });
            EXPECT_EQ(Outcome(login), "done") << "round " << round;
            EXPECT_THAT(SignedIn(), StartsWith(account)) << "round " << round;
            Finish(SDKManager::Logout());
        }
        EXPECT_EQ(channel->made, 1);
    }
}

// The game calls its own adapter from a button, which begins a login there like any of ours: of that login and the
// manager's, the newer decides, whichever it is and in whatever order their players choose.
TEST_F(SDKManagerTest, AGamesOwnAdapterThatTheGameCallsBeginsALogin) {
    for (const auto& [name, start, calls, account] : GamesAdapters()) {
        for (const bool isTheButtonNewer : {true, false}) {
            SCOPED_TRACE(name + (isTheButtonNewer ? ", the button's login newer" : ", the manager's login newer"));
            Relaunch();
            const auto channel = start(*this);
            android->Answer("init", "onInitCallBack", "0");
            choice = UserLoginApproach::Taptap;
            std::vector<Host::TaskSource<UserLoginApproach>> players;
            channel->WaitUserChoose = [&] { return players.emplace_back().GetTask(); };
            std::optional<Task<>> managers;
            std::optional<Task<std::shared_ptr<AccountInfo>>> buttons;
            if (isTheButtonNewer) {
                managers = SDKManager::Login();
            }
            buttons = channel->Login();
            if (!isTheButtonNewer) {
                managers = SDKManager::Login();
            }
            RunFrames(2);
            ASSERT_EQ(players.size(), 2U);

            players[1].SetResult(choice);
            RunFrames(2);
            EXPECT_EQ(Host::Join(TakeCalls(), "; "), calls);
            players[0].SetResult(choice);
            RunFrames(2);
            EXPECT_THAT(TakeCalls(), IsEmpty()) << "the older login asked the SDK";
            EXPECT_EQ(isTheButtonNewer ? Outcome(*managers) : Outcome(*buttons), "cancelled");

            Send("LoginCallback", "SECRET-new");
            if (isTheButtonNewer) {
                EXPECT_EQ(Outcome(*buttons), account);
                EXPECT_EQ(SignedIn(), "none");
            } else {
                EXPECT_EQ(Outcome(*managers), "done");
                EXPECT_EQ(SignedIn(), account);
            }
            EXPECT_FALSE(SDKManager::isWaitLogin);
        }
    }
}

// Whatever the adapter's login gives once a newer login has begun, the older ends cancelled, and quietly: it neither
// signs the player in nor fails its caller. The older is the manager's, on an adapter whose `Login` hands over a task,
// or the game's call of an adapter whose `Login` awaits a dialog of its own.
TEST_F(SDKManagerTest, AnOvertakenLoginEndsCancelledWhateverItsAdapterGivesThen) {
    struct Promising : HastyChannel {
        std::vector<Host::TaskSource<std::shared_ptr<AccountInfo>>> logins;
        bool awaitsItsDialog = false;

        Task<std::shared_ptr<AccountInfo>> Login() override {
            const auto login = logins.emplace_back().GetTask();
            return awaitsItsDialog ? AfterTheDialog(login) : login;
        }
        Task<std::shared_ptr<AccountInfo>> AfterTheDialog(Task<std::shared_ptr<AccountInfo>> dialog) {
            co_return co_await dialog;
        }
    };
    const auto account = std::make_shared<AccountInfo>(AccountInfo{.Token = "SECRET", .UserId = "u1"});
    const std::function<void(const Host::TaskSource<std::shared_ptr<AccountInfo>>&)> ends[] = {
        [](const auto& login) { login.SetFailure(std::make_exception_ptr(Host::IoError("The SDK is gone"))); },
        [&](const auto& login) { login.SetResult(account); }};
    for (const bool isTheGamesCall : {false, true}) {
        for (const auto& end : ends) {
            SCOPED_TRACE(isTheGamesCall ? "the game's call" : "the manager's login");
            Relaunch();
            const auto channel = Start<Promising>();
            channel->awaitsItsDialog = isTheGamesCall;
            std::optional<Task<>> managers;
            std::optional<Task<std::shared_ptr<AccountInfo>>> games;
            if (isTheGamesCall) {
                games = channel->Login();
            } else {
                managers = SDKManager::Login();
            }
            const auto newer = SDKManager::Login();
            end(channel->logins.at(0));
            EXPECT_EQ(isTheGamesCall ? Outcome(*games) : Outcome(*managers), "cancelled");
            EXPECT_EQ(SignedIn(), "none");
            channel->logins.at(1).SetResult(account);
            EXPECT_EQ(Outcome(newer), "done");
        }
    }
}

// The plug-in's answer that the game hands over goes to the newest sign-in, also once an overtaken login has asked.
TEST_F(SDKManagerTest, AnOvertakenLoginLeavesTheNewerSignInWithAppleItsAnswer) {
    struct SilentPlugIn : Host::ISignInWithApple {
        void Login(Completion) override {}
        void Update() override {}
    };
    const std::pair<std::string, std::function<std::shared_ptr<OverseasChannel>()>> adapters[] = {
        {"Firebase", [this] { return Start<FirebaseChannel>(); }},
        {"PlayFab", [this] { return Start<PlayfabChannel>(); }}};
    for (const auto& [name, start] : adapters) {
        SCOPED_TRACE(name);
        Relaunch();
        Host::InstallService<SilentPlugIn>();
        const auto channel = start();
        choice = UserLoginApproach::AppleSign;
        const ChannelLogin overtaken = ChannelLogin::Begin();
        const auto newer = SDKManager::Login();
        RunFrames(2);
        const auto late = overtaken.Run([&] { return channel->DoSignInWithApple(); });
        EXPECT_EQ(Outcome(late), "cancelled");
        channel->SignInWithAppleComplet(apple->Answer);
        RunUntil([&] { return newer.IsDone(); });
        EXPECT_EQ(Outcome(newer), "done");
        EXPECT_NE(SignedIn(), "none");
    }
}

// An init is no login's, even when code that runs for a login starts it, so a newer login does not end it.
TEST_F(SDKManagerTest, AnInitThatALoginsCodeStartsOutlivesThatLogin) {
    struct Case {
        std::string Name;
        std::function<void(SDKManagerTest&)> Install;
        std::function<Task<ChannelResult>()> Init;
        std::string Answer;
        std::string Outcome;
        UserLoginApproach Choice;
    };
    const Case cases[] = {
        {"Firebase's own init, retried", [](SDKManagerTest& test) { test.Start<FirebaseChannel>(); },
         [] { return SDKManager::SDKChannel->Init(); }, "SECRET-g", "true:", UserLoginApproach::Google},
        {"the manager's first init", [](SDKManagerTest& test) { test.Install<YsChannel>(); }, SDKManager::Init, "ready",
         "true:ready", UserLoginApproach::Ysdk_WX},
        {"a game's own adapter's init", [](SDKManagerTest& test) { test.Start<GameChannel>(); },
         [] { return SDKManager::SDKChannel->Init(); }, "0", "true:0", UserLoginApproach::Taptap}};
    for (const Case& init : cases) {
        SCOPED_TRACE(init.Name);
        Relaunch();
        init.Install(*this);
        std::optional<Task<ChannelResult>> retried;
        const Host::TaskSource<UserLoginApproach> player;
        std::static_pointer_cast<BaseChannel>(SDKManager::SDKChannel)->WaitUserChoose = [&] {
            if (!retried) {
                retried = init.Init();
            }
            return player.GetTask();
        };
        const auto older = SDKManager::Login();
        const auto newer = SDKManager::Login();
        Send("onInitCallBack", init.Answer);
        ASSERT_TRUE(retried);
        EXPECT_EQ(Outcome(*retried), init.Outcome);
        player.SetResult(init.Choice);
        EXPECT_EQ(Outcome(older), "cancelled");
    }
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
