#include "Host/System/Http.h"

#include <thread>

#include "Host/System/Errors.h"
#include "Host/System/Format.h"
#include "Host/System/ScopeExit.h"
#include "StandIns/LoopbackServer.h"
#include "Support/EngineTest.h"

namespace Host {
namespace {

using namespace std::chrono_literals;
using StandIns::LoopbackServer;

class HttpTest : public Support::EngineTest {
protected:
    HttpResponse Send(HttpRequest request) {
        const TaskSource<HttpResponse> source;
        engine->Http().Send(std::move(request), [source, main = std::this_thread::get_id()](HttpResponse response) {
            EXPECT_EQ(std::this_thread::get_id(), main);
            source.SetResult(std::move(response));
        });
        return Finish(source.GetTask());
    }

    LoopbackServer::Certificate MakeCertificate(const std::string& name, const std::string& subject) {
        const LoopbackServer::Certificate files{folder / (name + ".pem"), folder / (name + ".key")};
        const std::string command = Format(
            "openssl req -x509 -newkey ec -pkeyopt ec_paramgen_curve:P-256 -nodes -subj /CN={0} "
            "-addext subjectAltName={1} -out {2} -keyout {3} 2>/dev/null",
            name, subject, files.CertificateFile, files.KeyFile);
        EXPECT_EQ(std::system(command.c_str()), 0);
        return files;
    }

    LoopbackServer server;
};

TEST_F(HttpTest, GetsAndPostsOverOneKeptConnection) {
    server.Answer({.Status = 404, .Body = "answer"});
    const HttpResponse response = Send({.Url = server.Url() + "/a b/中?q=1 2"});
    Send({.Url = server.Url(), .Content = {{"application/json", std::string("a\0b", 3)}}});

    EXPECT_EQ(response.State, HttpState::Finished);
    EXPECT_EQ(response.Status, 404);
    EXPECT_EQ(AsChars(response.Body), "answer");
    const auto requests = server.TakeRequests();
    ASSERT_EQ(requests.size(), 2);
    EXPECT_EQ(requests[0].Method + requests[0].Target, "GET/a%20b/%E4%B8%AD?q=1%202");
    EXPECT_EQ(requests[1].Method + requests[1].ContentType, "POSTapplication/json");
    EXPECT_EQ(requests[1].Body, std::string("a\0b", 3));
    EXPECT_EQ(requests[0].ClientPort, requests[1].ClientPort);
}

TEST_F(HttpTest, AnAddressThatIsNotValidRaisesAtOnce) {
    for (const char* url : {"", "device/user/add", "127.0.0.1/x", "file:///etc/passwd", "ftp://127.0.0.1/", "http://",
                            "http:///x", "http://127.0.0.1/1.0\n/x", "http://a b/"}) {
        EXPECT_THROW(engine->Http().Send({.Url = url}, {}), ArgumentError) << url;
    }
}

TEST_F(HttpTest, RedirectsAreFollowedOnlyToHttp) {
    LoopbackServer other;
    other.Answer({.Body = "moved"});
    server.Answer({.Status = 302, .Location = other.Url() + "/new"});
    const HttpResponse moved = HttpClient::SendBlocking({.Url = server.Url()});
    EXPECT_EQ(AsChars(moved.Body), "moved");
    EXPECT_EQ(moved.Url, other.Url() + "/new");

    server.Answer({.Status = 302, .Location = "ftp://127.0.0.1:1/x"});
    EXPECT_THAT(Send({.Url = server.Url()}).Failure, testing::HasSubstr("ftp"));
}

TEST_F(HttpTest, ABrokenExchangeHasAStateAReasonAndNoAnswer) {
    const auto expectFailure = [&](HttpRequest request, HttpState state) {
        const HttpResponse response = Send(std::move(request));
        EXPECT_EQ(response.State, state);
        EXPECT_NE(response.Failure, "");
        EXPECT_EQ(response.Status, 0);
        EXPECT_THAT(response.Body, testing::IsEmpty());
    };
    expectFailure({.Url = LoopbackServer::DeadUrl()}, HttpState::Error);
    server.Answer({.Body = "whole body", .CutAfter = 5});
    expectFailure({.Url = server.Url()}, HttpState::Error);
    server.Answer({.Delay = 60s});
    expectFailure({.Url = server.Url(), .Timeout = 500ms}, HttpState::TimedOut);
    expectFailure({.Url = server.Url(), .StallTimeout = 1s}, HttpState::TimedOut);
}

TEST_F(HttpTest, ProgressShowsAndAnEndingEngineDropsTheRequest) {
    server.Answer({.Body = "whole body", .CutAfter = 5, .Stall = 60s});
    const auto transfer = engine->Http().Send({.Url = server.Url()}, [](const HttpResponse&) { FAIL(); });
    RunUntil([&] { return transfer->DownloadedBytes() == 5; });
    Restart();
    RunFrames();
}

TEST_F(HttpTest, OnlyATrustedCertificateForTheRightNameIsAccepted) {
    const ScopeExit restore([] { HttpClient::SetTrustStore({}); });
    const auto right = MakeCertificate("right", "IP:127.0.0.1");
    const auto wrong = MakeCertificate("wrong", "DNS:other.example");
    const LoopbackServer rightServer({}, right);
    const LoopbackServer wrongServer({}, wrong);

    EXPECT_THAT(Send({.Url = rightServer.Url()}).Failure, testing::HasSubstr("certificate"));
    HttpClient::SetTrustStore(wrong.CertificateFile);
    EXPECT_THAT(Send({.Url = wrongServer.Url()}).Failure, testing::HasSubstr("host name"));
    HttpClient::SetTrustStore(right.CertificateFile);
    EXPECT_EQ(Send({.Url = rightServer.Url()}).Status, 404);
}

}  // namespace
}  // namespace Host
