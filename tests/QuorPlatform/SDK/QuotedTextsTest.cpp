// Every line that quotes what a peer sent, an SDK, the phone, a service of the store or the platform, quotes it
// through the one mask.

#include <functional>

#include "QuorPlatform/Core/AccountInfo.h"
#include "QuorPlatform/SDK/Channels/BilibiliChannel.h"
#include "QuorPlatform/SDK/Channels/DownjoyChannel.h"
#include "QuorPlatform/SDK/Channels/FirebaseChannel.h"
#include "QuorPlatform/SDK/Channels/M4399Channel.h"
#include "QuorPlatform/SDK/Channels/MgtvChannel.h"
#include "QuorPlatform/SDK/Channels/OppoChannel.h"
#include "QuorPlatform/SDK/Channels/U8Channel.h"
#include "QuorPlatform/SDK/Channels/VexaChannel.h"
#include "QuorPlatform/SDK/Channels/VivoChannel.h"
#include "QuorPlatform/SDK/SDKTest.h"
#include "Support/SecretSpellings.h"

namespace QuorPlatform {
namespace {

using namespace testing;

/// An adapter of its own, which quotes nothing.
class PlainChannel final : public BaseChannel {
public:
    // The adapter reports a channel type but overrides nothing that handles messages, so what a
    // walk with it logs about a message comes from the handling that adapters share.
    ChannelType Channel() const override { return ChannelType::Dangle; }
    // Finishes with success and an empty message at once, without waiting for any answer, so a
    // walk can send its message straight after the start.
    Task<ChannelResult> Init() override { co_return {true, ""}; }
};

/// Answers each share with the text as the app that the player chose.
class ChoosingShareSheet final : public Host::IShareSheet {
public:
    // A walk sets this after installing the sheet and before sharing; `Share` reads it when it
    // answers.
    std::string App;

    // Completes inside the call and ignores the request, so the outcome is the same for whatever
    // is shared. The app's name goes in as it stands, and the masking is left to the code that
    // logs it.
    void Share(const Host::ShareRequest&, Completion completion) override {
        completion(Host::ShareResult::Shared, App);
    }
};

// The fixture that the walks drive from outside. They are lambdas rather than members, so the
// helpers they reach through the reference have to be public; the using-declarations see to that
// for these three.
class QuotedTextsTest : public SDKTest {
public:
    using SDKTest::Answer;
    using SDKTest::Finish;
    using SDKTest::RunFrames;

    /// The platform refuses vivo's re-send of an order with this description.
    void RefuseResend(const std::string& description) {
        Start<VivoChannel>();
        // `Json::Write` adds the quotes and escapes, so a description that holds quotes still
        // gives a valid body: `a"b` becomes `{"retCode":7,"retDes":"a\"b"}`. The answer has to be
        // in place before the message below sets off the request.
        Answer({{"/pay/pay/vivoResendOrder", {R"({"retCode":7,"retDes":)" + Host::Json::Write(description) + '}'}}});
        Send("OnVivoResendOrderCallback", "o1");
        // The refusal is logged some time after the message, once the request has been answered,
        // so this waits for the line itself instead of a fixed number of frames.
        RunUntil([&] { return log.All().find("补单失败") != std::string::npos; });
    }
};

using Steps = std::function<void(QuotedTextsTest& test, const std::string& text)>;

// One way for a peer's text to reach the log. The test walks each road once for each spelling, so
// `Walk` has to be repeatable and set up whatever it needs by itself.
struct Road {
    std::string Name;
    std::string Line;  ///< What the line that quotes the text holds besides it; empty for a line of the text alone.
    Steps Walk;
};

/// The text comes as that message to an adapter of that kind.
template <class Adapter>
Steps Sending(std::string message) {
    // The lambda owns the message, because it runs long after `Sending` has returned. It only
    // reads it, so the same steps can run again with the next spelling.
    return [message = std::move(message)](QuotedTextsTest& test, const std::string& text) {
        test.Start<Adapter>();
        test.Send(message, text);
    };
}

/// The engine messages that are logged with their text, whatever adapter hears them.
std::vector<Road> MessageRoads() {
    std::vector<Road> roads;
    for (const std::string message : {"onInitCallBack", "onLogoutCallBack", "OnPayCallback", "onShareCallBack",
                                      "onExitCanceled", "onCreateOrderSucc", "onPayUserExit", "onExitSucc"}) {
        roads.push_back({"the message " + message, "SDKCallback:" + message + ' ', Sending<PlainChannel>(message)});
    }
    // These are logged under their bare name and a colon, as in `OnGetOAID:`, where the ones above
    // give `SDKCallback:onInitCallBack ` with a space at the end.
    for (const std::string message :
         {"OnGSCSdkCallback", "OnAligameSdkCallback", "OnVivoResendOrderCallback", "OnGetOAID"}) {
        roads.push_back({"the message " + message, message + ':', Sending<PlainChannel>(message)});
    }
    return roads;
}

std::vector<Road> Roads() {
    std::vector<Road> roads = MessageRoads();
    const std::vector<Road> others = {
        {"an answer of the platform", "Received:",
         [](QuotedTextsTest& test, const std::string& text) {
             // Here the text is the whole body of the answer, not a field in a JSON object, so it
             // need not parse for the line to quote it.
             test.Answer({{"/pay/pay/vivoResendOrder", {text}}});
             test.Finish(PlatformInterface::VivoResendOrderI("o1"));
         }},
        {"vivo's re-send that the platform refuses", "补单失败，错误代码7，错误原因",
         [](QuotedTextsTest& test, const std::string& text) { test.RefuseResend(text); }},
        {"the platform's texts of a wrong length", "QuorPlatform::返回多语言字符串数组长度不为5, ",
         [](QuotedTextsTest& test, const std::string& text) {
             // The description is itself a JSON array, which `RefuseResend` then encodes again as
             // a string. With two entries, the text and "b", it misses the expected length of 5,
             // and that brings out this line.
             test.RefuseResend(Host::Json::Write(std::vector<std::string>{text, "b"}));
         }},
        {"the U8 SDK's dynamic parameters", "key:PKGURL  value:",
         [](QuotedTextsTest& test, const std::string& text) {
             test.Install<U8Channel>();
             test.u8->DynamicParams = {{{"PKGURL", text}}};
             SDKManager::GetOverridePkgUrl();
         }},
        {"the U8 SDK's login", "U8 login result: success True, switch account False, user id ",
         [](QuotedTextsTest& test, const std::string& text) {
             test.Start<U8Channel>();
             // The token carries the marker too, so this walk also fails if the login line lets
             // the token through, whatever the user id holds.
             test.u8->ReportLogin({.IsSuccess = true, .UserId = text, .Token = "SECRET-t"});
             test.RunFrames();
         }},
        {"vivo's login", "userName ",
         [](QuotedTextsTest& test, const std::string& text) {
             test.Start<VivoChannel>();
             // Held in a local so that the login is still pending when the callback below arrives;
             // a discarded result would be gone by the end of this statement.
             const auto login = SDKManager::Login();
             // The text stands in both `userName` and `openId`, and the token has a marker of its
             // own, so one message checks three fields.
             test.Send("LoginCallback", R"({"userName":)" + Host::Json::Write(text) + R"(,"openId":)" +
                                            Host::Json::Write(text) + R"(,"authToken":"SECRET-v"})");
         }},
        {"4399's payment", "", Sending<M4399Channel>("OnPayCallback")},
        {"OPPO's payment", "", Sending<OppoChannel>("OnPayCallback")},
        {"Downjoy's payment", "支付",
         [](QuotedTextsTest& test, const std::string& text) {
             test.Start<DownjoyChannel>();
             SDKTest::SignIn();
             const auto payment = SDKManager::Pay({"order", "ignored"});
             test.Send("OnPayCallback", text);
         }},
        {"the payment bridges", "支付失败",
         [](QuotedTextsTest& test, const std::string& text) {
             test.Start<VexaChannel>();
             SDKTest::SignIn();
             const auto payment = SDKManager::Pay(6, "order", "AliPay");
             test.Send("onInitCallBack", "0");  // The bridge has started.
             test.Send("OnPayCallback", text);
         }},
        {"an answer to the init", "sdk初始化",
         [](QuotedTextsTest& test, const std::string& text) {
             // `Install` and not `Start`, because this walk makes the init calls itself: the
             // message has to arrive while `Init` is waiting for its answer.
             test.Install<OppoChannel>();
             SDKManager::PreCall();
             const auto init = SDKManager::Init();
             test.Send("onInitCallBack", text);
         }},
        {"Sign in with Apple's failure", "",
         [](QuotedTextsTest& test, const std::string& text) {
             const auto channel = test.Start<FirebaseChannel>();
             test.apple->Answer.Error = text;
             channel->DoSignInWithApple();
             test.RunFrames(3);
         }},
        {"Bilibili's real-name check", "OnIsRealNameAuthCallback",
         [](QuotedTextsTest& test, const std::string& text) {
             test.Start<BilibiliChannel>();
             // The text is the `data` of a well-formed callback, so the message gets as far as the
             // real-name handler. The road for Bilibili's callback below sends the bare text as
             // the whole message instead.
             test.Send("OnGSCSdkCallback",
                       R"({"callbackType":"isRealNameAuth","code":10010,"data":)" + Host::Json::Write(text) + '}');
         }},
        {"Mango TV's logout", "OnLogoutCallback", Sending<MgtvChannel>("onLogoutCallBack")},
        {"Bilibili's callback", "OnGSCSdkCallback message: jsonstr=", Sending<BilibiliChannel>("OnGSCSdkCallback")},
        {"the device's identifiers", "GetOAID1:",
         [](QuotedTextsTest& test, const std::string& text) {
             test.android->Return("androidOaid", text);
             SDKManager::GetOAID();
         }},
        {"the share sheet", "Share result: Shared, selected app: ",
         [](QuotedTextsTest& test, const std::string& text) {
             test.Start<PlainChannel>();
             Host::InstallService<ChoosingShareSheet>()->App = text;
             SDKManager::ShareImage({"url", "subject", "folder", "a.png", "text"});
             test.RunFrames();
         }},
        {"Game Center's player", "OnGameCenterInit: Username: ",
         [](QuotedTextsTest& test, const std::string& text) {
             const auto channel = test.Start<FirebaseChannel>();
             test.gameCenter->User = Host::GameCenterUser{text, text, false};
             channel->AuthenticateGameCenter();
             test.RunFrames();
         }},
        {"the account's user id", "User id change to ",
         [](QuotedTextsTest&, const std::string& text) {
             // Needs no adapter and no frames: the user id is parsed from an answer and applied to
             // a fresh account, which logs the change.
             AccountInfo().RefreshByAPIOutput(
                 Host::Json::Read<ServerList::Output>(R"({"retCode":0,"userId":)" + Host::Json::Write(text) + '}'));
         }},
    };
    roads.insert(roads.end(), others.begin(), others.end());
    return roads;
}

TEST_F(QuotedTextsTest, EveryLineThatQuotesAPeersTextHidesItsSecrets) {
    for (const Road& road : Roads()) {
        for (const std::string_view spelling : Support::SecretSpellings) {
            const std::string text(spelling);
            SCOPED_TRACE(road.Name + " quoting " + text);
            // Each walk begins from a fresh launch, so no adapter or pending call of the last one
            // carries over. The log is cleared after that, so it holds only what the walk itself
            // writes.
            Relaunch();
            log.Clear();
            road.Walk(*this, text);
            const std::string all = log.All();
            // Shows that the walk reached its line; without this, a road that logged nothing would
            // pass the check below.
            EXPECT_THAT(all, HasSubstr(road.Line));
            // Searches the whole log and not just the road's own line, so a second line that
            // quotes the same text counts as well.
            EXPECT_THAT(all, Not(HasSubstr("SECRET")));
        }
    }
}

}  // namespace
}  // namespace QuorPlatform
