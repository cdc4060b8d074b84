// What each channel sends to the phone and how it reads each answer, as the game meets it through `SDKManager`.

#include <atomic>
#include <chrono>
#include <thread>

#include "Host/Engine/Device.h"
#include "Host/Engine/Waits.h"
#include "QuorPlatform/SDK/Channels/AligamesChannel.h"
#include "QuorPlatform/SDK/Channels/BilibiliChannel.h"
#include "QuorPlatform/SDK/Channels/DownjoyChannel.h"
#include "QuorPlatform/SDK/Channels/FirebaseChannel.h"
#include "QuorPlatform/SDK/Channels/HuaweiChannel.h"
#include "QuorPlatform/SDK/Channels/HykbChannel.h"
#include "QuorPlatform/SDK/Channels/M4399Channel.h"
#include "QuorPlatform/SDK/Channels/MgtvChannel.h"
#include "QuorPlatform/SDK/Channels/OppoChannel.h"
#include "QuorPlatform/SDK/Channels/PlayfabChannel.h"
#include "QuorPlatform/SDK/Channels/U8Channel.h"
#include "QuorPlatform/SDK/Channels/VexaChannel.h"
#include "QuorPlatform/SDK/Channels/VivoChannel.h"
#include "QuorPlatform/SDK/Channels/XiaomiChannel.h"
#include "QuorPlatform/SDK/Channels/YsChannel.h"
#include "QuorPlatform/SDK/SDKTest.h"

namespace QuorPlatform {
namespace {

using namespace testing;
using Approach = UserLoginApproach;

// One answer and what must come of it. Play sends Answer under the message of its Exchange,
// compares the whole outcome text with Outcome, and looks for LogLine among the lines logged since
// the operation began. A row without a LogLine leaves the log unchecked.
struct Row {
    std::string Answer;
    std::string Outcome;  ///< As `SDKTest::Outcome` shows it. A login or logout may also be "asked again".
    std::string LogLine;
};

// One operation as a conversation: the calls that reach the phone, the name of the message that
// answers them, and the possible answers. Calls is compared as a whole, so an extra call or
// another order fails the test. With an empty Message, Reply sends nothing and the operation has
// to end by itself. Rows must not be empty, since Succeed reads its front.
struct Exchange {
    std::string Calls;  ///< Joined by "; ".
    std::string Message;
    std::vector<Row> Rows;  ///< The first is a success. An operation that ends by itself has one without an answer.
};

/// Holds back what a login waits for, so that a newer login can overtake it there.
class RacingLogins : public SDKTest {
public:
    using SDKTest::Answer;

    /// Lets the held login go on.
    using Release = std::function<void()>;

    // The hook hears of a request twice, with busy true as it begins and false as it ends, so the
    // sum is the number of requests under way. The path is noted at the beginning, when a held
    // request has no answer yet. The hook captures this; PlatformTest keeps the former hook and
    // puts it back.
    RacingLogins() {
        PlatformInterface::OnApiRequesting = [this](IPlatformAPI& request, bool busy) {
            _busyRequests += busy ? 1 : -1;
            if (busy) {
                _requests.emplace_back(request.URLKey());
            }
        };
    }

    // A test that stops before its release would leave the server's handler sleeping in its loop.
    // This destructor runs before the base classes take the server down, so the handler can still
    // leave the loop.
    ~RacingLogins() override { _gate->IsOpen = true; }

    // Looks the adapter up anew at each call, so the result follows a Relaunch or an Install. With
    // another type of adapter installed the cast gives null, which goes to Host::Require.
    template <class Adapter = BaseChannel>
    static std::shared_ptr<Adapter> Channel() {
        auto channel = std::dynamic_pointer_cast<Adapter>(SDKManager::SDKChannel);
        return Host::Require(channel, "The channel");
    }

    /// The login's choice, which the test makes in its place.
    Release HoldChoice() {
        // The flag does the work here: the race test reads it and withholds the older login's
        // choice until later. The empty release tells it that there is nothing else to let go.
        isChoiceHeld = true;
        return nullptr;
    }

    /// The platform holds back its first answer on `path`, and answers every other request with success.
    Release HoldPlatform(std::string path, std::string body) {
        // Each hold gets a gate of its own, owned jointly by the fixture, the handler and the
        // release. An older handler therefore keeps its own gate and is not closed again by a new
        // hold.
        const auto gate = _gate = std::make_shared<Gate>();
        gate->IsOpen = false;
        // The init-capture lives in the handler, so it remembers between requests whether the held
        // one has come. Requests for other paths leave before it is touched and do not use up the
        // hold.
        server.SetHandler([=, isFirst = true](const StandIns::LoopbackServer::Request& request) mutable {
            if (request.Path != path) {
                return StandIns::LoopbackServer::Response{.Body = R"({"retCode":0})"};
            }
            // std::exchange yields true once and false from then on, so a second request on the
            // same path, such as the newer login's, gets its body at once.
            if (std::exchange(isFirst, false)) {
                // Set when the request has really arrived. AwaitThePlatform needs this to tell a
                // request that is held here from one that is still on its way.
                gate->IsHolding = true;
                while (!gate->IsOpen) {
                    std::this_thread::sleep_for(std::chrono::milliseconds(1));
                }
                gate->IsHolding = false;
            }
            return StandIns::LoopbackServer::Response{.Body = body};
        });
        // Captures the gate and not the fixture, so the release still opens the right gate after
        // another hold has replaced _gate.
        return [gate] { gate->IsOpen = true; };
    }

    /// The first call of `method` goes unanswered until the release; later ones are answered at once.
    Release HoldFirstCall(const std::string& method, const std::string& message, const std::string& text) {
        // The counter is kept in the closure. The first call makes it 1 and stays silent; the
        // second makes it 2 and is answered from inside the call itself, before the call returns.
        android->On(method, [this, message, text, calls = 0](const Host::AndroidArguments&) mutable {
            if (++calls > 1) {
                android->Send(message, text);
            }
            return Host::AndroidValue();
        });
        // The held answer is the same message as the later ones get. Sending notes the adapter
        // now, so a hold has to be made while the older login's adapter is installed.
        return Sending(message, text);
    }

    /// Only the first call of `method` is answered at once.
    void AnswerFirstCall(const std::string& method, const std::string& message, const std::string& text) {
        // The mirror image of HoldFirstCall: call 1 is answered and call 2 is not. The older login
        // thus gets past this step, while the newer one stops at it until the test replies.
        android->On(method, [this, message, text, calls = 0](const Host::AndroidArguments&) mutable {
            if (++calls == 1) {
                android->Send(message, text);
            }
            return Host::AndroidValue();
        });
    }

    /// The message goes to the adapter that is installed now, as the phone of a replaced adapter still answers it.
    Release Sending(const std::string& message, const std::string& text) {
        // The init-capture takes the adapter when the release is made, not when it is run. In the
        // race on a replaced adapter these differ: the release is made with U8 installed, say, and
        // runs with Downjoy installed.
        return [this, message, text, adapter = SDKManager::SDKChannel] {
            // The older adapter is put in for the length of one Send and the current one is put
            // back after it. Without the restoring line the newer login's answer would later go to
            // the wrong adapter.
            const auto installed = std::exchange(SDKManager::SDKChannel, adapter);
            Send(message, text);
            SDKManager::SDKChannel = installed;
        };
    }

    /// Only the first form is sent, at the release.
    Release HoldForm(VexaLoginForm& form) {
        // The form and the release hold copies of this source, and the copies stand for one task:
        // completing it through the release ends the wait of the login that got it from the form.
        const Host::TaskSource<std::optional<VexaLoginUserInput>> typing;
        form = [typing, isFirst = true]() mutable {
            // Later forms get the task of a temporary source that nobody can complete, so a newer
            // login that opens the form stays there and cannot be mistaken for the older one going
            // on.
            return std::exchange(isFirst, false) ? typing.GetTask()
                                                 : Host::TaskSource<std::optional<VexaLoginUserInput>>().GetTask();
        };
        // The input is read from typed when the release runs, not when the form is held.
        return [this, typing] { typing.SetResult(typed); };
    }

    // Replaces the plug-in that would answer at once by one that stores the completions. The older
    // login's is the first, and the release runs just that one. If the older login has not reached
    // the plug-in by then, at(0) throws, so a race that was never set up does not pass unseen.
    Release HoldApple() {
        struct HeldPlugIn : Host::ISignInWithApple {
            std::vector<Completion> Completions;
            void Login(Completion completion) override { Completions.push_back(std::move(completion)); }
            void Update() override {}
        };
        const auto plugIn = Host::InstallService<HeldPlugIn>();
        return [plugIn, answer = apple->Answer] { plugIn->Completions.at(0)(answer); };
    }

    /// Only the first sign-in is held.
    Release HoldPlayFab() {
        // Sign-in 1 gets the open task and sign-in 2 and later ones a finished one. The counter is
        // in the service, so it counts across adapters as long as this service is installed.
        struct HeldPlayFab : Host::IPlayFab {
            std::optional<Host::PlayFabSession> Session;
            Host::TaskSource<std::optional<Host::PlayFabSession>> First;
            int SignIns = 0;
            Task<std::optional<Host::PlayFabSession>> SignIn(Host::PlayFabCredential) override {
                return ++SignIns == 1 ? First.GetTask() : Host::CompletedTask(Session);
            }
            Task<std::optional<bool>> IsGuestAccount() override { return Host::CompletedTask(std::optional(false)); }
        };
        const auto service = Host::InstallService<HeldPlayFab>();
        service->Session = playFab->Session;
        return [service] { service->First.SetResult(service->Session); };
    }

    /// An authentication that is running, and that fails at the release.
    Release HoldGameCenter() {
        // The completions are kept and not run, which leaves the authentication open. LocalUser
        // gives an empty user meanwhile.
        struct HeldGameCenter : Host::IGameCenter {
            std::vector<Completion> Completions;
            void Authenticate(Completion completion) override { Completions.push_back(std::move(completion)); }
            Host::GameCenterUser LocalUser() override { return {}; }
        };
        const auto gameCenter = Host::InstallService<HeldGameCenter>();
        const auto channel = Channel<OverseasChannel>();
        // Leaves a trace, so that an overtaken login which still asks the game to act on Game
        // Center shows up in Traces.
        channel->NeedGameCenterAction = [this] { hooks.emplace_back("NeedGameCenterAction"); };
        // Started here and not by the login, so the older login finds an authentication already
        // under way. This works because a hold is made before that login begins.
        channel->AuthenticateGameCenter();
        return [gameCenter] { gameCenter->Completions.at(0)(false); };
    }

    /// A Firebase guest, kept on the device or to be registered, whose game binds at once.
    void FirebaseGuest(bool isKept) {
        // Sets up the adapter's guest hooks and the kept account in one go. It overwrites
        // VexaBindGues, so a caller that wants a hook of its own has to set it after this call, as
        // HoldGuestBinding and TraceHooks do.
        const auto channel = Channel<FirebaseChannel>();
        channel->VexaBindGues = [] { return Host::CompletedTask(0); };
        channel->OutAction = [this](const Login::Output&) { hooks.emplace_back("OutAction"); };
        FirebaseChannel::SetVexaGuestAccount(isKept ? "GUEST_1" : "");
        FirebaseChannel::SetVexaGuestPass(isKept ? "SECRET-g" : "");
    }

    // Holds the step in which the game binds a guest. FirebaseGuest comes first because it
    // installs a binding hook that ends at once; the held one then takes its place. Every call of
    // the hook gets the same task, so the release ends the wait for whoever asked.
    Release HoldGuestBinding() {
        FirebaseGuest(false);
        const Host::TaskSource<std::int32_t> binding;
        Channel<FirebaseChannel>()->VexaBindGues = [binding] { return binding.GetTask(); };
        return [binding] { binding.SetResult(0); };
    }

    /// Every hook of the game's and the Apple plug-in leave a trace as they run. The plug-in never answers.
    void TraceHooks() {
        // Replaces the hooks by ones that write their name before they answer. A login path that
        // goes further than it may is then seen by the name in Traces, even if it never reaches
        // the phone or the platform.
        const auto channel = Channel();
        channel->WaitUserChoose = [this] {
            hooks.emplace_back("WaitUserChoose");
            return Host::CompletedTask(choice);
        };
        // Makes a form that notes the given name and finishes at once with typed. It takes the
        // name by value, as the form outlives this call.
        const auto traced = [this](std::string name) -> VexaLoginForm {
            return [this, name] {
                hooks.push_back(name);
                return Host::CompletedTask(typed);
            };
        };
        // The casts pick the hooks that the installed adapter has; for an adapter of another type
        // the cast is null and the block is skipped. That lets one helper serve all the contracts.
        if (const auto bridged = std::dynamic_pointer_cast<VexaBridgeChannel>(channel)) {
            bridged->StartVexaLogin = traced("StartVexaLogin");
        }
        if (const auto vexa = std::dynamic_pointer_cast<VexaChannel>(channel)) {
            vexa->StartVexaGuestLogin = traced("StartVexaGuestLogin");
        }
        // FirebaseGuest(true) also sets VexaBindGues, so the traced hook has to be set after it,
        // or the binding would leave no trace.
        if (const auto firebase = std::dynamic_pointer_cast<FirebaseChannel>(channel)) {
            FirebaseGuest(true);
            firebase->VexaBindGues = [this] {
                hooks.emplace_back("VexaBindGues");
                return Host::CompletedTask(0);
            };
        }
        // The service is made without arguments, so it gets the list by pointer after it has been
        // installed. The list belongs to the fixture. Dropping the completion is what keeps a
        // login that reaches the plug-in waiting.
        struct TracedPlugIn : Host::ISignInWithApple {
            Texts* Hooks = nullptr;
            void Login(Completion) override { Hooks->emplace_back("Sign in with Apple"); }
            void Update() override {}
        };
        Host::InstallService<TracedPlugIn>()->Hooks = &hooks;
    }

    /// Forgets what an earlier race left.
    void BeginRace() {
        // Tests that loop over waits or paths play many races in one fixture. Without this reset a
        // count or a path from the last race would be taken for the next one's. Answer replaces
        // the handler of an earlier HoldPlatform. Call it after Reach and before the holds and
        // traced hooks, since it would undo them.
        Answer({});
        _busyRequests = 0;
        _requests.clear();
        isChoiceHeld = false;
        hooks.clear();
    }

    /// Until no platform request is under way but a held one.
    void AwaitThePlatform() {
        // The expected number is 1 while the server holds a request behind a closed gate, and 0
        // otherwise. A request that has begun but not arrived gives 1 against 0, so the loop goes
        // on. Once it is held, 1 equals 1. After the release the expected number is 0 at once, so
        // the loop then waits until the late answer has been taken in.
        RunUntil([&] { return _busyRequests == (_gate->IsHolding && !_gate->IsOpen ? 1 : 0); });
        // The answer has arrived, but the code that waited for it may need further frames to run
        // on; these let its next calls happen before the test looks.
        RunFrames(3);
    }

    /// What reached the phone, the platform, PlayFab and the game's hooks since the last time. The platform's requests
    /// are known as they begin, since the server takes none while it holds one back.
    std::string Traces() {
        // Collects the sources one after another, so the text is grouped by source and is not in
        // order of time. Each source is emptied as it is read. A test that wants to see the
        // effects of one step therefore calls this once before the step, to throw away the older
        // traces, and once after it; an empty string means that nothing happened.
        Texts traces = TakeCalls();
        for (const std::string& path : std::exchange(_requests, {})) {
            traces.push_back("request " + path);
        }
        // Tips that the game was told to show count as a trace too: an overtaken login must not
        // show a message to the player.
        for (const int tip : std::exchange(tips, {})) {
            traces.push_back("tip " + std::to_string(tip));
        }
        std::ranges::move(std::exchange(hooks, {}), std::back_inserter(traces));
        for (const auto& credential : std::exchange(playFab->Credentials, {})) {
            traces.push_back("PlayFab sign-in with " + credential.Value);
        }
        return Host::Join(traces, "; ");
    }

    /// The channel type of the platform's settings, the one that the channel's record of the choice gives, and what a
    /// channel keeps of the last login answer.
    static std::string RecordedChoice() {
        // Gathers in one text the state that a login choice leaves behind, so that a race can
        // compare it before and after the older login ends. It makes no judgement about the
        // values; equality is the point.
        std::string type;
        try {
            // The adapter may refuse to name its type, for example with no choice recorded. The
            // error text then stands in for the type, so that refusing before and refusing after
            // still compare as equal.
            type = Host::ToString(Channel()->Channel());
        } catch (const Host::Error& error) {
            type = error.what();
        }
        // Of the adapters, YsChannel is the one read here for what it keeps of a login answer: an
        // answer meant for the overtaken login would change its open_id or pay token.
        std::string kept;
        if (const auto ysdk = std::dynamic_pointer_cast<YsChannel>(SDKManager::SDKChannel)) {
            kept = ' ' + ysdk->open_id + ' ' + ysdk->getPayToken;
        }
        return Host::ToString(PlatformAPISetting::Channel) + ' ' + type + kept;
    }

    // Set by HoldChoice and cleared by BeginRace. A test reads it to decide whether the older
    // login gets its choice before the newer one starts or after.
    bool isChoiceHeld = false;
    Texts hooks;  ///< The game's hooks that have run.

private:
    // The server's handler waits on these fields while the test goes on and changes them, hence
    // the atomics. Each side writes one of them: the test opens the gate, and the handler says
    // that it is holding.
    struct Gate {
        std::atomic<bool> IsOpen = true;  ///< While it is not, the server holds its answer back.
        std::atomic<bool> IsHolding = false;
    };

    // The first gate is open and holds nothing, so AwaitThePlatform and the destructor can use
    // _gate without asking whether a hold was ever made.
    std::shared_ptr<Gate> _gate = std::make_shared<Gate>();
    // Requests that have begun and not yet ended. BeginRace sets it to 0, which is right only when
    // no request is under way at that moment, or its end would take the count to -1.
    int _busyRequests = 0;
    // Paths of the requests since the last Traces or BeginRace, in the order in which they began.
    Texts _requests;
};

/// One more wait of a login, besides the player's choice and the answer to its login.
struct Wait {
    // Shown in the trace of a failed race, where it completes the phrase "the older login waits
    // for".
    std::string Name;
    Approach Choice;  ///< What leads the older player there.
    /// Runs before the older login begins.
    std::function<RacingLogins::Release(RacingLogins& test)> Hold;
};

// The platform's answer to a guest's registration. It names the same guest and password that
// FirebaseGuest keeps on the device, so the registered guest and the kept one are alike.
constexpr char NewGuest[] = R"({"retCode":0,"userId":"p7","passportId":"GUEST_1","password":"SECRET-g","newUser":1})";
constexpr char AlipayAuthorisation[] = R"({"retCode":0,"authInfo":"auth"})";
// The path as the loopback server sees it, with the "/account" folder that PlatformTest puts
// before the account server's requests. HoldPlatform and Answer compare whole paths, so the folder
// must be part of it.
constexpr char AlipayAuthorisationPath[] = "/account/preauth/getAlipayAuthInfo";

// Two places where a login with a Vexa account can wait, for an adapter that has StartVexaLogin:
// before the form is sent, and after it while the platform checks it. The lambdas look the hook up
// when the hold is made, since each race installs a new adapter.
template <class Adapter>
std::vector<Wait> AccountFormWaits() {
    return {{"the account form", Approach::VexaAccount,
             [](RacingLogins& test) { return test.HoldForm(RacingLogins::Channel<Adapter>()->StartVexaLogin); }},
            {"the platform's login", Approach::VexaAccount,
             [](RacingLogins& test) { return test.HoldPlatform("/account/login", SDKTest::AcceptedLogin); }}};
}

// Adds the two waits that the overseas adapters share to those of one contract. The list is taken
// by value, so a contract can pass its own waits as a temporary.
std::vector<Wait> OverseasWaits(std::vector<Wait> waits) {
    waits.push_back({"Apple", Approach::AppleSign, [](RacingLogins& test) { return test.HoldApple(); }});
    waits.push_back({"Game Center", Approach::GameCenter, [](RacingLogins& test) { return test.HoldGameCenter(); }});
    return waits;
}

/// A login path that the game may call by itself, which begins a login of its own, or continues the one that its
/// caller runs for.
struct Path {
    // Shown in the trace of a failed test, so that the path at fault can be told from the others
    // in the loop.
    std::string Name;
    // A plain function pointer, so the lambdas that fill it cannot capture anything. What they
    // need comes in as template arguments, and the adapter is looked up when the path begins.
    Task<std::shared_ptr<AccountInfo>> (*Begin)();
};

// Turns a method of the adapter into a path. The method is a template argument because the lambda
// must stay without captures. Begin needs an adapter of type Adapter, or one derived from it, to
// be installed.
template <class Adapter, auto Method>
Path PathOf(std::string name) {
    // The adapter is found at the call and not when the contract is built: contracts are made
    // before a test has installed an adapter, and each test installs new ones.
    return {std::move(name), [] { return (*RacingLogins::Channel<Adapter>().*Method)(); }};
}

/// Vexa, as a game's own adapter that makes the publisher's approaches itself and lends them its starters.
struct LendingVexa : VexaChannel {
    // Owns the approach after LogInThrough has returned its task, since the login may go on for
    // many frames. The next call replaces it.
    std::shared_ptr<BaseUserApproach> kept;

    // Builds an approach and logs in with it as the publisher's own adapter would. The three
    // lambdas lend it the adapter's starters for init, login and logout; they capture this, and
    // the approach is also given a shared pointer to the adapter.
    Task<std::shared_ptr<AccountInfo>> LogInThrough(UserLoginApproach approach) {
        kept = BaseUserApproach::GetApproch(
            shared_from_this(), approach, [this](const HostAction& action) { return _Init(action); },
            [this](const HostAction& action) { return _Login(action); },
            [this](const HostAction& action) { return _Logout(action); });
        return kept->Login();
    }
};

// Like PathOf, with the approach as the template argument. It needs LendingVexa to be installed,
// which is why the Vexa contract installs that type and not VexaChannel.
template <UserLoginApproach Kind>
Path ApproachOf(std::string name) {
    return {std::move(name), [] { return RacingLogins::Channel<LendingVexa>()->LogInThrough(Kind); }};
}

// Login paths that are declared in OverseasChannel, the common base of the Firebase and Playfab
// adapters, so both contracts use this list. The cast in PathOf accepts either adapter.
std::vector<Path> OverseasPaths() {
    return {PathOf<OverseasChannel, &OverseasChannel::DoGoogleLogin>("DoGoogleLogin"),
            PathOf<OverseasChannel, &OverseasChannel::DoSignInWithApple>("DoSignInWithApple"),
            PathOf<OverseasChannel, &OverseasChannel::DoVexaGuestLogin>("DoVexaGuestLogin"),
            PathOf<OverseasChannel, &OverseasChannel::DoGameCenterLogin>("DoGameCenterLogin")};
}

// The whole expected behaviour of one adapter, and the parameter of the tests below. The defaults
// stand for an adapter without the feature: no phone call on logout, no role report, no call for
// the back key. A new adapter is covered by writing one such record and adding it to the suite at
// the end.
struct Contract {
    // Becomes part of the test names through PrintTo, so it must be unique and made of letters,
    // digits or underscores, as GoogleTest demands.
    std::string Name;
    // Runs anew for each Reach, on a fresh launch, so it must set up everything that the adapter
    // needs before its init.
    void (*Install)(SDKTest& test);
    bool Chooses = false;  ///< Whether the login asks the player how to sign in.
    Approach Choice = Approach::None;
    // What PlatformAPISetting::Channel must hold after the contract's login. It depends on the
    // choice as well as on the adapter: Vexa with the WeChat approach gives Wechat.
    ChannelType Type;
    Exchange Init;
    Exchange Login;
    // Passed to the adapter as it is. Several contracts end it with "ignored", an entry that must
    // not turn up in the expected call.
    SDKTest::Texts PayList;  ///< Without one the payment is 6 yuan for "order" by "AliPay".
    Exchange Pay;
    // As a default: no call, no message, and the logout is done by itself.
    Exchange Logout{"", "", {{"", "done"}}};
    // The calls that SubmitSDKData makes for the test's role. Left empty, it demands that the
    // adapter reports nothing.
    std::string RoleReport;
    std::string RoleCreation;
    std::string BackKey;
    // Whether OnFinishCallBack ends a waiting login without an account. With false the login must
    // go on waiting.
    bool CanGiveUpLogin = true;
    // The same for a waiting payment, which then ends as not paid. With false it must go on
    // waiting and may not end either way.
    bool CanGiveUpPayment = true;
    // Further places where a login through this adapter can stop. The race test adds the wait for
    // the SDK's answer and, if the player is asked, the wait for the choice.
    std::vector<Wait> Waits;
    std::vector<Path> Paths;
};

// GoogleTest finds this by the type of its argument. It gives the name both for messages and for
// PrintToStringParamName, so whatever it prints ends up in test names.
void PrintTo(const Contract& contract, std::ostream* out) {
    *out << contract.Name;
}

// The installer for adapters that are made without arguments and need no keys. Its address fits
// the Install pointer of a contract.
template <class Adapter>
void Plain(SDKTest& test) {
    test.Install<Adapter>();
}

/// For a channel that pays through the publisher's bridges, which agree to start.
void AgreeingBridges(SDKTest& test) {
    // A start of the bridge has one argument, as in initSDK("SDKManager"), and is answered at
    // once. Hykb's own init has the same method name but two arguments, initSDK("SDKManager",
    // "3839"); without the check on the number it would be answered here, before the test could
    // play its rows.
    test.android->On("initSDK", [&test](const Host::AndroidArguments& args) {
        if (args.size() == 1) {
            test.android->Send("onInitCallBack", "0");
        }
        return Host::AndroidValue();
    });
    test.android->Answer("U2A_RegistAppIDtoWX", "onInitCallBack", "0");
}

/// A coded answer whose data is a text.
std::string Coded(int code, const std::string& data, const std::string& callbackType = "") {
    // Coded(200, "no", "init") gives {"callbackType":"init","code":200,"data":"no"}; without a
    // type that member is left out. Json::Write quotes and escapes the data, so a JSON object
    // passed as data arrives as a text that holds JSON, and the adapter has to parse it a second
    // time.
    const std::string type = callbackType.empty() ? "" : R"("callbackType":")" + callbackType + R"(",)";
    return '{' + type + R"("code":)" + std::to_string(code) + R"(,"data":)" + Host::Json::Write(data) + '}';
}

// The outcome of an operation whose answer is an object but lacks a member that the adapter reads:
// the error reaches the caller, and the player is not asked again.
std::string Missing(const std::string& member) {
    return "raises JSON: the member \"" + member + "\" is missing";
}

// Not a text of SDKTest::Outcome. Play puts it in when the same calls come a second time after the
// answer and the operation is still open.
const std::string AskedAgain = "asked again";
// An init that ends by itself with success: no call, no message and no text in the result.
const Exchange AtOnce{"", "", {{"", "true:"}}};

/// A failure whose secret only the mask keeps out of the lines that quote it.
constexpr char SecretAnswer[] = R"({"code":1,"token":"SECRET-i"})";

// Inits that read nothing but a whole "-1" as a failure. Thus "-2" is a success that carries its
// text, whereas the failure gives none. In the last row the caller gets the token as it came, and
// the log line shows the mask in its place.
Exchange FailsOnMinusOne(std::string call, const std::string& logPrefix = "") {
    return {std::move(call),
            "onInitCallBack",
            {{"ready", "true:ready", logPrefix + "sdk初始化成功"},
             {"-2", "true:-2"},
             {"-1", "false:", logPrefix + "sdk初始化失败-1"},
             {"token=SECRET-i", "true:token=SECRET-i", "SDKCallback:onInitCallBack token***"}}};
}

// The opposite reading: "0" is the success and the other rows fail. A failure hands the whole
// answer to the caller, as in "false:1", while a success gives no text. The last row shows that
// the log masks the token that the result still contains.
Exchange SucceedsOnZero(std::string call, std::string successLine) {
    return {std::move(call),
            "onInitCallBack",
            {{"0", "true:", std::move(successLine)},
             {"1", "false:1", "sdk初始化失败1"},
             {"-1", "false:-1"},
             {SecretAnswer, std::string("false:") + SecretAnswer, R"(sdk初始化失败{"code":1,"token":***})"}}};
}

// Inits that answer with a code and data, where 10010 is the success. An answer without data, or a
// bare number such as "0", is not taken for an answer at all: the init goes on waiting and Play
// then ends it with the good row.
Exchange CodedInit(std::string call, const std::string& store) {
    const std::string failure = Coded(200, "no");
    const std::string secret = R"({"code":200,"data":"no","token":"SECRET-i"})";
    return {std::move(call),
            "onInitCallBack",
            {{Coded(10010, ""), "true:", store + " sdk init success"},
             {failure, "false:" + failure, store + " sdk init failed " + failure},
             {secret, "false:" + secret, store + R"( sdk init failed {"code":200,"data":"no","token":***})"},
             {R"({"code":10010})", "waits"},
             {"0", "waits"}}};
}

// The answer is split at the bar and must have exactly two parts, the first equal to "9000". So
// "9000|" is paid, as the second part may be empty. "9000" has one part and "9000|a|b" has three,
// so neither is, and "90001|x" shows that a common beginning is not enough.
Exchange PaidOn9000(std::string calls) {
    return {std::move(calls),
            "OnPayCallback",
            {{"9000|ok", "true", "支付成功"},
             {"9000|", "true"},
             {"9000", "false", "支付失败9000"},
             {"9000|a|b", "false"},
             {"90001|x", "false"},
             {"6001|cancelled", "false"},
             {"9000|token=SECRET-b", "true"},
             {"6001|token=SECRET-b", "false", "支付失败6001|token***"}}};
}

// The second call comes only after the bridge has agreed to start, so a contract with this payment
// needs AgreeingBridges in its Install. The "order" is that of the default payment, so PayList
// stays empty there.
const Exchange BridgePayment = PaidOn9000(R"(com.vexa.alilib.PylonbridgeAndroid.initSDK("SDKManager"); )"
                                          R"(com.vexa.alilib.PylonbridgeAndroid.U2A_AppPayUsingZFB("order"))");

// The SDK's answer has the token first and the id second, so "SECRET|u1" signs in u1. In the
// payment the price 648 and the role level 40 become JSON numbers, while the server id "12" and
// the vip level "5" stay texts. The same report serves for a role's update and its creation.
Contract U8() {
    const std::string report =
        R"(SubmitGameData({"dataType":3,"roleID":"r9","roleName":"Ann","roleLevel":"40","serverID":12,)"
        R"("serverName":"East","moneyNum":600,"roleCreateTime":"5000000000","roleLevelUpTime":"-1"}))";
    return {.Name = "U8",
            .Install = Plain<U8Channel>,
            .Chooses = true,
            .Choice = Approach::U8,
            .Type = ChannelType::U8,
            .Init = AtOnce,
            .Login = {"Login()",
                      "LoginCallback",
                      {{"SECRET|u1", "u1/SECRET", "Login_IsSupportLogout:FalseU8"},
                       {"SECRET|u1|more", "u1/SECRET", "Callback::"},
                       {"SECRET", AskedAgain},
                       {"-1", AskedAgain}}},
            .PayList = {"gem", "Gem", "A gem", "648", "12", "East", "r9", "Ann", "40", "5", "url", "o1", "extra"},
            .Pay = PaidOn9000(R"(Pay({"productId":"gem","productName":"Gem","productDesc":"A gem","price":648,)"
                              R"("serverId":"12","serverName":"East","roleId":"r9","roleName":"Ann","roleLevel":40,)"
                              R"("vip":"5","payNotifyUrl":"url","cpOrderId":"o1","extension":"extra","buyNum":1,)"
                              R"("coinNum":0}))"),
            .Logout = {"Logout()", "", {{"", "done"}}},
            .RoleReport = report,
            .RoleCreation = report,
            .BackKey = "SDKExit()",
            .Waits =
                [] {
                    // An account login here waits in one more place than the form and the
                    // platform: after the platform has accepted it, the SDK has to answer too.
                    auto waits = AccountFormWaits<U8Channel>();
                    waits.push_back(
                        {"the SDK's answer to the platform's login", Approach::VexaAccount, [](RacingLogins& test) {
                             // Lets the platform accept the login at once, so that the older login
                             // gets past it and really stops at the SDK's answer.
                             test.Answer({{"/account/login", {SDKTest::AcceptedLogin}}});
                             // Names another player than the contract's row, so if the late answer
                             // took effect, the signed-in account would show u9 and not u1.
                             return test.Sending("LoginCallback", "SECRET-9|u9");
                         }});
                    return waits;
                }(),
            .Paths = {PathOf<U8Channel, &U8Channel::DoVexaGuestLogin>("DoVexaGuestLogin")}};
}

// Covers the WeChat approach in the ordinary tests and the others through Waits and Paths. The
// answer must have exactly two parts around the at sign: "u1@SECRET" gives an account with the
// token and no id, while "SECRET" with one part and "u1@SECRET@" with three make the adapter ask
// again.
Contract Vexa() {
    return {
        .Name = "Vexa",
        .Install =
            [](SDKTest& test) {
                test.Install<LendingVexa>();
                // Both the WeChat login and the payment make their second call once the bridge has
                // started; without these answers the expected calls would break off after the
                // first.
                AgreeingBridges(test);
            },
        .Chooses = true,
        .Choice = Approach::WeChat,
        .Type = ChannelType::Wechat,
        .Init = AtOnce,
        .Login = {R"(com.vexa.wechatlib.PylonbridgeAndroidWeChat.U2A_RegistAppIDtoWX("wx-login", "SDKManager"); )"
                  R"(com.vexa.wechatlib.PylonbridgeAndroidWeChat.U2A_Login("snsapi_userinfo", "k71_wx_Login"))",
                  "LoginCallback",
                  {{"u1@SECRET", "/SECRET"}, {"SECRET", AskedAgain}, {"u1@SECRET@", AskedAgain}, {"-1", AskedAgain}}},
        .Pay = BridgePayment,
        .Waits =
            [] {
                auto waits = AccountFormWaits<VexaChannel>();
                // The steps after the authorisation can be reached only if the platform grants it,
                // so the holds for the later Alipay steps run this first. They copy it, because
                // they run long after this function has returned.
                const auto authorised = [](RacingLogins& test) {
                    test.Answer({{AlipayAuthorisationPath, {AlipayAuthorisation}}});
                };
                waits.insert(waits.end(),
                             {{"the guest form", Approach::VexaGuest,
                               [](RacingLogins& test) {
                                   return test.HoldForm(RacingLogins::Channel<VexaChannel>()->StartVexaGuestLogin);
                               }},
                              {"WeChat's bridge to start", Approach::WeChat,
                               [](RacingLogins& test) {
                                   // Takes the place of the ready answer from AgreeingBridges: the
                                   // older login's start goes unanswered, and the newer one's
                                   // start is answered at once, so the newer login can finish.
                                   return test.HoldFirstCall("U2A_RegistAppIDtoWX", "onInitCallBack", "0");
                               }},
                              {"the platform's authorisation for Alipay", Approach::aliPay,
                               [](RacingLogins& test) {
                                   return test.HoldPlatform(AlipayAuthorisationPath, AlipayAuthorisation);
                               }},
                              {"Alipay's bridge to start", Approach::aliPay,
                               [=](RacingLogins& test) {
                                   authorised(test);
                                   // Replaces the handler that checks the number of arguments.
                                   // That is enough here, as this adapter's own init makes no
                                   // call.
                                   return test.HoldFirstCall("initSDK", "onInitCallBack", "0");
                               }},
                              {"Alipay's answer", Approach::aliPay,
                               [=](RacingLogins& test) {
                                   authorised(test);
                                   // A player and token that differ from the contract's row, so an
                                   // answer taken by the wrong login would be seen in the account.
                                   return test.Sending("LoginCallback", "u2@SECRET-ali");
                               }},
                              {"Apple", Approach::AppleSign, [](RacingLogins& test) { return test.HoldApple(); }}});
                return waits;
            }(),
        .Paths = {ApproachOf<Approach::WeChat>("the WeChat approach"),
                  ApproachOf<Approach::aliPay>("the Alipay approach"),
                  ApproachOf<Approach::AppleSign>("the Sign in with Apple approach"),
                  ApproachOf<Approach::VexaAccount>("the account approach"),
                  ApproachOf<Approach::VexaGuest>("the guest approach")}};
}

// Login takes the whole answer as the token, even "0"; "-1" is the one row that makes it ask
// again. Logout reads "0" as its success. A payment answer has a name, then a hash sign and data;
// one with another name leaves the payment waiting. PayList has eight entries, of which the call
// takes seven.
Contract Aligames() {
    return {
        .Name = "Aligames",
        .Install = Plain<AligamesChannel>,
        .Type = ChannelType::Ali,
        .Init = SucceedsOnZero(R"(ali.initSDK(false, "SDKManager", 909, true, true, 1))", "sdk初始化成功"),
        .Login = {"ali.login()", "LoginCallback", {{"SECRET", "/SECRET"}, {"0", "/0"}, {"-1", AskedAgain}}},
        .PayList = {"a", "b", "c", "d", "e", "f", "g", "ignored"},
        .Pay = {R"(ali.pay("a", "b", "c", "d", "e", "f", "g"))",
                "OnAligameSdkCallback",
                {{"onPayUserExit#{", "true"},
                 {"onPayUserExit", "true"},
                 {R"(onPayUserExit#{"token":"SECRET-b"})", "true", R"(OnAligameSdkCallback:onPayUserExit#{"token***)"},
                 {"onCreateOrderSucc#{}", "waits"},
                 {"", "waits"}}},
        .Logout = {"ali.logout()", "onLogoutCallBack", {{"0", "done"}, {"true", AskedAgain}, {"1", AskedAgain}}},
        .RoleReport = R"(ali.submitRoleData("12", "East", "r9", "Ann", 40L, 5000000000L))",
        .BackKey = "ali.exitSDK()",
        .CanGiveUpPayment = false};
}

// The SDK sends the answers of all operations under one message, and callbackType says whose it
// is. An answer of another type, or without one, must therefore leave the operation waiting. The
// rows mix the types on purpose: a logout's answer during a payment, or a real-name check during a
// login.
Contract Bilibili() {
    const std::string bridge = "com.ambershore.k71.bilibili.GSCSdkCenter.";
    const std::string user = R"({"uid":"u1","access_token":"SECRET","refresh_token":"SECRET-2","username":"Ann"})";
    // The user record is a text inside the coded answer. One row cuts the last 30 characters off
    // this one, which leaves broken JSON; the login ignores it and goes on waiting.
    const std::string login = Coded(10010, user, "login");
    return {
        .Name = "Bilibili",
        .Install = Plain<BilibiliChannel>,
        .Type = ChannelType::Bilibili,
        .Init = {bridge + R"(init("SDKManager", "merchant", "app", "store-server", "SECRET-key"))",
                 "OnGSCSdkCallback",
                 {{Coded(10010, "fine", "init"), "true:", "sdk初始化成功"},
                  {Coded(200, "no", "init"), "false:no", "sdk初始化失败no"},
                  {Coded(200, "token=SECRET-i", "init"), "false:token=SECRET-i", "sdk初始化失败token***"},
                  {R"({"callbackType":"init","code":10010})", "waits"},
                  {Coded(10010, ""), "waits"}}},
        .Login = {bridge + "login()",
                  "OnGSCSdkCallback",
                  {{login, "u1/SECRET"},
                   {Coded(200, user, "login"), AskedAgain},
                   {R"({"callbackType":"login","code":300,"data":null})", AskedAgain},
                   {Coded(10010, R"({"uid":"u1","access_token":"SECRET"})", "login"), Missing("username")},
                   {login.substr(0, login.size() - 30), "waits"},
                   {Coded(10010, user, "getUserInfo"), "waits"},
                   {R"({"callbackType":"isRealNameAuth","code":10010,"data":true})", "waits",
                    "OnIsRealNameAuthCallbacktrue"},
                   {R"({"callbackType":"isRealNameAuth","code":10010,"data":{"idCard":"SECRET-b"}})", "waits",
                    R"(OnIsRealNameAuthCallback{"idCard":***})"}}},
        .PayList = {"5000000000", "name", "role", "12", "600", "60", "no", "sub", "body", "x", "url", "sig"},
        .Pay = {bridge + R"(pay(5000000000L, "name", "role", "12", 600, 60, "no", "sub", "body", "x", "url", "sig"))",
                "OnGSCSdkCallback",
                {{Coded(10010, "", "pay"), "true", "支付成功"},
                 {Coded(300, "poor", "pay"), "false", "支付失败poor"},
                 {Coded(300, "token=SECRET-b", "pay"), "false", "支付失败token***"},
                 {Coded(10010, "", "logout"), "waits"}}},
        .Logout = {bridge + "logout()",
                   "OnGSCSdkCallback",
                   {{Coded(10010, "", "logout"), "done"}, {Coded(200, "", "logout"), AskedAgain}}},
        .RoleCreation = bridge + R"(createRole("Ann", "r9"))",
        .BackKey = bridge + "exit()",
        .CanGiveUpLogin = false,
        .CanGiveUpPayment = false};
}

// Shared by the adapters whose logins answer with code 10010 and a user record; tokenKey is the
// member that holds the token, "token" for Huawei and "session" for Xiaomi and Heisha. Another
// code asks the player again, and a text that is no coded answer is passed over.
Exchange CodedLogin(std::string call, const std::string& tokenKey) {
    // Left without its closing brace, so that a row can either add the nickname and close it, or
    // close it at once to show that the nickname is required.
    const std::string idAndToken = R"({"uid":"u1",")" + tokenKey + R"(":"SECRET")";
    return {std::move(call),
            "LoginCallback",
            {{Coded(10010, idAndToken + R"(,"nickname":"Ann"})"), "u1/SECRET"},
             {Coded(10001, idAndToken + R"(,"nickname":"Ann"})"), AskedAgain},
             {Coded(10010, idAndToken + "}"), Missing("nickname")},
             {R"({"code":10010})", "waits"},
             {"SECRET", "waits"}}};
}

// Asks the player but needs no approach of its own, so Choice keeps its default. The payment is
// judged by the code, and the answer must have data as well: {"code":10010} alone leaves it
// waiting. For the logout the code is enough.
Contract Huawei() {
    const std::string bridge = "game.HuaweiSDK.instance.";
    const std::string purchase = R"({"inAppPurchaseData":"data","inAppDataSignature":"signature"})";
    return {.Name = "Huawei",
            .Install = Plain<HuaweiChannel>,
            .Chooses = true,
            .Type = ChannelType::Huawei,
            .Init = CodedInit(bridge + R"(init("SDKManager"))", "HUAWEI"),
            .Login = CodedLogin(bridge + "login()", "token"),
            .PayList = {"gem", "o1", "ignored"},
            .Pay = {bridge + R"(pay("gem", "o1"))",
                    "OnPayCallback",
                    {{Coded(10010, purchase), "true", "支付成功"},
                     {Coded(10001, purchase), "false", "支付失败" + Coded(10001, purchase)},
                     {R"({"code":10001,"data":"d","token":"SECRET-b"})", "false",
                      R"(支付失败{"code":10001,"data":"d","token":***})"},
                     {R"({"code":10010})", "waits"}}},
            .Logout = {bridge + "logout()",
                       "onLogoutCallBack",
                       {{R"({"code":10010})", "done"}, {Coded(300, ""), AskedAgain}, {"0", "waits"}}},
            .RoleCreation = bridge + R"(createRole("Ann", "r9"))",
            .BackKey = bridge + "exit()"};
}

// Payments judged by the code alone, without data. A bare 10010 is no object with a code, so it
// settles nothing and the payment goes on waiting.
Exchange PaidByCode(std::string call) {
    return {std::move(call),
            "OnPayCallback",
            {{R"({"code":10010})", "true", "支付成功"},
             {R"({"code":10001})", "false", R"(支付失败{"code":10001})"},
             {R"({"code":10001,"token":"SECRET-b"})", "false", R"(支付失败{"code":10001,"token":***})"},
             {"10010", "waits"}}};
}

Contract Xiaomi() {
    return {.Name = "Xiaomi",
            .Install =
                [](SDKTest& test) {
                    // The id and key are set before the init, which passes them to the phone; the
                    // expected init call quotes both.
                    const auto channel = test.Install<XiaomiChannel>();
                    channel->SetMiAppId("app");
                    channel->SetMiAppKey("SECRET-key");
                },
            .Chooses = true,
            .Type = ChannelType::Xiaomi,
            .Init = CodedInit(R"(game.XiaomiSDK.instance.init("SDKManager", "app", "SECRET-key"))", "XIAOMI"),
            .Login = CodedLogin("game.XiaomiSDK.instance.login()", "session"),
            .PayList = {"gem", "o1", "{}", "ignored"},
            .Pay = PaidByCode(R"(game.XiaomiSDK.instance.pay("gem", "o1", "{}"))")};
}

Contract Heisha() {
    return {.Name = "Heisha",
            .Install =
                [](SDKTest& test) {
                    // As for Xiaomi, the id and key must be there before the init, whose expected
                    // call contains them.
                    const auto channel = test.Install<HeishaChannel>();
                    channel->SetAppId("app");
                    channel->SetAppKey("SECRET-key");
                },
            .Chooses = true,
            .Type = ChannelType::Heisha,
            .Init = CodedInit(R"(game.HeishaSDK.instance.init("SDKManager", "app", "SECRET-key"))", "HEISHA"),
            .Login = CodedLogin("game.HeishaSDK.instance.login()", "session"),
            .PayList = {"{}", "ignored"},
            .Pay = PaidByCode(R"(game.HeishaSDK.instance.pay("{}"))")};
}

// A login answer needs at least four parts, the id first and the token fourth, so a fifth does no
// harm and "u1|b|SECRET" asks again. A prefix FAIL: or CANCEL: overrides the parts. A payment
// fails by its prefix too, and the answers without one are paid. Logout accepts the exact text
// "true". The race test also uses this adapter as the newer one, because it logs in without asking
// the player.
Contract Downjoy() {
    return {
        .Name = "Downjoy",
        .Install = Plain<DownjoyChannel>,
        .Type = ChannelType::Downjoy,
        .Init = FailsOnMinusOne(R"(activity.initSDK("SDKManager"))", "downjoy "),
        .Login = {"activity.doLogin()",
                  "LoginCallback",
                  {{"u1|b|c|SECRET", "u1/SECRET"},
                   {"u1|b|c|SECRET|e", "u1/SECRET"},
                   {"u1|b|SECRET", AskedAgain},
                   {"FAIL:u1|b|c|SECRET", AskedAgain},
                   {"CANCEL:u1|b|c|SECRET", AskedAgain}}},
        .PayList = {"order", "ignored"},
        .Pay = {R"(activity.recharge("order"))",
                "OnPayCallback",
                {{"o1", "true", "支付成功o1"},
                 {"FAIL:poor", "false", "支付失败FAIL:poor"},
                 {"CANACL:o1", "false", "支付取消CANACL:o1"},
                 {"CANCEL:o1", "false", "支付取消CANCEL:o1"},
                 {"token=SECRET-b", "true", "支付成功token***"},
                 {"FAIL:token=SECRET-b", "false", "支付失败FAIL:token***"},
                 {"CANCEL:token=SECRET-b", "false", "支付取消CANCEL:token***"}}},
        .Logout = {
            "activity.doLogout()", "onLogoutCallBack", {{"true", "done"}, {"True", AskedAgain}, {"1", AskedAgain}}}};
}

// The last argument of the payment call is "u1", the id of the signed-in player, and not the last
// entry of PayList. A payment therefore needs a login before it. In the login rows "-1" and "-2"
// ask again, while "-3" is read as JSON, turns out to be a number and not an object, and raises an
// error.
Contract Vivo() {
    const std::string report = R"(activity.doReportRoleInfo("r9", 40, "Ann", "12", "East"))";
    return {
        .Name = "Vivo",
        .Install = Plain<VivoChannel>,
        .Type = ChannelType::Vivo,
        .Init = FailsOnMinusOne(R"(activity.doInit("app"))"),
        .Login = {"activity.doLogin()",
                  "LoginCallback",
                  {{R"({"userName":"Ann","openId":"u1","authToken":"SECRET"})", "u1/SECRET", "userName Ann; openId u1"},
                   {"-1", AskedAgain},
                   {"-2", AskedAgain, "sdk登录失败-2"},
                   {"-3", "raises JSON: expected an object but found int64"},
                   {R"({"openId":"u1","authToken":"SECRET"})", Missing("userName")}}},
        .PayList = {"app", "o1", "Gem", "A gem", "600", "url", "sig", "MD5"},
        .Pay = {R"(activity.doPay("app", "o1", "Gem", "A gem", "600", "url", "sig", "u1"))",
                "OnPayCallback",
                {{"1", "true", "支付成功"},
                 {"0", "false", "支付失败"},
                 {"10", "false", "支付失败"},
                 {"-1", "false", "取消支付"},
                 {"-2", "false", "未知状态，请查询订单"},
                 {"token=SECRET-b", "false", "支付失败"}}},
        .RoleReport = report,
        .RoleCreation = report,
        .BackKey = "activity.doExit()"};
}

// A payment is judged by how its text begins. The third row contains the words of a success after
// another character and is therefore not paid. Another login answer than "-2" or "-3" is read as a
// record, which must have both token and ssoid.
Contract Oppo() {
    const std::string report = R"(activity.doReportUserData("r9", "Ann", 40, "12", "East"))";
    return {.Name = "Oppo",
            .Install = Plain<OppoChannel>,
            .Type = ChannelType::Oppo,
            .Init = FailsOnMinusOne(R"(activity.doInit("SECRET-key"))"),
            .Login = {"activity.doLogin()",
                      "LoginCallback",
                      {{R"({"token":"SECRET","ssoid":"u1"})", "u1/SECRET"},
                       {"-2", AskedAgain},
                       {"-3", AskedAgain},
                       {R"({"token":"SECRET"})", Missing("ssoid")}}},
            .PayList = {"o1", "600", "Gem", "A gem", "url"},
            .Pay = {R"(activity.doPay("o1", 600, "Gem", "A gem", "url"))",
                    "OnPayCallback",
                    {{"支付成功 o1", "true", "支付成功 o1"},
                     {"支付失败 o1", "false"},
                     {"未支付成功", "false"},
                     {"支付失败 token=SECRET-b", "false", "支付失败 token***"}}},
            .RoleReport = report,
            .RoleCreation = report,
            .BackKey = "activity.doExit()"};
}

// A login answer needs exactly five parts, which may be empty: the token comes first and the id
// second. Four parts or six make the adapter ask again. The contract covers one choice in the
// ordinary tests; both of the adapter's login methods are in Paths.
Contract Ysdk() {
    return {.Name = "Ysdk",
            .Install = Plain<YsChannel>,
            .Chooses = true,
            .Choice = Approach::Ysdk_WX,
            .Type = ChannelType::Ysdk_WX,
            .Init = FailsOnMinusOne(R"(activity.initSDK("SDKManager"))"),
            .Login = {"activity.LoginWX()",
                      "LoginCallback",
                      {{"SECRET|u1|SECRET-pay|pf|SECRET-pf", "u1/SECRET"},
                       {"SECRET||||", "/SECRET"},
                       {"SECRET|u1|c|d", AskedAgain},
                       {"SECRET|u1|c|d|e|f", AskedAgain}}},
            .PayList = {"a", "b", "c"},
            .Pay = {R"(activity.Pay("a", "b", "c"))",
                    "OnPayCallback",
                    {{"0", "true"}, {"1", "false"}, {"", "false"}, {"1 token=SECRET-b", "false"}}},
            .Paths = {PathOf<YsChannel, &YsChannel::DoQQLogin>("DoQQLogin"),
                      PathOf<YsChannel, &YsChannel::DoWeChatLogin>("DoWeChatLogin")}};
}

// The login answer is split at the at sign into exactly two parts; an empty token is accepted, and
// three parts raise an error that quotes the answer. A payment is split at the bar, again into
// two, and the first part must be a whole "1": "10|x" is not paid.
Contract M4399() {
    return {.Name = "M4399",
            .Install = Plain<M4399Channel>,
            .Chooses = true,
            .Type = ChannelType::M4399,
            .Init = FailsOnMinusOne(R"(activity.initSDK("4399", 0, 0, false, "SDKManager"))"),
            .Login = {"activity.doLogin()",
                      "LoginCallback",
                      {{"u1@SECRET", "u1/SECRET"},
                       {"u1@", "u1/"},
                       {"-2", AskedAgain},
                       {"-3", AskedAgain},
                       {"u1@SECRET@c", "raises M4399 sdk login return error: u1@SECRET@c"}}},
            .Pay = {R"(activity.recharge(6, "order", "AliPay"))",
                    "OnPayCallback",
                    {{"1|ok", "true", "支付成功"},
                     {"1|", "true"},
                     {"1", "false", "支付失败1"},
                     {"1|a|b", "false"},
                     {"10|x", "false"},
                     {"9000|ok", "false"},
                     {"1|token=SECRET-b", "true", "1|token***"},
                     {"2|token=SECRET-b", "false", "支付失败2|token***"}}},
            .Logout = {"activity.logout()", "", {{"", "done"}}},
            .BackKey = "activity.doQuite()"};
}

Contract Hykb() {
    return {.Name = "Hykb",
            .Install =
                [](SDKTest& test) {
                    // The argument is the one that the init call must pass on as its second.
                    test.Install<HykbChannel>("3839");
                    // Needed for the payment, which starts a bridge. The adapter's own init has
                    // two arguments and is left for the rows to answer.
                    AgreeingBridges(test);
                },
            .Chooses = true,
            .Choice = Approach::Hykb,
            .Type = ChannelType::Hykb,
            .Init = SucceedsOnZero(R"(activity.initSDK("SDKManager", "3839"))", "Callback::sdk初始化成功"),
            .Login = {"activity.doLogin()",
                      "LoginCallback",
                      {{"u1|SECRET", "u1/SECRET"},
                       {"-1", AskedAgain, "Callback::-1"},
                       {"SECRET", "raises hykb sdk login return error: SECRET"}}},
            .Pay = BridgePayment,
            .Logout = {"com.m3839.sdk.login.HykbLogin.logout(object)", "", {{"", "done"}}},
            .Waits = AccountFormWaits<HykbChannel>(),
            .Paths = {PathOf<HykbChannel, &HykbChannel::DoVexaGuestLogin>("DoVexaGuestLogin")}};
}

// Both times in the report are those of the U8 contract with 999 written after them: 5000000000
// becomes 5000000000999, and -1 becomes -1999. In the rows of the init, the payment and the logout
// just "-1" is a failure. The login asks again on "-2" and raises an error on "-3".
Contract Mgtv() {
    const std::string report =
        R"(activity.gameSDKSubmitExtraData("{"Type":3,"ServerId":"12","ServerName":"East","UserId":"r9",)"
        R"("PlayerName":"Ann","PlayerLevel":40,"Gender":null,"VIPLevel":"5","Gold":"600","BattlePower":"77",)"
        R"("PlayerCreateTimestampInMilli":5000000000999,"UpLevelUpTimestampInMilli":-1999}"))";
    return {.Name = "Mgtv",
            .Install = Plain<MgtvChannel>,
            .Chooses = true,
            .Choice = Approach::Mgtv,
            .Type = ChannelType::Mgtv,
            .Init = {R"(activity.initSDK("SDKManager"))",
                     "onInitCallBack",
                     {{"ok|east", "true:ok|east", "sdk初始化成功: ok|east"},
                      {"-1", "false:", "sdk初始化失败-1"},
                      {"token=SECRET-i|east", "true:token=SECRET-i|east", "sdk初始化成功: token***"}}},
            .Login = {"activity.doLogin()",
                      "LoginCallback",
                      {{"u1|SECRET", "u1/SECRET certified"},
                       {"-2", AskedAgain, "=======================>False"},
                       {"-3", "raises Mgtv sdk login return error: -3"}}},
            .PayList = {"order", "ignored"},
            .Pay = {R"(activity.gameSDKPay("order"))",
                    "OnPayCallback",
                    {{"0", "true"}, {"-2", "true"}, {"-1", "false"}, {"token=SECRET-b", "true"}}},
            .Logout = {"activity.gameSDKLogout()",
                       "onLogoutCallBack",
                       {{"0", "done", "OnLogoutCallback0"},
                        {"-1", AskedAgain},
                        {"token=SECRET-b", "done", "OnLogoutCallbacktoken***"}}},
            .RoleReport = report,
            .RoleCreation = report,
            .BackKey = "activity.gameSDKExit()"};
}

// For adapters that cannot pay. The empty message is what the payment tests look at, either to
// leave early or to expect "not implemented".
const Exchange NoPayment{"", "", {{"", "not implemented"}}};
const std::string AdvertisingIdCall =
    "com.google.android.gms.ads.identifier.AdvertisingIdClient.getAdvertisingIdInfo(object)";

// Init and login make the same call and wait for the same message, as both are Google sign-ins.
// The login's row has another token, SECRET-2, so that a token left from the init would be
// noticed. The expected log lines name the message and leave the token out.
Contract Firebase() {
    const std::string googleSignIn = R"(activity.initSDK("SDKManager"))";
    return {.Name = "Firebase",
            .Install = Plain<FirebaseChannel>,
            .Chooses = true,
            .Choice = Approach::Google,
            .Type = ChannelType::Google,
            .Init = {googleSignIn,
                     "onInitCallBack",
                     {{"SECRET", "true:", "SDKCallback:onInitCallBack "},
                      {"-1", "false:-1", "SDKCallback:onInitCallBack -1"}}},
            .Login = {googleSignIn, "onInitCallBack", {{"SECRET-2", "/SECRET-2"}, {"-1", AskedAgain}}},
            .Pay = NoPayment,
            .CanGiveUpLogin = false,
            .Waits = OverseasWaits({{"the game before a guest signs in", Approach::VexaGuest,
                                     [](RacingLogins& test) { return test.HoldGuestBinding(); }},
                                    {"a guest's registration", Approach::VexaGuest,
                                     [](RacingLogins& test) {
                                         // With no guest kept, the approach has to register one,
                                         // and so it reaches the path that is held next.
                                         test.FirebaseGuest(false);
                                         return test.HoldPlatform("/account/touristsRegister", NewGuest);
                                     }},
                                    {"a guest's login", Approach::VexaGuest,
                                     [](RacingLogins& test) {
                                         // With a guest kept, the approach goes straight to the
                                         // platform's login, and that is the request held here.
                                         test.FirebaseGuest(true);
                                         return test.HoldPlatform("/account/login", SDKTest::AcceptedLogin);
                                     }}}),
            .Paths = OverseasPaths()};
}

// The init asks for the advertising id and ends by itself, so the Google sign-in belongs to the
// login alone. After it the login also needs PlayFab, whose session gives the id and the token of
// the account. A failed Google sign-in ends the login without an account, and the player is not
// asked again.
Contract Playfab() {
    return {.Name = "Playfab",
            .Install = Plain<PlayfabChannel>,
            .Chooses = true,
            .Choice = Approach::Google,
            .Type = ChannelType::Playfab,
            .Init = {AdvertisingIdCall, "", {{"", "true:"}}},
            .Login = {R"(activity.initSDK("SDKManager"))",
                      "onInitCallBack",
                      {{"SECRET", "f1/SECRET-entity original=f1", "SDKCallback:onInitCallBack "}, {"-1", "none"}}},
            .Pay = NoPayment,
            .Logout = {"activity.signOut()", "", {{"", "done", "Playfab channel Logout"}}},
            .CanGiveUpLogin = false,
            .Waits = OverseasWaits(
                {{"PlayFab after Google", Approach::Google,
                  [](RacingLogins& test) {
                      // The older login must get its Google answer to reach PlayFab, while the
                      // newer one's call stays open until the test replies to it.
                      test.AnswerFirstCall("initSDK", "onInitCallBack", "SECRET-1");
                      return test.HoldPlayFab();
                  }},
                 {"PlayFab after Apple", Approach::AppleSign, [](RacingLogins& test) { return test.HoldPlayFab(); }},
                 {"PlayFab for a guest", Approach::VexaGuest, [](RacingLogins& test) { return test.HoldPlayFab(); }}}),
            .Paths = OverseasPaths()};
}

// A choice that comes one frame after the question, so the login is suspended in between and
// another can begin. The argument is taken by value, which keeps it valid after the suspension.
Task<Approach> ChooseInAFrame(Approach choice) {
    co_await Host::NextFrame();
    co_return choice;
}

// Plays the contract of each adapter. Most tests follow one pattern: Reach a stage, start an
// operation, compare the calls that Settle returns, Reply with a row, Settle again and compare the
// outcome. The races add a second login between these steps.
class ChannelContractTest : public RacingLogins, public WithParamInterface<Contract> {
protected:
    // The order matters, as Reach compares stages with >=. A new stage belongs where its steps
    // come.
    enum class Stage { Installed, Initialised, LoggedIn };

    const Contract& contract = GetParam();

    // Starts a fresh launch and takes the adapter to the given stage by playing the first row of
    // each step before it. The choice is set before the login that needs it, and PreCall comes
    // before Init.
    void Reach(Stage stage) {
        Relaunch();
        choice = contract.Choice;
        contract.Install(*this);
        SDKManager::PreCall();
        if (stage >= Stage::Initialised) {
            Succeed(contract.Init, SDKManager::Init);
        }
        if (stage >= Stage::LoggedIn) {
            Succeed(contract.Login, [] { return SDKManager::Login(); });
        }
        // The calls of the steps so far are thrown away, so that a test compares just those of its
        // own operation.
        TakeCalls();
    }

    /// The login paths of the contract, and the adapter's own `Login`.
    std::vector<Path> EveryPath() const {
        // The adapter's own Login is added for all contracts, so a loop over these paths does
        // something even where Paths is empty.
        std::vector<Path> paths = contract.Paths;
        paths.push_back({"the adapter's own Login", [] { return RacingLogins::Channel()->Login(); }});
        return paths;
    }

    // The manager has two forms of payment. An empty list selects the one with an amount, 6 yuan
    // for "order" by "AliPay", and the list form is used otherwise.
    Task<bool> Pay() const {
        return contract.PayList.empty() ? SDKManager::Pay(6, "order", "AliPay") : SDKManager::Pay(contract.PayList);
    }

    /// Lets the stand-ins finish what they have begun, and gives the calls that they got.
    std::string Settle() {
        // Operations go on over several frames, so their calls are complete only after some have
        // run. TakeCalls empties the list, so a second Settle in a row gives the calls made since
        // the first; an empty string means that nothing more has come.
        RunFrames(3);
        return Host::Join(TakeCalls(), "; ");
    }

    // Without a message the operation has ended by itself and there is nothing to send, which lets
    // the callers treat both kinds alike.
    void Reply(const Exchange& exchange, const Row& row) {
        if (!exchange.Message.empty()) {
            Send(exchange.Message, row.Answer);
        }
    }

    template <class Operation>
    auto Succeed(const Exchange& exchange, Operation start) -> decltype(start()) {
        // The task is kept until the end, as the answer must come after the calls: the first
        // Settle lets the operation reach its wait, the second lets it take the answer in. The
        // returned task may still be open if the answer did not end it.
        const auto task = start();
        Settle();
        Reply(exchange, exchange.Rows.front());
        Settle();
        return task;
    }

    /// Plays each row on a fresh launch. After a row that is no success, the next operation must still work.
    template <class Operation, class Show>
    void Play(Stage stage, const Exchange& exchange, Operation start, Show show) {
        for (const Row& row : exchange.Rows) {
            SCOPED_TRACE("answer: " + row.Answer);
            Reach(stage);
            // Counted before the start, so that a line logged by an earlier step of Reach cannot
            // satisfy the row.
            const auto earlierLines = std::ssize(log.Infos());
            const auto task = start();
            EXPECT_EQ(Settle(), exchange.Calls);

            Reply(exchange, row);
            // Asking again shows as the same calls coming once more after the answer. An operation
            // without calls gives an empty text both times, which would look the same, so it is
            // excluded.
            const bool isAskedAgain = Settle() == exchange.Calls && !exchange.Calls.empty();
            // An operation that has ended shows its own outcome even if the calls were repeated.
            // Asking again takes precedence over "waits", which an open task would show otherwise.
            const std::string outcome = isAskedAgain && !task.IsDone() ? AskedAgain : show(task);
            EXPECT_EQ(outcome, row.Outcome);
            if (const auto lines = log.Infos(); !row.LogLine.empty()) {
                EXPECT_THAT(Texts(lines.begin() + earlierLines, lines.end()), Contains(row.LogLine));
            }
            // A success begins with "true" or, for a login, contains the slash between id and
            // token. For other outcomes, such as "false:-1", "waits" or "none", the operation is
            // started again and must reach the success of the first row. The "done" of a logout
            // also falls under this, so a second logout has to work too.
            if (!outcome.starts_with("true") && outcome.find('/') == std::string::npos) {
                EXPECT_EQ(show(Succeed(exchange, start)), exchange.Rows.front().Outcome);
            }
        }
    }
};

// The manager's Init is passed as it is, and its result is shown with its text, so both the
// verdict and what the caller gets are compared.
TEST_P(ChannelContractTest, Init) {
    Play(Stage::Installed, contract.Init, SDKManager::Init, [](const auto& task) { return Outcome(task); });
}

TEST_P(ChannelContractTest, Login) {
    // A login task carries no account. When it is done, the signed-in account is shown in its
    // place, which gives the id and token that the rows expect; otherwise the outcome of the task
    // itself is shown.
    Play(
        Stage::Initialised, contract.Login, [] { return SDKManager::Login(); },
        [](const auto& task) { return Outcome(task) == "done" ? SignedIn() : Outcome(task); });
    // Looked at after the last row, whose login has succeeded by then, be it at once or at the
    // second try.
    EXPECT_EQ(PlatformAPISetting::Channel, contract.Type);
}

TEST_P(ChannelContractTest, Pay) {
    // Starts from LoggedIn because a payment may use the signed-in player, as Vivo's does.
    Play(Stage::LoggedIn, contract.Pay, [&] { return Pay(); }, [](const auto& task) { return Outcome(task); });
}

TEST_P(ChannelContractTest, Logout) {
    Play(Stage::LoggedIn, contract.Logout, SDKManager::Logout, [](const auto& task) { return Outcome(task); });
    // The last row has ended in a logout, directly or at the second try, so no account may be
    // left.
    EXPECT_EQ(SignedIn(), "none");
}

TEST_P(ChannelContractTest, RoleReportsAndTheBackKey) {
    Reach(Stage::Initialised);
    // The manager's two calls get the same role, and the expected texts show whether an adapter
    // reports it for both, for one or for neither.
    SDKManager::SubmitSDKData(Role());
    EXPECT_EQ(Settle(), contract.RoleReport);
    SDKManager::CreateRole(Role());
    EXPECT_EQ(Settle(), contract.RoleCreation);

    // The key is let go before Settle runs its three further frames, so the expected text holds
    // the exit call once.
    Host::Device::Current().IsBackKeyHeld = true;
    RunFrames();
    Host::Device::Current().IsBackKeyHeld = false;
    EXPECT_EQ(Settle(), contract.BackKey);
}

TEST_P(ChannelContractTest, GivingUpIsNeverPaidAndNeverAnAccount) {
    Reach(Stage::LoggedIn);
    // The adapter's own Login is used and not the manager's, since its task yields the account and
    // can show "none".
    const auto login = SDKManager::SDKChannel->Login();
    Settle();
    const auto payment = Pay();
    Settle();

    // Tells the adapter that the player has given up while a login and a payment are both open.
    // Neither may end as a success.
    SDKManager::OnFinishCallBack();
    Settle();
    EXPECT_EQ(Outcome(login), contract.CanGiveUpLogin ? "none" : "waits");
    const std::string unpaid = contract.CanGiveUpPayment ? "false" : "waits";
    // An adapter that cannot pay has failed before anyone could give up, so it is judged first.
    EXPECT_EQ(Outcome(payment), contract.Pay.Message.empty() ? "not implemented" : unpaid);
}

TEST_P(ChannelContractTest, AnAnswerThatCameTooEarlyOrTwiceEndsNothingLater) {
    Reach(Stage::LoggedIn);
    Succeed(contract.Pay, [&] { return Pay(); });
    // The second answer to a payment that has ended, and then a login's answer while no login is
    // open. Neither may be kept for an operation that starts later.
    Reply(contract.Pay, contract.Pay.Rows.front());
    Reply(contract.Login, contract.Login.Rows.front());

    const auto payment = Pay();
    Settle();
    const auto login = SDKManager::SDKChannel->Login();
    Settle();
    // Had one of the stray answers been stored, the new payment or login would have ended with it
    // at once. Both must still wait for an answer of their own.
    EXPECT_EQ(Outcome(payment), contract.Pay.Message.empty() ? "not implemented" : "waits");
    EXPECT_EQ(Outcome(login), "waits");
}

TEST_P(ChannelContractTest, OfTwoLoginsOnlyTheNewerGoesOn) {
    Reach(Stage::Initialised);
    // The choice takes a frame, so both logins pass through a real suspension. An adapter that
    // does not choose leaves this hook unused, and the test still holds for it.
    std::static_pointer_cast<BaseChannel>(SDKManager::SDKChannel)->WaitUserChoose = [&] {
        return ChooseInAFrame(contract.Choice);
    };
    const auto older = SDKManager::Login();
    Settle();
    const auto newer = SDKManager::Login();
    // The calls are those of the newer login, once. The next line makes sure that the older one
    // does not ask again a little later.
    EXPECT_EQ(Settle(), contract.Login.Calls);
    EXPECT_EQ(Settle(), "");
    EXPECT_EQ(Outcome(older), "cancelled");
    // The older login has ended, but the manager must still count as waiting, because that state
    // now belongs to the newer one.
    EXPECT_TRUE(SDKManager::isWaitLogin);

    Reply(contract.Login, contract.Login.Rows.front());
    Settle();
    EXPECT_EQ(Outcome(newer), "done");
    EXPECT_EQ(SignedIn(), contract.Login.Rows.front().Outcome);
    EXPECT_FALSE(SDKManager::isWaitLogin);
}

// The older player's choice comes last, when the newer login already waits for its answer.
TEST_P(ChannelContractTest, AChoiceThatANewerLoginHasOvertakenGoesNoFurther) {
    Reach(Stage::Initialised);
    const Host::TaskSource<Approach> slowPlayer;
    int asked = 0;
    std::static_pointer_cast<BaseChannel>(SDKManager::SDKChannel)->WaitUserChoose = [&] {
        // The first question goes to the slow player and the later ones are answered after a
        // frame. For an adapter without a choice the older login waits for its answer instead, and
        // the expectations are the same.
        return ++asked == 1 ? slowPlayer.GetTask() : ChooseInAFrame(contract.Choice);
    };
    const auto older = SDKManager::Login();
    Settle();
    const auto newer = SDKManager::Login();
    EXPECT_EQ(Settle(), contract.Login.Calls);

    // The late choice arrives while the newer login waits for the SDK. A call made now would open
    // a second dialog on the phone, so there must be none.
    slowPlayer.SetResult(contract.Choice);
    EXPECT_EQ(Settle(), "");
    EXPECT_EQ(Outcome(older), "cancelled");
    Reply(contract.Login, contract.Login.Rows.front());
    Settle();
    EXPECT_EQ(Outcome(newer), "done");
    EXPECT_EQ(SignedIn(), contract.Login.Rows.front().Outcome);
    EXPECT_FALSE(SDKManager::isWaitLogin);
}

// Whatever the older login waits for when a newer one begins, it ends there as its wait is over, and changes nothing.
// The newer one may run on the same adapter, or on another that the game has installed in the meantime.
TEST_P(ChannelContractTest, ALoginThatANewerOneHasOvertakenEndsAtItsNextStepWhateverItWaitsFor) {
    // Plays each wait three times: on one adapter, on a replaced one, and with the older login
    // begun by the game. A round brings the older login to its wait, starts the newer one, ends
    // the older one's wait, checks that nothing follows, and then finishes the newer login.
    const Exchange& login = contract.Login;
    // The first wait below captures this by reference and reads it in Hold, so it has to be set
    // for the round before Hold runs.
    bool isReplaced = false;
    std::vector<Wait> waits{{"the answer to its login", contract.Choice, [&](RacingLogins& test) -> Release {
                                 // Without a choice to hold it, a newer login on the same adapter takes this wait over
                                 // with its own call.
                                 return contract.Chooses || isReplaced
                                            ? test.Sending(login.Message, login.Rows.front().Answer)
                                            : nullptr;
                             }}};
    if (contract.Chooses) {
        waits.push_back({"the player's choice", contract.Choice, [](RacingLogins& test) { return test.HoldChoice(); }});
    }
    // The contract's own waits come after the common ones; the loop treats them alike.
    waits.insert(waits.end(), contract.Waits.begin(), contract.Waits.end());

    // The older login is the manager's, on the same adapter or on a replaced one, or the game calls the adapter itself.
    const std::pair<bool, bool> olders[] = {{false, false}, {true, false}, {false, true}};
    for (const Wait& wait : waits) {
        // The first value says whether another adapter is installed in between, the second who
        // begins the older login. The two are not combined.
        for (const auto [replaced, byTheGame] : olders) {
            isReplaced = replaced;
            SCOPED_TRACE("the older login waits for " + wait.Name + (isReplaced ? " on a replaced adapter" : "") +
                         (byTheGame ? ", begun by the game's call to the adapter" : ""));
            Reach(Stage::Initialised);
            // Comes after Reach, whose steps may have made requests of their own, and before Hold,
            // whose settings it would wipe out.
            BeginRace();
            // Two sources, so that the test can give each login its choice at its own time; the
            // order of the questions decides which login gets which.
            const Host::TaskSource<Approach> olderChoice;
            const Host::TaskSource<Approach> newerChoice;
            int asked = 0;
            Channel()->WaitUserChoose = [&] { return ++asked == 1 ? olderChoice.GetTask() : newerChoice.GetTask(); };
            const Release releaseOlder = wait.Hold(*this);
            // The manager's task has no value and the adapter's yields an account. These are two
            // types, hence two optionals, of which one is filled in a round.
            std::optional<Task<>> olderOfTheManager;
            std::optional<Task<std::shared_ptr<AccountInfo>>> olderOfTheGame;
            if (byTheGame) {
                olderOfTheGame = Channel()->Login();
            } else {
                olderOfTheManager = SDKManager::Login();
            }
            const auto older = [&] { return byTheGame ? Outcome(*olderOfTheGame) : Outcome(*olderOfTheManager); };
            // Unless the choice itself is the wait under test, the older login gets it now and
            // goes on to the place that is held.
            if (!isChoiceHeld) {
                olderChoice.SetResult(wait.Choice);
            }
            AwaitThePlatform();
            // Confirms that the older login has asked once and that the next question will be the
            // newer one's; otherwise the two sources would be mixed up.
            EXPECT_EQ(asked, contract.Chooses ? 1 : 0);
            // Taken while the older login waits, so that a change made by its ending can be told
            // from what it had recorded before.
            const std::string recorded = RecordedChoice();
            // Throws away what the older login did on its way to the wait, which is allowed. From
            // here on a trace counts against it.
            Traces();

            if (isReplaced) {
                Install<DownjoyChannel>();
            }
            const auto newer = SDKManager::Login();
            // The newer login's calls are taken out here, before the older one is released.
            // Otherwise they would turn up in Traces below and look like the older one's.
            std::string newerCalls = Settle();
            // Ends the older login's wait, by its choice or by the release. If there is neither,
            // the newer login's own call has already taken the wait over.
            if (isChoiceHeld) {
                olderChoice.SetResult(wait.Choice);
            } else if (releaseOlder) {
                releaseOlder();
            }
            AwaitThePlatform();
            EXPECT_EQ(older(), "cancelled");
            // The core of the test: after its wait is over, the overtaken login has called
            // nothing, asked nothing and signed nobody in, and the manager still waits for the
            // newer one.
            EXPECT_EQ(Traces(), "");
            EXPECT_EQ(SignedIn(), "none");
            EXPECT_TRUE(SDKManager::isWaitLogin);
            if (isReplaced) {
                // Downjoy does not ask the player, so its login call has come straight away. Its
                // answer names d1, which belongs to neither login of the contract.
                EXPECT_EQ(newerCalls, "activity.doLogin()");
                Send("LoginCallback", "d1|b|c|SECRET-d");
                EXPECT_EQ(Outcome(newer), "done");
                EXPECT_EQ(SignedIn(), "d1/SECRET-d");
                EXPECT_EQ(PlatformAPISetting::Channel, ChannelType::Downjoy);
                // The steps below are for a newer login on the contract's own adapter and would
                // not fit Downjoy.
                continue;
            }
            EXPECT_EQ(RecordedChoice(), recorded);

            newerChoice.SetResult(contract.Choice);
            const std::string moreCalls = Settle();
            // Joins the calls before and after the choice, with a separator only if both exist.
            // For U8 the first part is empty and the second is "Login()"; for Aligames, which does
            // not ask, the first is "ali.login()" and the second is empty. Both give the
            // contract's text.
            newerCalls += newerCalls.empty() || moreCalls.empty() ? moreCalls : "; " + moreCalls;
            EXPECT_EQ(newerCalls, login.Calls);
            Reply(login, login.Rows.front());
            Settle();
            EXPECT_EQ(Outcome(newer), "done");
            EXPECT_EQ(SignedIn(), login.Rows.front().Outcome);
            EXPECT_EQ(PlatformAPISetting::Channel, contract.Type);
            EXPECT_FALSE(SDKManager::isWaitLogin);
        }
    }
}

// A login path that the game calls by itself begins a login, which the manager's login waiting for the player's choice
// gives way to.
TEST_P(ChannelContractTest, ALoginPathThatTheGameCallsOvertakesTheManagersLogin) {
    for (const Path& path : EveryPath()) {
        SCOPED_TRACE(path.Name);
        Reach(Stage::Initialised);
        BeginRace();
        const Host::TaskSource<Approach> player;
        int asked = 0;  // The game's own login has its choice at once.
        Channel()->WaitUserChoose = [&] {
            return ++asked == 1 ? player.GetTask() : Host::CompletedTask(contract.Choice);
        };
        const auto older = SDKManager::Login();
        // The task is dropped on purpose: this test is about what becomes of the manager's login,
        // and the path may end or wait as it likes.
        path.Begin();
        AwaitThePlatform();
        Traces();  // What the path does is its own.

        // The older login gets its choice after the path has begun a newer login, and has to end
        // there without a trace.
        player.SetResult(contract.Choice);
        AwaitThePlatform();
        EXPECT_EQ(Outcome(older), "cancelled");
        EXPECT_EQ(Traces(), "");
        EXPECT_EQ(SignedIn(), "none");
        EXPECT_FALSE(SDKManager::isWaitLogin) << "the manager's wait is over";
    }
}

// Code that runs for a login that a newer one has overtaken by then, such as a game's own adapter after a wait of its
// own, hands it on: to the adapter's `Login`, to a login path or to an approach. It calls nothing there, not even what
// would end the newer login's wait, and ends at once.
TEST_P(ChannelContractTest, AnOvertakenLoginThatItsCodeHandsOnCallsNothingMore) {
    for (const Path& path : EveryPath()) {
        SCOPED_TRACE(path.Name);
        Reach(Stage::Initialised);
        BeginRace();
        // After BeginRace, which empties the list of hooks, and before the logins, so that the
        // newer one already runs with the traced hooks and gets its choice at once.
        TraceHooks();
        // The platform would grant both requests. An overtaken login that went on would thus not
        // be stopped by a refusal, but would get far enough to leave traces.
        Answer({{AlipayAuthorisationPath, {AlipayAuthorisation}}, {"/account/login", {AcceptedLogin}}});
        // Stands for a login of the game's own code. The manager's login on the next line begins
        // later and so overtakes it.
        const ChannelLogin overtaken = ChannelLogin::Begin();
        const auto newer = SDKManager::Login();
        EXPECT_EQ(Settle(), contract.Login.Calls);
        Traces();

        // Run makes the path start as a part of the overtaken login. Called directly, the path
        // would begin a new login and end the newer one.
        const auto handedOn = overtaken.Run(path.Begin);
        // Checked before another frame has run: the login handed on has to be over when the call
        // returns.
        EXPECT_EQ(Outcome(handedOn), "cancelled");
        AwaitThePlatform();
        EXPECT_EQ(Traces(), "");
        Reply(contract.Login, contract.Login.Rows.front());
        Settle();
        EXPECT_EQ(Outcome(newer), "done");
        EXPECT_EQ(SignedIn(), contract.Login.Rows.front().Outcome);
    }
}

// An init is no login's, so one that the game starts from the hook of a login outlives that login.
TEST_P(ChannelContractTest, AnInitThatALoginsHookStartsOutlivesThatLogin) {
    // An adapter that does not ask the player has no moment at which the hook could start an init.
    if (!contract.Chooses) {
        return;
    }
    Reach(Stage::Initialised);
    std::optional<Task<ChannelResult>> init;
    const Host::TaskSource<Approach> player;
    Channel()->WaitUserChoose = [&] {
        // The hook runs for both logins, and the init is to be started by the older one alone.
        if (!init) {
            init = SDKManager::SDKChannel->Init();
        }
        return player.GetTask();
    };
    const auto older = SDKManager::Login();
    // The login itself waits for the player, so the calls seen here are those of the init.
    EXPECT_EQ(Settle(), contract.Init.Calls);
    const auto newer = SDKManager::Login();
    EXPECT_EQ(Settle(), "");

    Reply(contract.Init, contract.Init.Rows.front());
    Settle();
    // Without the hook having run there is no task, and the next line would read an empty
    // optional.
    ASSERT_TRUE(init);
    EXPECT_EQ(Outcome(*init), contract.Init.Rows.front().Outcome);
    // Both logins wait for this one player. The older one still has to end as cancelled, though
    // the choice reaches it as well.
    player.SetResult(contract.Choice);
    Settle();
    EXPECT_EQ(Outcome(older), "cancelled");
}

// The newer login begins inside the game's hook, which then gives the older login its choice.
TEST_P(ChannelContractTest, ALoginThatTheGameOvertakesFromInsideItsHookGoesNoFurther) {
    if (!contract.Chooses) {
        return;
    }
    Reach(Stage::Initialised);
    const Host::TaskSource<Approach> newerChoice;
    std::optional<Task<>> newer;
    int asked = 0;
    Channel()->WaitUserChoose = [&] {
        // The counter has gone up before the inner login begins, so the hook's second run sees 2
        // and returns here. Without that the login would start itself again and again.
        if (++asked > 1) {
            return newerChoice.GetTask();
        }
        newer = SDKManager::Login();
        // The older login gets its choice immediately, with no wait in between at which it could
        // have been ended. It has to find out that it was overtaken when the hook returns.
        return Host::CompletedTask(contract.Choice);
    };
    const auto older = SDKManager::Login();
    EXPECT_EQ(Settle(), "");
    EXPECT_EQ(Outcome(older), "cancelled");

    newerChoice.SetResult(contract.Choice);
    EXPECT_EQ(Settle(), contract.Login.Calls);
    Reply(contract.Login, contract.Login.Rows.front());
    Settle();
    EXPECT_EQ(Outcome(*newer), "done");
    EXPECT_EQ(SignedIn(), contract.Login.Rows.front().Outcome);
}

// The player closes the dialog, or the dialog fails: the game hears of it, and is not asked again.
TEST_P(ChannelContractTest, AChoiceThatEndsCancelledOrFailsReachesTheGameAfterOneAsk) {
    if (!contract.Chooses) {
        return;
    }
    // One failure is a cancellation and the other is not. Both must reach the caller with their
    // own message, and not turn into another question.
    const std::pair<std::exception_ptr, std::string> failures[] = {
        {std::make_exception_ptr(Host::CancelledError("The player closed it")), "The player closed it"},
        {std::make_exception_ptr(Host::IoError("No dialog")), "No dialog"}};
    for (const auto& [failure, message] : failures) {
        Reach(Stage::Initialised);
        int asks = 0;
        Channel()->WaitUserChoose = [&] {
            ++asks;
            const Host::TaskSource<Approach> dialog;
            dialog.SetFailure(failure);
            return dialog.GetTask();
        };
        const auto login = SDKManager::Login();
        // Many more frames than a login needs to ask again, so a repeated question would have
        // raised the counter.
        RunFrames(60);
        EXPECT_EQ(asks, 1);
        EXPECT_EQ(Settle(), "");
        // Result is read on the next line, which makes sense only for a task that has ended; the
        // assertion stops the test otherwise.
        ASSERT_TRUE(login.IsDone());
        EXPECT_THAT([&] { login.Result(); }, ThrowsMessage<Host::Error>(StrEq(message)));
        EXPECT_FALSE(SDKManager::isWaitLogin);
    }
}

// A payment that the game makes while a login waits for its answer is paid, and the login still waits for its own.
TEST_P(ChannelContractTest, APaymentDuringALoginIsNoLogin) {
    if (contract.Pay.Message.empty()) {
        return;
    }
    Reach(Stage::LoggedIn);  // As a payment that vivo makes names the last player.
    // Removes the player from Reach's login, so that the account at the end can come only from the
    // login begun here.
    SDKManager::ClearAccountInfo();
    const auto login = SDKManager::Login();
    EXPECT_EQ(Settle(), contract.Login.Calls);
    // Goes to the adapter directly, because the payment is made while the manager's login is open.
    const auto payment = contract.PayList.empty() ? SDKManager::SDKChannel->Pay(6, "order", "AliPay")
                                                  : SDKManager::SDKChannel->Pay(contract.PayList);
    EXPECT_EQ(Settle(), contract.Pay.Calls);
    Reply(contract.Pay, contract.Pay.Rows.front());
    EXPECT_EQ(Settle(), "");
    EXPECT_EQ(Outcome(payment), contract.Pay.Rows.front().Outcome);
    // The payment's answer must not end the login, even where both come under one message, as with
    // Bilibili.
    EXPECT_EQ(Outcome(login), "waits");

    Reply(contract.Login, contract.Login.Rows.front());
    EXPECT_EQ(Settle(), "");
    EXPECT_EQ(Outcome(login), "done");
    EXPECT_EQ(SignedIn(), contract.Login.Rows.front().Outcome);
}

// A payment is no login's, so code that runs for a login that has been overtaken still pays.
TEST_P(ChannelContractTest, APaymentIsPaidWhicheverLoginThePayingCodeRunsFor) {
    if (contract.Pay.Message.empty()) {
        return;
    }
    Reach(Stage::LoggedIn);
    // The second Begin makes this one overtaken, although neither has made a call. The payment
    // then runs as a part of the older login and must be paid all the same.
    const ChannelLogin overtaken = ChannelLogin::Begin();
    ChannelLogin::Begin();
    const auto payment = overtaken.Run([&] { return Pay(); });
    EXPECT_EQ(Settle(), contract.Pay.Calls);
    Reply(contract.Pay, contract.Pay.Rows.front());
    Settle();
    EXPECT_EQ(Outcome(payment), contract.Pay.Rows.front().Outcome);
}

// An overtaken login stays ended, also once the player has signed out of the newer one.
TEST_P(ChannelContractTest, ALogoutBetweenTwoLoginsLeavesTheOlderEnded) {
    Reach(Stage::Initialised);
    const Host::TaskSource<Approach> slowPlayer;
    int asked = 0;
    Channel()->WaitUserChoose = [&] {
        return ++asked == 1 ? slowPlayer.GetTask() : Host::CompletedTask(contract.Choice);
    };
    const auto older = SDKManager::Login();
    Settle();
    // The newer login runs to its end while the older player has not chosen yet. The logout that
    // follows leaves no login open and no account, which must not bring the older one back.
    const auto newer = Succeed(contract.Login, [] { return SDKManager::Login(); });
    EXPECT_EQ(Outcome(newer), "done");
    Succeed(contract.Logout, SDKManager::Logout);
    EXPECT_EQ(SignedIn(), "none");

    slowPlayer.SetResult(contract.Choice);
    EXPECT_EQ(Settle(), "");
    // Gives a login that had been revived time to act before the account and the calls are looked
    // at again.
    RunFrames(10);
    EXPECT_EQ(Outcome(older), "cancelled");
    EXPECT_EQ(SignedIn(), "none");
    EXPECT_EQ(Settle(), "");
}

// Firebase's init starts a Google sign-in, and the contract's adapter takes its place before the
// token comes. The token thus arrives at an adapter that did not ask for it.
TEST_P(ChannelContractTest, AGoogleIdTokenForAReplacedAdapterStaysOutOfTheLog) {
    Relaunch();
    Install<FirebaseChannel>();
    SDKManager::Init();
    contract.Install(*this);
    SDKManager::PreCall();
    SDKManager::Init();
    Send("onInitCallBack", "SECRET-google");
    // Here two sign-ins are open, so two answers are due, one for each.
    if (contract.Name == "Firebase") {  // Whose own init is a second sign-in.
        Send("onInitCallBack", "SECRET-google");
    }

    // With the sign-ins answered, the same message from another adapter is ordinary text again. It
    // has to be logged in full, which shows that hiding tokens ends with the sign-ins.
    Install<U8Channel>();
    Send("onInitCallBack", "no app");
    EXPECT_THAT(log.Infos(), IsSupersetOf({"SDKCallback:onInitCallBack no app", "sdk初始化失败no app"}));
}

// The sanitizers are the judges here.
TEST_P(ChannelContractTest, TheGameMayDropTheAdapterDuringALogin) {
    Reach(Stage::Initialised);
    auto channel = std::static_pointer_cast<BaseChannel>(SDKManager::SDKChannel);
    const Host::TaskSource<Approach> player;
    channel->WaitUserChoose = [&] { return player.GetTask(); };
    const auto login = SDKManager::Login();

    // The shared pointer moves into a temporary that ends with this line, so the test keeps
    // nothing but a weak one. The adapter then lives on only through others that still use it.
    const std::weak_ptr dropped = std::exchange(channel, nullptr);
    Install<BaseChannel>();
    // The choice arrives after the adapter has been replaced, so the login resumes when its
    // adapter may be gone. The answer sent below goes to the BaseChannel that is installed now,
    // and the login stays open.
    player.SetResult(contract.Choice);
    Settle();
    Reply(contract.Login, contract.Login.Rows.front());
    Settle();
    EXPECT_EQ(Outcome(login), "waits");

    Relaunch();
    // After the new launch nothing may own the adapter any more; a task or hook that still held it
    // would show here.
    EXPECT_TRUE(dropped.expired());
}

// Runs each test above once for each contract. The contracts are copied into the suite, and their
// names, as PrintTo gives them, tell the instances apart. An adapter that is missing from this
// list is not tested, even if its contract has been written.
INSTANTIATE_TEST_SUITE_P(Channels, ChannelContractTest,
                         ValuesIn({U8(), Vexa(), Aligames(), Bilibili(), Huawei(), Xiaomi(), Heisha(), Downjoy(),
                                   Vivo(), Oppo(), Ysdk(), M4399(), Hykb(), Mgtv(), Firebase(), Playfab()}),
                         PrintToStringParamName());

}  // namespace
}  // namespace QuorPlatform
