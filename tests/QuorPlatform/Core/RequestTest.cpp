/*
 * Runs platform operations end to end against an HTTP server on the loopback interface and checks
 * what is posted, what is logged, what the caller gets and when the request hook is told. A test
 * starts an operation as a task, waits for it with Finish or steps frames with RunFrames and
 * RunUntil, then compares the server's recorded requests and the captured log with expected texts.
 * Settings and hook are static state of PlatformAPISetting and PlatformInterface, so a change must
 * come before the step that is meant to read it. Later tests turn to the sample platform server,
 * the multi-language texts, the account refresh and small helpers.
 */
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include "Host/Engine/Device.h"
#include "Host/Engine/Time.h"
#include "Host/System/Errors.h"
#include "Host/System/Format.h"
#include "Host/System/ScopeExit.h"
#include "Host/System/Text.h"
#include "QuorPlatform/Core/RetCodeTranslators.h"
#include "QuorPlatform/Core/Sign.h"
#include "QuorPlatform/PlatformTest.h"
#include "StandIns/PlatformServer.h"

namespace QuorPlatform {
namespace {

using namespace std::chrono_literals;
using StandIns::LoopbackServer;
using testing::AllOf;
using testing::ElementsAre;
using testing::EndsWith;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::Not;
using testing::StartsWith;
using testing::StrEq;
using testing::ThrowsMessage;

// Keeps a record of the hook calls as texts such as "login True" at the start and "login False" at
// the end, so that a test can compare their number and order in one go.
class RequestTest : public PlatformTest {
protected:
    // The hook captures this fixture and writes into _told. A test that assigns its own hook
    // replaces this one, and TakeTold then has nothing new to give.
    RequestTest() {
        PlatformInterface::OnApiRequesting = [this](IPlatformAPI& api, bool busy) {
            _told.push_back(Host::Format("{0} {1}", api.URLKey(), busy));
        };
    }

    // The account name is not ASCII, so each login also shows that UTF-8 text reaches the body
    // unescaped. The three empty arguments are absent texts.
    static Task<Login::Output> LogIn() { return PlatformInterface::Login("安", "hunter2", {}, {}, {}); }

    // Empties the record as it reads it, so that a test with several operations sees just the
    // calls made since the last look.
    std::vector<std::string> TakeTold() { return std::exchange(_told, {}); }

private:
    std::vector<std::string> _told;
};

// Pins the exact bytes of the envelope. The signature covers them, so a changed field order,
// escape or default shows up here as a different sign.
TEST_F(RequestTest, TheEnvelopeIsSignedAndBothWaysAreLoggedWithoutSecrets) {
    PlatformAPISetting::Channel = ChannelType::Ysdk_QQ;
    PlatformAPISetting::Salt = "pepper";
    Answer({{"/account/login", {R"({"retCode":0,"USERID":"u1","token":"t0ken","unknown":[1],"certification":true})"}}});

    const Login::Output output = Finish(LogIn());

    EXPECT_TRUE(PlatformInterface::IsSuccess(output));
    // The answer spells its key USERID and still fills userId, so keys match without regard to
    // case. The key "unknown" is skipped, and phone, which the answer lacks, stays null instead of
    // becoming an empty text.
    EXPECT_EQ(std::tie(output.userId, output.token, output.phone, output.certification),
              std::tuple(Text("u1"), Text("t0ken"), Text(), true));
    // Builds the envelope's tail, which is the same in the body and in the log except for the
    // sign. The caller passes the sign with its quotes, because the log replaces the quotes as
    // well: "sign":***.
    const auto rest = [](const std::string& sign) {
        return R"("version":"2.0.2","channel":"Ysdk_QQ","platform":"Android","sign":)" + sign +
               R"(,"clientId":"client-1","salt":"pepper"})";
    };
    const auto request = server.TakeRequests().at(0);
    EXPECT_EQ(request.Method + ' ' + request.ContentType, "POST application/json;charset=utf-8");
    // The operation's own arguments travel as a JSON text inside the envelope's "data" field,
    // hence the escaped quotes. The absent arguments of LogIn arrive there as empty texts.
    EXPECT_EQ(request.Body, R"({"data":"{\"passportId\":\"安\",\"password\":\"hunter2\",\"channelID\":\"\",)"
                            R"(\"thirdUserId\":\"\",\"thirdToken\":\"\"}",)" +
                                rest(R"("4e27a9f2b2f8be27a0130771ad50c161")"));
    const std::string end = server.Url() + "/account/login</color>";
    // Masking has to work at both levels: on password and thirdToken inside the escaped data text,
    // and on sign and token in plain JSON. An empty secret is masked like a filled one, so
    // thirdToken shows *** too.
    EXPECT_THAT(log.Infos(),
                ElementsAre(R"(<color=#AD4B61>[login] Post:{"data":"{\"passportId\":\"安\",\"password\":***,)"
                            R"(\"channelID\":\"\",\"thirdUserId\":\"\",\"thirdToken\":***}",)" +
                                rest("***") + " to " + end,
                            R"(<color=#AD4B61>[login] Received:{"retCode":0,"USERID":"u1","token":***,)"
                            R"("unknown":[1],"certification":true} from )" +
                                end));
}

TEST_F(RequestTest, AbsentSettingsGoAsNullAndAreSignedAsEmptyTexts) {
    // No name belongs to this value, so the envelope carries the number itself as a text, "77".
    PlatformAPISetting::Channel = static_cast<ChannelType>(77);
    PlatformAPISetting::Salt.reset();
    // The second argument is the version, sent as null when absent. The address is joined to the
    // path as it stands: the added slash meets the path's own and gives
    // "//preauth/getAlipayAuthInfo".
    PlatformAPISetting::AccountServerInfo.emplace(server.Url() + '/', std::nullopt);

    Finish(PlatformInterface::GetAlipayAuthInfo());

    const auto request = server.TakeRequests().at(0);
    EXPECT_EQ(request.Target, "//preauth/getAlipayAuthInfo");
    EXPECT_EQ(request.Body, R"({"data":"{}","version":null,"channel":"77","platform":"Android",)"
                            R"("sign":"ca890d23714ebb6bcc58c8137f161179","clientId":"client-1","salt":null})");

    // The version belongs to the server addressed. The account server's was just cleared, yet this
    // request carries the payment server's 1.0.0.
    Finish(PlatformInterface::OppoSignOrderI({}));
    EXPECT_THAT(server.TakeRequests().at(0).Body, HasSubstr(R"("version":"1.0.0")")) << "its own server's";
}

TEST_F(RequestTest, AMissingSettingIsNamedBeforeTheHookIsTold) {
    // Reads the task's result without running a frame, so the exception must already be there when
    // the operation returns. The message names the setting twice, once as the cause and once as
    // the thing to set.
    const auto expectMissing = [&](const std::string& name, const auto& task) {
        EXPECT_THAT([&] { task.Result(); }, ThrowsMessage<Host::InvalidOperationError>(
                                                StrEq(name + " is null, set 'PlatformAPISetting." + name + "' first")));
    };
    // Each setting that goes is checked before those that have gone already.
    PlatformAPISetting::ServiceCenterServerIp.reset();
    expectMissing("ServiceCenterServerIp", PlatformInterface::CustomServiceRedPoint({}, {}, {}));
    PlatformAPISetting::AppsFlyerReportServerIp.reset();
    expectMissing("AppsFlyerReportServerIp", PlatformInterface::AppsflyerinfoAddOrUpdate({}));
    // From here the same operation is used throughout and the settings stay cleared, so each newly
    // named setting proves its place in the order. With PayServerInfo and ClientSecret both gone,
    // for example, ClientSecret is the one reported.
    PlatformAPISetting::PayServerInfo.reset();
    expectMissing("PayServerInfo", PlatformInterface::OppoSignOrderI({}));
    PlatformAPISetting::ClientSecret.reset();
    expectMissing("ClientSecret", PlatformInterface::OppoSignOrderI({}));
    // An empty text counts as missing, just like null, and the message still says "is null".
    PlatformAPISetting::ClientId = "";
    expectMissing("ClientId", PlatformInterface::OppoSignOrderI({}));
    // The login and account servers are required even though this operation posts to the payment
    // server.
    PlatformAPISetting::LoginServerInfo.reset();
    expectMissing("LoginServerInfo", PlatformInterface::OppoSignOrderI({}));
    PlatformAPISetting::AccountServerInfo.reset();
    expectMissing("AccountServerInfo", PlatformInterface::OppoSignOrderI({}));

    EXPECT_THAT(TakeTold(), IsEmpty());
}

TEST_F(RequestTest, EveryFailedExchangeEndsOnceWithItsFailureText) {
    const std::string from = " from " + server.Url() + "/account/login";
    // Fixes the start and the end of the message and leaves the JSON reader's own wording in
    // between free. The end must repeat the body as received, apart from masked secrets.
    const auto unreadable = [](const std::string& data) -> testing::Matcher<std::string> {
        return AllOf(StartsWith("Json Parse Exception: "), EndsWith(" \n data:" + data));
    };
    // Runs one login through to its failure. The three extra frames give a second ending the
    // chance to show itself, and the hook's record must still hold one start and one end. The
    // failure text is found both in the output's description and in the last logged line, while
    // the answer's own fields stay null.
    const auto expectFailure = [&](const testing::Matcher<std::string>& text) {
        const Login::Output output = Finish(LogIn());
        RunFrames(3);
        EXPECT_TRUE(PlatformInterface::HasNetworkIssue(output));
        EXPECT_THAT(output.RetDesc(), testing::Optional(text));
        EXPECT_EQ(std::tie(output.error, output.userId), std::tuple(Text(), Text()));
        EXPECT_THAT(log.Infos().back(), HasSubstr(output.retDes.value_or("")));
        EXPECT_THAT(TakeTold(), ElementsAre("login True", "login False"));
    };
    // A 201 fails despite its readable body. In the cut answer the first 13 characters are the
    // complete object {"retCode":0} and the two spaces after it are lost, so the broken transfer
    // alone can cause the failure, not the parsing. The last two bodies put a token where the JSON
    // is cut off or has the wrong type; its value must be masked although the body cannot be read
    // as the output.
    const std::pair<LoopbackServer::Response, testing::Matcher<std::string>> cases[] = {
        {{.Status = 404}, "WebAPI Request Failed[Finished] status: 404" + from},
        {{.Status = 500, .Body = R"({"retCode":0})"}, "WebAPI Request Failed[Finished] status: 500" + from},
        {{.Status = 201, .Body = R"({"retCode":0})"}, "WebAPI Request Failed[Finished] status: 201" + from},
        {{.Body = R"({"retCode":0}  )", .CutAfter = 13}, StartsWith("WebAPI Request Failed[Error] Exception: ")},
        {{.Body = ""}, unreadable("")},
        {{.Body = "null"}, unreadable("null")},
        {{.Body = "[]"}, unreadable("[]")},
        {{.Body = "<html>"}, unreadable("<html>")},
        {{.Body = R"({"retDes":["a"]})"}, unreadable(R"({"retDes":["a"]})")},
        {{.Body = R"({"userId":"u1","token":"t0k)"}, unreadable(R"({"userId":"u1","token***)")},
        {{.Body = R"({"userId":"u1","token":["t0k"]})"}, unreadable(R"({"userId":"u1","token":***})")},
    };
    for (const auto& [response, text] : cases) {
        SCOPED_TRACE(response.Body);
        server.Answer(response);
        expectFailure(text);
    }
    // Looks through all the logged text, since the parse failures above quote the body they could
    // not read.
    EXPECT_THAT(log.All(), Not(HasSubstr("t0k")));

    PlatformAPISetting::RequestTimeOutInSec = 0.2f;
    server.Answer({.Body = "{}", .Delay = 5s});  // In time for every default.
    // Either name is accepted, because 0.2 seconds may run out while connecting or while waiting
    // for the answer. The time-out stays this short for the silent port below.
    expectFailure(
        testing::AnyOf("WebAPI Request Failed[TimedOut] " + from, "WebAPI Request Failed[ConnectionTimedOut] " + from));

    // This port takes a connection and never answers its handshake.
    const int silent = socket(AF_INET, SOCK_STREAM, 0);
    const Host::ScopeExit closeSilent([&] { close(silent); });
    sockaddr_in address{.sin_family = AF_INET, .sin_addr = {htonl(INADDR_LOOPBACK)}};
    socklen_t size = sizeof address;
    // The address leaves sin_port at zero, so the system picks a free port; getsockname below
    // reads back which one. Both must come before the address is built.
    ASSERT_EQ(bind(silent, reinterpret_cast<sockaddr*>(&address), size), 0);
    // There is no accept call. The system completes the TCP connection from the queue by itself,
    // and the https client then waits for a TLS answer that does not come.
    ASSERT_EQ(listen(silent, 1), 0);
    ASSERT_EQ(getsockname(silent, reinterpret_cast<sockaddr*>(&address), &size), 0);
    PlatformAPISetting::AccountServerInfo->Url = Host::Format("https://127.0.0.1:{0}", ntohs(address.sin_port));
    // The two spaces are an empty detail between the outcome and "from".
    expectFailure(StartsWith("WebAPI Request Failed[ConnectionTimedOut]  from https://"));

    // With the 0.2 seconds still in force, a slow refusal could be reported as a time-out instead
    // of the connection error expected here.
    PlatformAPISetting::RequestTimeOutInSec = 10;
    PlatformAPISetting::AccountServerInfo->Url = LoopbackServer::DeadUrl();
    expectFailure(AllOf(StartsWith("WebAPI Request Failed[Error] Exception: "), EndsWith(":1/login")));
}

TEST_F(RequestTest, ASlowRequestHoldsUpNeitherTheFramesNorAnotherRequest) {
    // Must be long enough that the login cannot time out while the notice request runs, or a
    // "login False" would enter the record.
    PlatformAPISetting::RequestTimeOutInSec = 60;
    server.SetHandler([](const LoopbackServer::Request& request) {
        return LoopbackServer::Response{.Body = "{}", .Delay = request.Path == "/account/login" ? 60s : 0s};
    });
    const auto slow = LogIn();
    Finish(PlatformInterface::GetNotice("1"));

    EXPECT_FALSE(slow.IsDone());
    // The second request starts and ends between the login's start and its end, which is still to
    // come.
    EXPECT_THAT(TakeTold(), ElementsAre("login True", "get_notice True", "get_notice False"));
    Restart();  // Ending the engine frees the request that is still under way.
}

TEST_F(RequestTest, SpinModeSendsAgainInScaledTimeUntilAnyReadableAnswerComes) {
    PlatformAPISetting::SpinRequestMode = true;
    PlatformAPISetting::SpinRetryInterval = 2;
    // The first two answers cannot be read as an output and lead to another sending. The third
    // can, and it ends the loop although its code 1 is no success.
    Answer({{"/account/login", {"", "null", R"({"retCode":1})"}}});
    const auto count = [&](const std::string& text) {
        return std::ranges::count_if(log.Infos(), [&](const auto& line) { return line.find(text) != line.npos; });
    };
    // Scaled time stands still from here, so the first answer can arrive without the retry
    // interval beginning to run.
    Host::Time::SetTimeScale(0);
    const auto login = LogIn();
    PlatformAPISetting::SpinRequestMode = false;  // The mode was read at the start.
    RunUntil([&] { return count("Received:") == 1; });

    // Thirty seconds of frames at time scale 0 add nothing to the wait. After the scale returns to
    // 1, a frame of 1.5 seconds is still short of the 2-second interval, so one posting is
    // counted; 0.75 more makes 2.25 and the second goes out.
    RunFrames(3, 10);
    Host::Time::SetTimeScale(1);
    RunFrames(1, 1.5f);
    EXPECT_EQ(count("Post:"), 1);
    // Changed between two sendings to show that the envelope is built anew for each one. The third
    // request must carry the new salt along with the original arguments.
    PlatformAPISetting::Salt = "new";
    RunFrames(1, 0.75f);
    EXPECT_EQ(count("Post:"), 2);

    const Login::Output output = Finish(login);
    EXPECT_EQ(output.retCode, 1);
    EXPECT_FALSE(PlatformInterface::IsSuccess(output));
    // Three sendings still tell the hook one start and one end, so a game that shows a waiting
    // mask on this hook does not flicker between retries.
    EXPECT_THAT(TakeTold(), ElementsAre("login True", "login False"));
    const auto requests = server.TakeRequests();
    ASSERT_EQ(requests.size(), 3);
    EXPECT_THAT(requests[2].Body, AllOf(HasSubstr("hunter2"), HasSubstr(R"("salt":"new")")));
}

TEST_F(RequestTest, TheHookSeesTheRequestWithItsOutcomeAndItsMarker) {
    std::vector<std::string> seen;
    // Has no output to read when a request starts, so -99 stands for "none yet". At the end the
    // output is set and its code is readable: 105 for the server list, 0 for the notice.
    PlatformInterface::OnApiRequesting = [&](IPlatformAPI& api, bool) {
        const IPlatformOutput* output = api.PlatformOutput();
        // The server is formatted as its address and version. The cast tells whether the operation
        // carries the IShowMask marker, which is true of Serverlist and false of GetNotice.
        seen.push_back(Host::Format("{0} mask:{1} code:{2}", api.PlatformServer(),
                                    dynamic_cast<IShowMask*>(&api) != nullptr,
                                    output != nullptr ? output->RetCode() : -99));
    };
    Answer({{"/login/serverlist", {R"({"retCode":105})"}}});
    Finish(PlatformInterface::Serverlist({}, {}, {}, {}, {}, {}, 0, {}, {}, {}));
    Finish(PlatformInterface::GetNotice({}));

    const std::string at = server.Url() + "/login 2.0.2";
    EXPECT_THAT(seen, ElementsAre(at + " mask:True code:-99", at + " mask:True code:105", at + " mask:False code:-99",
                                  at + " mask:False code:0"));
}

TEST_F(RequestTest, AnExceptionFromTheSendOrTheHookFailsTheOperation) {
    // Not an address that can be sent to, so the sending throws after the hook has heard of the
    // start. The exception goes to the caller and no end is told.
    PlatformAPISetting::LoginServerInfo->Url = "nowhere";
    EXPECT_THROW(Finish(PlatformInterface::GetNotice({})), Host::ArgumentError);
    EXPECT_THAT(TakeTold(), ElementsAre("get_notice True"));

    // This hook leaves an exchange under way, which then outlives its request.
    PlatformInterface::OnApiRequesting = [](IPlatformAPI& api, bool) {
        api.Send();
        throw Host::NotSupportedError("from the game");
    };
    EXPECT_THROW(Finish(LogIn()), Host::NotSupportedError);
    // Waits for the exchange the hook started to reach the server. By then the operation has
    // failed, so the answer arrives for a request no one waits for.
    RunUntil([&] { return !server.TakeRequests().empty(); });
    // Without a hook, requests must work as before, and the next login must not be disturbed by
    // the abandoned exchange.
    PlatformInterface::OnApiRequesting = nullptr;
    EXPECT_TRUE(PlatformInterface::IsSuccess(Finish(LogIn())));
}

TEST_F(RequestTest, ABareWebAPILogsNothingAndReportsAFailureOfItsResponder) {
    // A request without an envelope or a logger. Its responder throws, and the base class must
    // turn that into a call of OnWebAPIFailed instead of letting the exception out into the frame
    // loop.
    struct Picky : WebAPI<std::vector<int>, BasePlatformOutput> {
        void OnWebAPIRespond(BasePlatformOutput) override { throw Host::Error("not this one"); }
        void OnWebAPIFailed(const std::string& info) override { Failure = info; }
        Text Failure;
    } api;
    api.Send({1, 2}, server.Url());
    RunUntil([&] { return api.Failure.has_value(); });

    // An exception from the responder is reported in the same form as unreadable JSON, with the
    // exception's message in the middle and the body at the end.
    EXPECT_EQ(api.Failure, "Json Parse Exception: not this one \n data:{\"retCode\":0}");
    EXPECT_EQ(server.TakeRequests().at(0).Body, "[1,2]");
    EXPECT_EQ(log.All(), "");
}

TEST_F(RequestTest, TheAddressesInTheLinesAreTheLastOnesWithoutTheirPasswordsOrTheSecretsInTheirQueries) {
    struct Lines : IWebAPILogger {
        void Log(const std::string& info, const std::string&) override { All.push_back(info); }
        std::vector<std::string> All;
    };
    struct Bare : WebAPI<std::vector<int>, BasePlatformOutput> {
        void OnWebAPIRespond(BasePlatformOutput) override { Ended = true; }
        void OnWebAPIFailed(const std::string&) override { Ended = true; }
        bool Ended = false;
    };
    // The server's address with a user and the password.
    const auto withUser = [&](const std::string& password) {
        // Puts the user part behind the scheme, so "://host" becomes "://u:S4@host" for the
        // password S4.
        return Host::ReplaceAll(server.Url(), "://", "://u:" + password + "@");
    };
    // The first address is redirected to a query with a secret, the second to a fragment with one
    // and on to a 404, the third to an address with its own user and password. Paths are compared
    // without their queries, so the redirected "done?token=S1" still gets its 200.
    server.SetHandler([&](const LoopbackServer::Request& request) {
        if (request.Path == "/account/login") {
            return LoopbackServer::Response{.Status = 302, .Location = server.Url() + "/account/done?token=S1"};
        }
        if (request.Path == "/account/lost") {
            return LoopbackServer::Response{.Status = 302, .Location = server.Url() + "/account/gone#password=S2"};
        }
        if (request.Path == "/account/visit") {
            return LoopbackServer::Response{.Status = 302, .Location = withUser("S3") + "/account/done"};
        }
        return LoopbackServer::Response{.Status = request.Path == "/account/done" ? 200 : 404, .Body = "{}"};
    });
    const auto lines = std::make_shared<Lines>();
    for (const std::string& address : {server.Url() + "/account/login?verCode=S0", server.Url() + "/account/lost",
                                       withUser("S4") + "/account/visit"}) {
        Bare api;
        api.SetLogger(lines);
        api.Send({1}, address);
        RunUntil([&] { return api.Ended; });
    }

    const std::string at = server.Url() + "/account/";
    const std::string withHiddenPassword = withUser("***") + "/account/";
    // The "Post" lines show the address asked for, the closing lines the one reached after the
    // redirect. A hidden query or fragment value loses its equals sign too, as in "verCode***",
    // while a hidden password keeps the user and the colon.
    EXPECT_THAT(lines->All, ElementsAre("Post:[1] to " + at + "login?verCode***",
                                        "Received:{} from " + at + "done?token***", "Post:[1] to " + at + "lost",
                                        "WebAPI Request Failed[Finished] status: 404 from " + at + "gone#password***",
                                        "Post:[1] to " + withHiddenPassword + "visit",
                                        "Received:{} from " + withHiddenPassword + "done"));
}

// The sanitizers are the judges here.
TEST_F(RequestTest, ALoggerMayDestroyItsRequestAtAnyLine) {
    // The logger owns the request that calls it. Resetting it inside Log destroys the object while
    // its own code is still on the stack, so the request must not touch its members after the
    // call.
    struct Destroyer : IWebAPILogger {
        std::unique_ptr<GetAlipayAuthInfo> Request = std::make_unique<GetAlipayAuthInfo>(GetAlipayAuthInfo::Input());
        std::string LastLine;
        void Log(const std::string& info, const std::string&) override {
            if (info.starts_with(LastLine)) {
                Request.reset();
            }
        }
    };
    // An unreadable body makes one exchange produce all three kinds of line tried below, the parse
    // failure being the last.
    server.Answer({.Body = "no JSON"});
    for (const char* line : {"Post:", "Received:", "Json Parse Exception"}) {
        const auto logger = std::make_shared<Destroyer>();
        // Must be set before the sending, since an empty LastLine is a prefix of any line and
        // would end the request at the first one.
        logger->LastLine = line;
        logger->Request->SetLogger(logger);
        logger->Request->Send();
        RunUntil([&] { return !logger->Request; });
    }
}

TEST_F(RequestTest, TheSamplesServerSellsOnlyToItsOwnClientAndAccount) {
    const StandIns::PlatformServer platform(
        {.ClientId = "client-1", .ClientSecret = "s", .Account = "安", .Password = "hunter2"});
    PlatformAPISetting::AccountServerInfo->Url = PlatformAPISetting::PayServerInfo->Url = platform.Url();
    // The settings still hold another secret than the server's "s", and the signature is refused
    // before the right account and password can help.
    EXPECT_EQ(Finish(LogIn()).RetDesc(), "The signature is wrong");

    PlatformAPISetting::ClientSecret = "s";
    EXPECT_EQ(Finish(PlatformInterface::Login("安", "wrong", {}, {}, {})).retCode, 202);
    EXPECT_EQ(Finish(PlatformInterface::CreatePayOrder("other", "gems", "ali", 1, 0, "")).retCode, 300);
    // The steps depend on each other: the login gives the user id, the order is created for that
    // id, and the payment is asked for with the order's id. An unknown user gets 300 and an
    // unknown order 103.
    const auto order = Finish(PlatformInterface::CreatePayOrder(Finish(LogIn()).userId, "gems", "ali", 1, 0, ""));
    EXPECT_EQ(Finish(PlatformInterface::AliPayUnifiedorder(order.order_uid)).retCode, 0);
    EXPECT_EQ(Finish(PlatformInterface::AliPayUnifiedorder("other")).retCode, 103);
}

TEST_F(RequestTest, TheSamplesServerGivesTheUsersDataAndAsManyNoticesAsAsked) {
    // Takes the client secret from the settings so that signatures match from the start. Account
    // and password can be empty because this test does not log in.
    const StandIns::PlatformServer platform(
        {.ClientId = "client-1", .ClientSecret = *PlatformAPISetting::ClientSecret, .Account = "", .Password = ""});
    PlatformAPISetting::LoginServerInfo->Url = platform.Url();
    const std::string user(StandIns::PlatformServer::UserId);

    // The sample server's token is "token-of-" followed by the user id. A user it does not know is
    // answered with 300.
    const auto data = Finish(PlatformInterface::GetUserInfo(user, "token-of-" + user, 1));
    EXPECT_TRUE(PlatformInterface::IsSuccess(data));
    EXPECT_EQ(data.userId, user);
    EXPECT_EQ(data.dataContent, "");
    EXPECT_EQ(Finish(PlatformInterface::GetUserInfo("100002", "token", 1)).retCode, 300);

    // An empty count selects the overload that asks for the default number. The server has two
    // notices and gives the higher id first, so a count of 1 leaves "2 Gold week". Zero is a
    // success without notices, whereas -1 is refused with 103.
    const auto titles = [&](std::optional<std::int32_t> count) {
        const auto notices =
            Finish(count ? PlatformInterface::GetNotice("1", *count) : PlatformInterface::GetNotice("1"));
        EXPECT_TRUE(PlatformInterface::IsSuccess(notices)) << notices.retCode;
        std::vector<std::string> shown;
        for (const auto& notice : notices.noticeDetail.value_or(std::vector<GetNoticeWire::NoticeInfo>())) {
            shown.push_back(Host::Format("{0} {1}", notice.noticeId, notice.noticeTitle));
        }
        return shown;
    };
    EXPECT_THAT(titles({}), ElementsAre("2 Gold week", "1 Maintenance"));
    EXPECT_THAT(titles(1), ElementsAre("2 Gold week"));
    EXPECT_THAT(titles(0), IsEmpty());
    EXPECT_EQ(Finish(PlatformInterface::GetNotice("1", -1)).retCode, 103);
}

TEST_F(RequestTest, ADescriptionIsReadInTheGamesLanguage) {
    // A description is a JSON array of five texts, one per language, and the language type is the
    // index into it. An entry may be null as long as another one is asked for.
    const std::string five = R"(["一","b","c",null,"e"])";
    BasePlatformOutput output;
    output.SetRetDesc(five);
    EXPECT_EQ(output.RetDesc(), "一");
    int language = 4;
    // The hook reads the variable by reference, so later changes of language take effect without
    // setting the hook again.
    PlatformInterface::GetLanguageType = [&] { return language; };
    EXPECT_EQ(output.RetDesc(), "e");
    EXPECT_EQ(log.All(), "");

    // An array of the wrong length gives an empty text and an error line, unlike the contents
    // below, which come back unchanged.
    EXPECT_EQ(PlatformInterface::ParsePlatformText(R"(["a","b"])"), "");
    EXPECT_THAT(log.Errors(), ElementsAre(R"(QuorPlatform::返回多语言字符串数组长度不为5, ["a","b"])"));

    // Indexes just past either end, plain text, a JSON null, a nested array and an absent text.
    // Each is returned as it came, null included, with the same one line in the log.
    const std::pair<Text, int> unreadable[] = {{five, 5}, {five, -1}, {"plain", 0}, {"null", 0}, {"[[]]", 0}, {{}, 0}};
    for (const auto& [content, index] : unreadable) {
        log.Clear();
        language = index;
        EXPECT_EQ(PlatformInterface::ParsePlatformText(content), content);
        EXPECT_EQ(log.All(), "解析平台服务器返回的json文本出错，需要开启平台服务器的多语言支持\n");
    }
}

TEST_F(RequestTest, OnlyASuccessfulServerListRefreshesTheAccount) {
    AccountInfo account{.Token = "old", .UserId = "u1"};
    const auto refresh = [&](std::string_view answer) {
        account.RefreshByAPIOutput(Host::Json::Read<ServerList::Output>(answer));
        return account.UserId + ' ' + account.Token;
    };
    // The code 1 keeps both old values. Where the code is absent it counts as success; then an
    // empty or absent field leaves the old value in place, so the id stays u1 in the second step
    // and the token stays t0ken in the third.
    EXPECT_EQ(refresh(R"({"retCode":1,"userId":"u2","userToken":"t0ken"})"), "u1 old");
    EXPECT_EQ(refresh(R"({"userId":"","userToken":"t0ken"})"), "u1 t0ken");
    EXPECT_EQ(refresh(R"({"userId":"u2"})"), "u2 t0ken");
    // The refused answer logs nothing. The line about the token must not contain its value, while
    // the user id is written out.
    EXPECT_THAT(log.Infos(), ElementsAre(Not(HasSubstr("t0ken")), "User id change to u2"));
}

TEST_F(RequestTest, TheHelpersForTheGameGiveTheirExactTexts) {
    using enum Host::NetworkReachability;
    for (const auto& [reachability, type] : {std::pair{NotReachable, "?"},
                                             {ReachableViaCarrierDataNetwork, "3G/4G"},
                                             {ReachableViaLocalAreaNetwork, "wifi"}}) {
        Host::Device::Current().Reachability = reachability;
        EXPECT_EQ(PlatformAPISetting::NetworkType(), type);
    }
    // The well-known test vector for SHA-256, which also fixes the output as lowercase
    // hexadecimal.
    EXPECT_EQ(Sign::CreateSing_SHA256("abc"), "ba7816bf8f01cfea414140de5dae2223b00361a396177a9cb410ff61f20015ad");
    // A guest name starts with "GUEST_" in exactly this case. The bare prefix is enough, but
    // without the underscore, or further along in the name, it does not count.
    for (const auto& [name, isGuest] : {std::pair{"GUEST_", true},
                                        {"GUEST_1", true},
                                        {"guest_1", false},
                                        {"GUESTHOUSE", false},
                                        {"GUEST", false},
                                        {"A_GUEST_1", false}}) {
        EXPECT_EQ(TouristsRegisterExtension::IsTouristRegisterAccount(name), isGuest) << name;
    }

    // Joins the account server's text and the login server's with a bar, so one comparison shows
    // both tables. A code missing from a table leaves its side empty: 204 is in the login table
    // alone and -1 is in neither.
    const auto translate = [](int code) {
        return DefaultAccountServerTranslator().Translate(code) + '|' + DefaultLoginServerTranslator().Translate(code);
    };
    EXPECT_EQ(translate(-1), "|");
    EXPECT_EQ(translate(100), "服务器异常|服务器维护");
    EXPECT_EQ(translate(202), "密码错误|对不起，密码错误,您还有{0}次机会");
    EXPECT_EQ(translate(204), "|账号锁定5五分钟");
    EXPECT_EQ(translate(809), "帐号重复|账号重复");
}

}  // namespace
}  // namespace QuorPlatform
