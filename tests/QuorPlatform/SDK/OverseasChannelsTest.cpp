/*
 * Runs the Firebase and PlayFab login channels against fake services and checks the account, log,
 * requests and stored data that come out. The first fixture repeats its cases for both channels,
 * and the later groups cover what one channel does alone. A case picks an approach through choice,
 * begins a login as a task, lets the fakes answer, and reads the task with Outcome or Finish.
 * Timing is the subject of many cases: a late or overtaken answer must not decide a login.
 * Settings and some hooks are static, so they are shared between channels.
 */
#include "Host/Engine/Device.h"
#include "Host/Engine/Preferences.h"
#include "Host/Mobile/ProtectedStorage.h"
#include "Host/System/Digest.h"
#include "Host/System/Errors.h"
#include "Host/System/Files.h"
#include "QuorPlatform/SDK/Channels/FirebaseChannel.h"
#include "QuorPlatform/SDK/Channels/PlayfabChannel.h"
#include "QuorPlatform/SDK/Channels/U8Channel.h"
#include "QuorPlatform/SDK/SDKTest.h"
#include "Support/Outage.h"

namespace QuorPlatform {
namespace {

using namespace testing;
using Approach = UserLoginApproach;
using Credential = Host::PlayFabCredential;

// The parameter is a channel name. A name other than "Firebase" selects PlayFab, so expectations
// that differ are written as a choice on IsFirebase().
class OverseasChannelTest : public SDKTest, public WithParamInterface<std::string> {
protected:
    bool IsFirebase() const { return GetParam() == "Firebase"; }

    // The first branch is converted to the base pointer by hand because the two derived shared_ptr
    // types do not convert to each other, and the conditional needs one common type.
    std::shared_ptr<OverseasChannel> StartChannel() {
        return IsFirebase() ? std::shared_ptr<OverseasChannel>(Start<FirebaseChannel>()) : Start<PlayfabChannel>();
    }
};

TEST_P(OverseasChannelTest, InitStartsThePushClientThatBindsTheDevice) {
    android->Return("getAdvertisingIdInfo", android->NewObject("info"));
    android->Return("getId", "ad-1");
    // A value of its own, so that the envelope check below can tell that the salt comes from this
    // setting.
    PlatformAPISetting::Salt = "pepper";
    StartChannel();
    SDKManager::BindDevice("u1", 12);

    const auto request = server.TakeRequests().at(0);
    EXPECT_EQ(request.Path, "/push/device/user/add");
    const auto envelope = Host::Json::Read<PlatformPostData>(request.Body);
    // The payload is JSON text carried inside the JSON envelope. The device token is what getId
    // answered, and the user and server index are the arguments of BindDevice.
    EXPECT_EQ(envelope.data, R"({"userId":"u1","deviceToken":"ad-1","channel":2,"serverIndex":12})");
    // The extra parentheses keep the commas inside the braces from splitting the macro's
    // arguments.
    EXPECT_THAT((std::vector<Text>{envelope.clientId, envelope.version, envelope.salt, envelope.channel,
                                   envelope.platform, PushSDK::PushHelper::ClientSecret}),
                ElementsAre("client-1", "2.0.2", "pepper", IsFirebase() ? "Qihoo" : "Playfab", "Android",
                            PlatformAPISetting::ClientSecret));
}

TEST_P(OverseasChannelTest, AppleAnswersInAFrameOrAtOnce) {
    const auto channel = StartChannel();
    choice = Approach::AppleSign;
    // The fake answers either during the frames or inside the call to Login itself. The second
    // timing breaks a login that only begins to listen after it has asked.
    for (const bool atOnce : {false, true}) {
        apple->AnswersAtOnce = atOnce;
        // The previous round left an error here, which would refuse this login as well.
        apple->Answer.Error = "";
        const auto accepted = channel->Login();
        RunFrames(3);
        // Firebase passes on Apple's three values as one token joined by commas and leaves the
        // user id out. PlayFab trades them for its own session, so the same answer ends as user
        // f1.
        EXPECT_EQ(Outcome(accepted), IsFirebase() ? "/a1,SECRET-code,SECRET-id" : "f1/SECRET-entity original=f1");

        apple->Answer.Error = "cancelled by the user: token=SECRET-apple";
        const auto refused = channel->Login();
        RunFrames(3);
        EXPECT_EQ(Outcome(refused), "none");
        // The reason is logged, but the value after "token=" is masked first, so SECRET-apple does
        // not reach the log.
        EXPECT_THAT(log.Infos(), Contains("cancelled by the user: token***"));
    }
    // Firebase moves the shared setting to the channel of the chosen approach, while PlayFab stays
    // itself whatever was chosen.
    EXPECT_EQ(PlatformAPISetting::Channel, IsFirebase() ? ChannelType::AppleSign : ChannelType::Playfab);
}

TEST_P(OverseasChannelTest, FacebookAndGameCenterGiveNoAccount) {
    const auto channel = StartChannel();
    choice = Approach::Facebook;
    EXPECT_EQ(Outcome(channel->Login()), "none");
    EXPECT_EQ(PlatformAPISetting::Channel, IsFirebase() ? ChannelType::Facebook : ChannelType::Playfab);

    choice = Approach::GameCenter;
    // The hook is not set yet, and the login raises an error that names it.
    EXPECT_THAT(Outcome(channel->Login()), HasSubstr("NeedGameCenterAction"));
    // The setting has moved although the login raised, and Game Center counts as Apple, not as
    // AppleSign.
    EXPECT_EQ(PlatformAPISetting::Channel, IsFirebase() ? ChannelType::Apple : ChannelType::Playfab);
    int needs = 0;
    channel->NeedGameCenterAction = [&] { ++needs; };
    // The first round has no user, so authentication fails and the login calls the hook: needs
    // goes from 0 to 1. The second round has a user and must leave it at 1.
    for (const auto& user : {std::optional<Host::GameCenterUser>(), std::optional(Host::GameCenterUser{"Ann", "g1"})}) {
        gameCenter->User = user;
        channel->AuthenticateGameCenter();
        const auto login = channel->Login();
        // The login begins before a frame has delivered the authentication's report, so it has to
        // wait for it.
        EXPECT_EQ(Outcome(login), "waits");
        EXPECT_EQ(Finish(login), nullptr);
        EXPECT_EQ(needs, 1) << "only the failed authentication asks the game";
    }
}

TEST_P(OverseasChannelTest, AGameCenterThatFailsToStartHoldsUpNoLogin) {
    // Throws before it keeps or calls the completion, so no report will ever come. A channel that
    // still counted this authentication as pending would leave the login below waiting forever.
    struct BrokenGameCenter : Host::IGameCenter {
        void Authenticate(Completion) override { throw Host::IoError("no service"); }
        Host::GameCenterUser LocalUser() override { return {}; }
    };
    const auto channel = StartChannel();
    Host::InstallService<BrokenGameCenter>();
    EXPECT_THROW(channel->AuthenticateGameCenter(), Host::IoError);
    choice = Approach::GameCenter;
    // An unset hook would make the login raise, which would hide whether it had waited.
    channel->NeedGameCenterAction = [] {};
    EXPECT_EQ(Outcome(channel->Login()), "none");
}

TEST_P(OverseasChannelTest, TheNewestGameCenterAuthenticationDecides) {
    // Keeps every completion, so that the case can answer the authentications in an order of its
    // own.
    struct HeldGameCenter : Host::IGameCenter {
        std::vector<Completion> Completions;
        void Authenticate(Completion completion) override { Completions.push_back(std::move(completion)); }
        Host::GameCenterUser LocalUser() override { return {"Ann", "g1"}; }
    };
    const auto channel = StartChannel();
    const auto gameCenter = Host::InstallService<HeldGameCenter>();
    choice = Approach::GameCenter;
    int needs = 0;
    channel->NeedGameCenterAction = [&] { ++needs; };
    // Returns a copy of the completion, which stays usable when a later call makes the vector
    // grow.
    const auto authenticate = [&] {
        channel->AuthenticateGameCenter();
        return gameCenter->Completions.back();
    };

    const auto older = authenticate();
    const auto newer = authenticate();
    const auto waiting = channel->Login();
    // The older authentication fails while the newer one is open. The login must neither end nor
    // ask the game, and only the newer answer releases it.
    older(false);
    RunFrames();
    EXPECT_EQ(Outcome(waiting), "waits");
    newer(true);
    RunFrames();
    EXPECT_EQ(Outcome(waiting), "none");

    // The reverse order: the newest one has already succeeded when the older failure arrives. That
    // failure must not overwrite the success, so needs is still 0.
    const auto overtaken = authenticate();
    authenticate()(true);
    overtaken(false);
    EXPECT_EQ(Outcome(channel->Login()), "none");
    EXPECT_EQ(needs, 0);

    // Shows that the hook does work here: a failure of the newest authentication raises needs to
    // 1.
    authenticate()(false);
    EXPECT_EQ(Outcome(channel->Login()), "none");
    EXPECT_EQ(needs, 1);
}

// One authentication may report again, as the player signs in or another player does.
TEST_P(OverseasChannelTest, EachReportOfTheNewestAuthenticationCounts) {
    // Keeps a single completion, which the case then calls three times: a failure, a success for
    // g1 and a success for g2.
    struct ReportingGameCenter : Host::IGameCenter {
        Completion Report;
        Host::GameCenterUser User;
        void Authenticate(Completion completion) override { Report = std::move(completion); }
        Host::GameCenterUser LocalUser() override { return User; }
    };
    const auto channel = StartChannel();
    const auto gameCenter = Host::InstallService<ReportingGameCenter>();
    int needs = 0;
    int changes = 0;
    channel->NeedGameCenterAction = [&] { ++needs; };
    // The hook is static and is set for both channels, but only Firebase calls it.
    FirebaseChannel::OnGameCenterUserChanged = [&] { ++changes; };
    channel->AuthenticateGameCenter();
    gameCenter->Report(false);
    for (const std::string id : {"g1", "g2"}) {
        gameCenter->User = {"Ann", id};
        gameCenter->Report(true);
    }
    choice = Approach::GameCenter;
    EXPECT_EQ(Outcome(channel->Login()), "none");
    // The later successes replace the first failure, so the login does not ask the game.
    EXPECT_EQ(needs, 0);
    // g1 is the first known user and counts as no change. g2 replaces it, which makes one.
    EXPECT_EQ(changes, IsFirebase() ? 1 : 0);
}

TEST_P(OverseasChannelTest, TheAnswerOfAnotherAdaptersBridgeMayOvertakeAGoogleIdToken) {
    for (const auto& [bridgeAnswer, token] : {std::pair{"0", "SECRET"}, {"-1", "eyJ.SECRET.signature"}}) {
        Relaunch();
        // The Google token arrives through onInitCallBack, the same callback that reports the
        // start of the other adapter's bridge. The receiver cannot tell them apart by name.
        StartChannel()->DoGoogleLogin();
        Install<U8Channel>();
        log.Clear();
        Send("onInitCallBack", bridgeAnswer);
        Send("onInitCallBack", token);
        Send("onInitCallBack", "no app");
        // The bridge's answer comes first and is logged in full, the token's line is logged
        // without its value, and "no app" is in full again. Hiding just the first message after
        // the request would expose the token.
        EXPECT_THAT(log.Infos(), ElementsAre(EndsWith(bridgeAnswer), _, "SDKCallback:onInitCallBack ", "sdk初始化失败",
                                             "SDKCallback:onInitCallBack no app", "sdk初始化失败no app"));
    }
}

TEST_P(OverseasChannelTest, AnUnknownChoiceFailsLoginAndLogoutUntilTheNextChoice) {
    const auto channel = StartChannel();
    EXPECT_EQ(Outcome(channel->Logout()), "true");
    choice = Approach::WeChat;
    EXPECT_EQ(Outcome(SDKManager::Login()), "raises unknown login approach WeChat");
    // Logout depends on the last choice, so it fails just as the login did. Before any choice it
    // succeeds.
    EXPECT_EQ(Outcome(channel->Logout()), "raises unknown login approach WeChat");
    choice = Approach::Facebook;
    // This login gives no account, yet a known choice is enough to make logout work again.
    channel->Login();
    EXPECT_EQ(Outcome(channel->Logout()), "true");
}

// The parameter becomes part of the test's name, which GoogleTest limits to letters, digits and
// underscores, without duplicates.
INSTANTIATE_TEST_SUITE_P(Channels, OverseasChannelTest, Values("Firebase", "Playfab"),
                         [](const auto& test) { return test.param; });

class FirebaseChannelTest : public SDKTest {
protected:
    // The newUser flag of 1 is what brings about the registration report. The answer for GUEST_2
    // further down has 0, and no report follows it.
    static constexpr char NewGuest[] =
        R"({"retCode":0,"userId":"p7","passportId":"GUEST_1","password":"SECRET-g","newUser":1})";

    // Sets the device first, because its model and identifier go into the registration. The bind
    // hook answers at once, and OutAction collects each return code in tips.
    std::shared_ptr<FirebaseChannel> StartAsGuest() {
        Host::Device::Current().Model = "Phone";
        Host::Device::Current().UniqueIdentifier = "device-1";
        const auto channel = Start<FirebaseChannel>();
        choice = Approach::VexaGuest;
        channel->VexaBindGues = [] { return Host::CompletedTask(0); };
        channel->OutAction = [this](const Login::Output& output) { tips.push_back(output.retCode); };
        return channel;
    }

    // Reads the two entries straight from storage, so a check sees what was stored and not what
    // the channel remembers.
    static std::string StoredGuest() {
        return Host::ProtectedStorage::Get("FirebaseChannel_VexaGuestAccount") + '/' +
               Host::ProtectedStorage::Get("FirebaseChannel_VexaGuestPass");
    }
};

TEST_F(FirebaseChannelTest, AGuestRegistersOnceAndSignsInOnEveryLaunch) {
    const Post login = {
        "/account/login",
        R"({"passportId":"GUEST_1","password":"SECRET-g","channelID":"","thirdUserId":"","thirdToken":""})"};
    Answer({{"/account/touristsRegister", {NewGuest}}, {"/account/login", {AcceptedLogin}}});
    int open = 0;
    // Counts the requests still under way, up at a start and down at an end. The report may
    // outlast the login, so the case waits for 0 before it looks at the posts.
    PlatformInterface::OnApiRequesting = [&](auto&&, bool isWaiting) { open += isWaiting ? 1 : -1; };
    EXPECT_TRUE(StartAsGuest()->IsGuestAccount());
    Finish(SDKManager::Login());
    RunUntil([&] { return open == 0; });
    EXPECT_THAT(TakePosts(),
                UnorderedElementsAre(
                    Pair("/account/touristsRegister", R"({"source":71,"deviceName":"Phone","mac":"device-1"})"),
                    Pair("/appsflyer/report/register",
                         AllOf(HasSubstr(R"("p7")"), HasSubstr(R"("registrationMethod":"Vexa")"))),
                    login));

    Relaunch();
    StartAsGuest();
    Finish(SDKManager::Login());
    EXPECT_EQ(SignedIn(), "p7/SECRET-p account=GUEST_1 password=SECRET-g phone=138 idCard=110 name=Ann certified");
    // The stored guest is used again: one login and no second registration.
    EXPECT_THAT(TakePosts(), ElementsAre(login));
    EXPECT_THAT(tips, ElementsAre(0, 0));
}

TEST_F(FirebaseChannelTest, OnlyReturnCode201ForgetsTheGuest) {
    const auto channel = StartAsGuest();
    FirebaseChannel::SetVexaGuestAccount("GUEST_without_password");
    Answer({{"/account/touristsRegister",
             {R"({"retCode":5})", R"({"retCode":0,"passportId":"GUEST_2","password":"SECRET-g","newUser":0})"}},
            {"/account/login", {RefusedLogin, "no JSON", R"({"retCode":201})"}}});
    // A name without a password counts as no guest, so attempt one registers and gets code 5,
    // which changes nothing. Attempt two stores GUEST_2 and is refused with 104. Attempt three
    // meets an answer that is no JSON, shown as -1. Only the 201 of attempt four clears both
    // entries. That makes two registrations and three logins, five posts in all.
    for (const char* stored : {"GUEST_without_password/", "GUEST_2/SECRET-g", "GUEST_2/SECRET-g", "/"}) {
        EXPECT_EQ(Finish(channel->Login()), nullptr);
        EXPECT_EQ(StoredGuest(), stored);
    }
    EXPECT_THAT(tips, ElementsAre(104, -1, 201));
    EXPECT_THAT(TakePosts(), AllOf(SizeIs(5), Each(Key(StartsWith("/account/")))));
}

TEST_F(FirebaseChannelTest, AGuestThatCannotBeReadJustNowIsNeitherReplacedNorLost) {
    const auto channel = StartAsGuest();
    FirebaseChannel::SetVexaGuestAccount("GUEST_1");
    FirebaseChannel::SetVexaGuestPass("SECRET-g");
    Answer({{"/account/touristsRegister", {NewGuest}}, {"/account/login", {AcceptedLogin}}});
    {
        // The storage is out of order until the end of this block. The read error has to surface,
        // since taking it for "no guest" would register a new one and lose the player's account.
        const Support::Outage outage(options.PersistentDataPath + "/ProtectedStorage");
        EXPECT_THROW(Finish(channel->Login()), Host::IoError);
    }
    EXPECT_THAT(TakePosts(), IsEmpty());
    EXPECT_NE(Finish(channel->Login()), nullptr);
    EXPECT_THAT(TakePosts(), ElementsAre(Key("/account/login")));
    EXPECT_EQ(StoredGuest(), "GUEST_1/SECRET-g");
}

TEST_F(FirebaseChannelTest, TheGuestsNameAndPasswordAreReplacedTogetherOrNotAtAll) {
    const auto channel = StartAsGuest();
    const std::filesystem::path storage = options.PersistentDataPath + "/ProtectedStorage";
    // The path where an entry is staged before it is stored: the SHA-256 digest of its name with
    // ".tmp" added.
    const auto staging = [&](const std::string& entry) {
        return storage / (Host::Digest::Sha256(Host::AsBytes(entry)) + ".tmp");
    };
    for (const auto& blocked : {staging("FirebaseChannel_VexaGuestPass"), staging("FirebaseChannel_VexaGuestAccount"),
                                storage / "together.tmp"}) {
        SCOPED_TRACE(blocked.filename().string());
        // Both entries are written before the path is blocked, because these setters need the
        // storage too.
        FirebaseChannel::SetVexaGuestAccount("GUEST_0");
        FirebaseChannel::SetVexaGuestPass("SECRET-0");
        // The server forgets the stored guest, then registers a new one.
        Answer({{"/account/touristsRegister", {NewGuest}}, {"/account/login", {R"({"retCode":201})", AcceptedLogin}}});
        // A directory cannot be opened as a file for writing, so the step that stages its data
        // under this name fails.
        std::filesystem::create_directory(blocked);
        for (int attempt = 0; attempt < 2; ++attempt) {
            try {
                Finish(channel->Login());
            } catch (const Host::IoError&) {  // Nothing was stored, and the player may try again.
            }
            // The old pair, nothing or the new pair may be stored. A mixture such as
            // GUEST_1/SECRET-0 could not sign in.
            EXPECT_THAT(StoredGuest(), AnyOf("GUEST_0/SECRET-0", "/", "GUEST_1/SECRET-g")) << attempt;
        }
        std::filesystem::remove(blocked);
        // Drops the posts of the blocked attempts, so that the check below sees only the last
        // login.
        TakePosts();
        EXPECT_NE(Finish(channel->Login()), nullptr);
        const auto stored = StoredGuest();
        const auto slash = stored.find('/');
        // The login must have sent the very name and password that are now stored, or the next
        // launch would use a different guest.
        EXPECT_THAT(TakePosts(),
                    Contains(Pair("/account/login", AllOf(HasSubstr('"' + stored.substr(0, slash) + '"'),
                                                          HasSubstr('"' + stored.substr(slash + 1) + '"')))));
    }
}

TEST_F(FirebaseChannelTest, ANewGuestIsKeptAlsoWhenItCannotBeReported) {
    const auto channel = StartAsGuest();
    // A password without a name counts as no guest either, and registration replaces it.
    FirebaseChannel::SetVexaGuestPass("SECRET-without-account");
    // Without this address the report raises. The error is logged, and the login goes on.
    PlatformAPISetting::AppsFlyerReportServerIp.reset();
    Answer({{"/account/touristsRegister", {NewGuest}}, {"/account/login", {AcceptedLogin}}});
    EXPECT_NE(Finish(channel->Login()), nullptr);
    EXPECT_EQ(StoredGuest(), "GUEST_1/SECRET-g");
    EXPECT_THAT(log.Exceptions(), ElementsAre(HasSubstr("AppsFlyerReportServerIp")));
}

TEST_F(FirebaseChannelTest, AGuestLoginWaitsForTheGameAndNeedsItsHooks) {
    const auto channel = StartAsGuest();
    const Host::TaskSource<std::int32_t> game;
    channel->VexaBindGues = [&] { return game.GetTask(); };
    channel->OutAction = nullptr;
    int requests = 0;
    PlatformInterface::OnApiRequesting = [&](auto&&, bool) { ++requests; };
    const auto login = channel->Login();
    RunFrames(2);
    // Nothing goes to the server until the game's hook has answered.
    EXPECT_EQ(requests, 0);
    game.SetResult(0);
    EXPECT_THAT([&] { Finish(login); }, ThrowsMessage<Host::Error>(HasSubstr("OutAction")));

    channel->VexaBindGues = nullptr;
    EXPECT_THAT(Outcome(channel->Login()), HasSubstr("VexaBindGues"));
    EXPECT_THAT([&] { channel->DoGuestBind(); }, ThrowsMessage<Host::Error>("Set OnDoAccountBind before use!"));
}

TEST_F(FirebaseChannelTest, AFailedInitLeavesThePushClientAlone) {
    // Installed without Start, so that the case itself can give the answer to the init.
    Install<FirebaseChannel>();
    SDKManager::Init();
    Send("onInitCallBack", "-1");
    EXPECT_EQ(PushSDK::PushHelper::Url, "");
}

TEST_F(FirebaseChannelTest, TheGameHearsWhenTheGameCenterUserChanges) {
    const auto channel = Start<FirebaseChannel>();
    int changes = 0;
    FirebaseChannel::OnGameCenterUserChanged = [&] { ++changes; };
    // A failed authentication does not forget the last user. After g1, g1 and a failure, g2 still
    // counts as a change from g1.
    for (const auto& [id, changesSoFar] : {std::pair<std::string, int>{"g1", 0}, {"g1", 0}, {"", 0}, {"g2", 1}}) {
        gameCenter->User = id.empty() ? std::nullopt : std::optional(Host::GameCenterUser{"Ann", id, true});
        channel->AuthenticateGameCenter();
        RunFrames();
        EXPECT_EQ(changes, changesSoFar) << id;
    }
    EXPECT_THAT(log.Infos(), IsSupersetOf({"OnGameCenterInit: Username: Ann\nUser ID: g1\nIsUnderage: True",
                                           "OnGameCenterInit::Failed to authenticate",
                                           "OnGameCenterInit::OnGameCenterUserChanged"}));
}

using PlayfabChannelTest = SDKTest;

TEST_F(PlayfabChannelTest, EachPathHandsItsCredentialToTheServiceAndARefusalEndsTheLogin) {
    Start<PlayfabChannel>();
    // An id that is already stored is used as it is, which the third credential below shows.
    Host::Preferences::SetString("DeviceIDKey", "SECRET-device");
    android->Answer("initSDK", "onInitCallBack", "SECRET-google");
    // Takes the session away, so the service refuses every credential, and keeps it to be put back
    // at the end.
    const auto session = std::exchange(playFab->Session, std::nullopt);
    for (const Approach approach : {Approach::Google, Approach::AppleSign, Approach::VexaGuest}) {
        choice = approach;
        Finish(SDKManager::Login());
        EXPECT_EQ(SignedIn(), "none");
        // The manager must stop waiting after a refusal.
        EXPECT_FALSE(SDKManager::isWaitLogin);
    }
    EXPECT_THAT(playFab->Credentials, ElementsAre(Credential{Credential::Kind::GoogleIdToken, "SECRET-google"},
                                                  Credential{Credential::Kind::AppleIdentityToken, "SECRET-id"},
                                                  Credential{Credential::Kind::DeviceId, "SECRET-device"}));
    TakeCalls();
    EXPECT_EQ(Outcome(SDKManager::Logout()), "done");
    EXPECT_THAT(TakeCalls(), ElementsAre("activity.signOut()")) << "also without an account";

    playFab->Session = session;
    Finish(SDKManager::Login());
    EXPECT_EQ(SignedIn(), "f1/SECRET-entity");
}

TEST_F(PlayfabChannelTest, OnlyTheServiceSaysWhoIsAGuest) {
    const auto channel = Start<PlayfabChannel>();
    playFab->IsGuest = true;
    // IsGuestAccount only repeats what is already known, so it says false until IsGuest has asked
    // the service.
    EXPECT_FALSE(channel->IsGuestAccount());
    EXPECT_TRUE(Finish(channel->IsGuest()));
    playFab->IsGuest.reset();
    // The service now has no answer, and the earlier one stands.
    EXPECT_TRUE(Finish(channel->IsGuest()));
    EXPECT_TRUE(channel->IsGuestAccount());

    choice = Approach::VexaGuest;
    Finish(SDKManager::Login());
    // A new login drops the remembered answer.
    EXPECT_FALSE(channel->IsGuestAccount());
}

TEST_F(PlayfabChannelTest, TheDeviceIdIsSavedAtOnceAndOutlivesTheLaunch) {
    Host::Device::Current().UniqueIdentifier = "device-";
    const std::string inTheWay = options.PersistentDataPath + "/Preferences.json";
    // On Linux every write to /dev/full fails as if the disk were full, so the new preferences
    // cannot be staged.
    std::filesystem::create_symlink("/dev/full", inTheWay + ".tmp");
    // The second attempt shows that the first left no unsaved id in memory to be returned.
    for (int attempt = 0; attempt < 2; ++attempt) {
        EXPECT_THROW(PlayfabChannel::GetDeviceID(), Host::IoError) << "an id that is not saved is never used";
    }
    std::filesystem::remove(inTheWay + ".tmp");
    // Now staging works, but a file cannot be renamed onto a folder, so the last step of the save
    // fails.
    Host::Files::CreateFolder(inTheWay);
    EXPECT_THROW(PlayfabChannel::GetDeviceID(), Host::IoError);
    Host::Files::RemoveFolder(inTheWay);

    const std::string id = PlayfabChannel::GetDeviceID();
    // The device's identifier followed by a number from 100000 to 899999, such as device-482913.
    EXPECT_THAT(id, MatchesRegex("device-[1-8][0-9]{5}"));
    EXPECT_THAT(Host::Files::ReadText(options.PersistentDataPath + "/Preferences.json"), HasSubstr(id));
    Relaunch();
    EXPECT_EQ(PlayfabChannel::GetDeviceID(), id);
    // The log gets the label alone, without the id.
    EXPECT_THAT(log.Infos(), ElementsAre("GetDeviceID ", "GetDeviceID "));
}

TEST_F(PlayfabChannelTest, SharesWithFacebookAndWithoutAText) {
    Start<PlayfabChannel>();
    // The fourth entry names the image. With only three the call fails, and with "a.png" the path
    // becomes folder/a.png.
    EXPECT_EQ(Outcome(SDKManager::ShareImage({"url", "subject", "folder"})), "bad index");
    EXPECT_EQ(Outcome(SDKManager::ShareImage({"url", "subject", "folder", "a.png"})), "true");
    EXPECT_THAT(shareSheet->Requests,
                ElementsAre(Host::ShareRequest{"folder/a.png", "subject", "", "url", "com.facebook.katana"}));
}

}  // namespace
}  // namespace QuorPlatform
