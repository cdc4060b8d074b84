/*
 * Checks the HTTP client against loopback servers, covering addresses, redirects, bodies,
 * failures, timeouts, name lookups and certificates. Send in the fixture hands a request to the
 * engine's client and runs the engine until the callback has answered, so a test reads like a
 * blocking call. The servers record what arrives, and TakeRequests hands it over for checking.
 * Lookups of one name are held up by a replaced getaddrinfo, which the two atomics at the top
 * control and count. The trust store is shared by the whole program, so tests that change it put
 * it back.
 */
#include "Host/System/Http.h"

#include <dlfcn.h>
#include <netdb.h>

#include <thread>

#include "Host/System/Errors.h"
#include "Host/System/Files.h"
#include "Host/System/Format.h"
#include "Host/System/Ftp.h"
#include "Host/System/ScopeExit.h"
#include "Host/System/Text.h"
#include "StandIns/LoopbackServer.h"
#include "Support/EngineTest.h"

namespace {

// Atomic, as lookups read it on other threads while the test changes it.
std::atomic<bool> isNameServerSilent = false;
// Counts the lookups that are inside the wait below at this moment, including those whose request
// has already been given up.
std::atomic<int> waitingLookups = 0;

}  // namespace

/// Takes the place of the system's in this program, so that "slow.invalid" is a name whose server does not answer.
extern "C" int getaddrinfo(const char* name, const char* service, const addrinfo* hints, addrinfo** found) {
    // getaddrinfo allows a null name, which a string_view must not be made from.
    if (name == nullptr || std::string_view(name) != "slow.invalid") {
        // RTLD_NEXT finds the next definition after this one, which is the system's. A plain call
        // would come back here without end.
        return reinterpret_cast<decltype(&getaddrinfo)>(dlsym(RTLD_NEXT, "getaddrinfo"))(name, service, hints, found);
    }
    ++waitingLookups;
    // Waits for at most 1000 * 10 ms, about ten seconds, so a test that stops early cannot leave a
    // thread hanging for good.
    for (int i = 0; i < 1000 && isNameServerSilent; ++i) {
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
    --waitingLookups;
    return EAI_AGAIN;
}

namespace Host {
namespace {

using namespace std::chrono_literals;
using StandIns::LoopbackServer;

class HttpTest : public Support::EngineTest {
protected:
    HttpResponse Send(HttpRequest request) {
        const TaskSource<HttpResponse> source;
        // The callback keeps its own copy of the source, which leads to the same task, and must be
        // called on the thread that sent the request.
        engine->Http().Send(std::move(request), [source, main = std::this_thread::get_id()](HttpResponse response) {
            EXPECT_EQ(std::this_thread::get_id(), main);
            source.SetResult(std::move(response));
        });
        return Finish(source.GetTask());
    }

    LoopbackServer::Certificate MakeCertificate(const std::string& name, const std::string& subject) {
        // The certificate signs itself, so the same file can also serve as the trust store that
        // accepts it.
        const LoopbackServer::Certificate files{folder / (name + ".pem"), folder / (name + ".key")};
        const std::string command = Format(
            "openssl req -x509 -newkey ec -pkeyopt ec_paramgen_curve:P-256 -nodes -subj /CN={0} "
            "-addext subjectAltName={1} -out {2} -keyout {3} 2>/dev/null",
            name, subject, files.CertificateFile, files.KeyFile);
        EXPECT_EQ(std::system(command.c_str()), 0);
        return files;
    }

    std::string Gzip(const std::string& content) {
        Files::Write(folder / "plain", AsBytes(content));
        // gzip replaces the plain file with plain.gz, and -f lets it overwrite the one from an
        // earlier call.
        EXPECT_EQ(std::system(Format("gzip -f {0}", folder / "plain").c_str()), 0);
        return std::string(AsChars(Files::ReadBytes(folder / "plain.gz")));
    }

    // Answers 404 until a test gives it something else, which is why several tests take 404 as a
    // sign of success.
    LoopbackServer server;
};

TEST_F(HttpTest, GetsAndPostsOverOneKeptConnection) {
    server.Answer({.Status = 404, .Body = "answer"});
    // The space and the Chinese character must arrive percent-encoded, while the slash, the
    // question mark and the equals sign keep their meaning.
    const HttpResponse response = Send({.Url = server.Url() + "/a b/中?q=1 2"});
    // The length is given because the text has a null byte inside, where a plain literal would
    // end.
    Send({.Url = server.Url(), .Content = {{"application/json", std::string("a\0b", 3)}}});

    // A 404 is still a finished exchange, as the state tells only whether an answer came.
    EXPECT_EQ(response.State, HttpState::Finished);
    EXPECT_EQ(response.Status, 404);
    EXPECT_EQ(AsChars(response.Body), "answer");
    const auto requests = server.TakeRequests();
    ASSERT_EQ(requests.size(), 2);
    EXPECT_EQ(requests[0].Method + requests[0].Target, "GET/a%20b/%E4%B8%AD?q=1%202");
    EXPECT_EQ(requests[1].Method + requests[1].ContentType, "POSTapplication/json");
    EXPECT_EQ(requests[1].Body, std::string("a\0b", 3));
    // The same client port means that both requests used one connection.
    EXPECT_EQ(requests[0].ClientPort, requests[1].ClientPort);
}

TEST_F(HttpTest, AnAddressThatIsNotValidRaisesAtOnce) {
    for (const char* url : {"", "device/user/add", "127.0.0.1/x", "file:///etc/passwd", "ftp://127.0.0.1/", "http://",
                            "http:///x", "http://127.0.0.1/1.0\n/x", "http://a b/"}) {
        // Send itself raises here, before there is a request to report on, so an empty callback
        // will do. A line break in the path is refused, whereas a space there is encoded.
        EXPECT_THROW(engine->Http().Send({.Url = url}, {}), ArgumentError) << url;
    }
}

TEST_F(HttpTest, RedirectsAreFollowedOnlyToHttp) {
    LoopbackServer other;
    other.Answer({.Body = "moved"});
    server.Answer({.Status = 302, .Location = other.Url() + "/new"});
    const HttpResponse moved = HttpClient::SendBlocking({.Url = server.Url()});
    EXPECT_EQ(AsChars(moved.Body), "moved");
    // The response names the address that answered in the end, not the one asked for.
    EXPECT_EQ(moved.Url, other.Url() + "/new");

    server.Answer({.Status = 302, .Location = "ftp://127.0.0.1:1/x"});
    EXPECT_THAT(Send({.Url = server.Url()}).Failure, testing::HasSubstr("ftp"));
}

TEST_F(HttpTest, ARedirectedPostStaysAPostUnlessItHasBeenCarriedOut) {
    LoopbackServer other;
    // 303 says that the post has been carried out and its result is elsewhere, so a GET without
    // the body follows. The other four repeat the post as it was, even 301 and 302, which many
    // clients turn into a GET.
    for (const auto& [status, arrives] : {std::pair{301, "POST text/plain order"},
                                          {302, "POST text/plain order"},
                                          {307, "POST text/plain order"},
                                          {308, "POST text/plain order"},
                                          {303, "GET text/plain "}}) {
        server.Answer({.Status = status, .Location = other.Url()});
        Send({.Url = server.Url(), .Content = {{"text/plain", "order"}}});
        const auto request = other.TakeRequests().at(0);
        EXPECT_EQ(Format("{0} {1} {2}", request.Method, request.ContentType, request.Body), arrives) << status;
    }
}

TEST_F(HttpTest, NoRedirectLeadsFromHttpsToHttp) {
    const ScopeExit restore([] { HttpClient::SetTrustStore({}); });
    const auto certificate = MakeCertificate("right", "IP:127.0.0.1");
    HttpClient::SetTrustStore(certificate.CertificateFile);
    LoopbackServer secure({}, certificate);
    const LoopbackServer otherSecure({}, certificate);
    LoopbackServer open;
    Send({.Url = open.Url()});  // A kept connection is no way round it.
    // Forgets the request just made, so that the check for no requests at the end sees only what a
    // redirect brought.
    open.TakeRequests();
    server.Answer({.Status = 307, .Location = secure.Url()});

    for (const int status : {301, 302, 303, 307, 308}) {
        secure.Answer({.Status = status, .Location = open.Url()});
        // The upper-case address shows that the scheme is compared without regard to case. The
        // last one starts at http and is led to https first, so the rule must hold for each hop,
        // not just for the first address.
        for (const std::string& first : {secure.Url(), ToUpper(secure.Url()), server.Url()}) {
            const HttpResponse response = Send({.Url = first, .Content = {{"text/plain", "password"}}});
            EXPECT_EQ(response.State, HttpState::Error) << status << ' ' << first;
            EXPECT_EQ(response.Failure, "A redirect from https to http is not followed");
        }
    }
    EXPECT_THAT(open.TakeRequests(), testing::IsEmpty());

    // Going from http to https, and from there to another https server, stays allowed.
    secure.Answer({.Status = 307, .Location = otherSecure.Url()});
    EXPECT_EQ(Send({.Url = server.Url()}).Status, 404);
}

TEST_F(HttpTest, ABodyComesWholeHoweverItIsSent) {
    std::string text;
    for (int i = 0; text.size() < 1'500'000; ++i) {
        text += std::to_string(i);
    }
    const std::string packed = Gzip(text);
    // Chunks sends the body that many times, so two chunks of packed text make two gzip streams in
    // a row, and both must be unpacked. Without an encoding, packed bytes stay packed, and an
    // encoding the client does not know leaves the body as it came.
    const std::pair<LoopbackServer::Response, std::string> cases[] = {
        {{.Body = text, .Chunks = 3}, text + text + text},
        {{.Body = packed, .ContentEncoding = "gzip"}, text},
        {{.Body = packed, .ContentEncoding = "X-GZIP", .Chunks = 2}, text + text},
        {{.Body = Gzip(std::string(1 << 20, 'a')), .ContentEncoding = "gzip"}, std::string(1 << 20, 'a')},
        {{.Body = Gzip(""), .ContentEncoding = "gzip"}, ""},
        {{.Body = "", .ContentEncoding = "gzip"}, ""},
        {{.Body = packed}, packed},
        {{.Body = "a common slip", .ContentEncoding = "UTF-8"}, "a common slip"},
    };
    LoopbackServer store;
    // The redirect has a packed body of its own, which must not end up in the final one.
    server.Answer({.Status = 302, .Body = Gzip("moved"), .Location = store.Url(), .ContentEncoding = "gzip"});
    for (const auto& [answer, body] : cases) {
        SCOPED_TRACE(Format("{0} bytes as '{1}'", answer.Body.size(), answer.ContentEncoding));
        store.Answer(answer);
        const HttpResponse response = Send({.Url = server.Url()});
        EXPECT_EQ(response.Status, 200) << response.Failure;
        // Compared inside EXPECT_TRUE, so a mismatch does not print megabytes of text.
        EXPECT_TRUE(AsChars(response.Body) == body);
    }
}

TEST_F(HttpTest, ABrokenExchangeHasAStateAReasonAndNoAnswer) {
    const auto expectFailure = [&](HttpRequest request, HttpState state) {
        const HttpResponse response = Send(std::move(request));
        EXPECT_EQ(response.State, state);
        EXPECT_NE(response.Failure, "");
        // Even if a status line had arrived before the break, it must not be passed on as an
        // answer.
        EXPECT_EQ(response.Status, 0);
        EXPECT_THAT(response.Body, testing::IsEmpty());
    };
    expectFailure({.Url = LoopbackServer::DeadUrl()}, HttpState::Error);
    server.Answer({.Body = "whole body", .CutAfter = 5});
    expectFailure({.Url = server.Url()}, HttpState::Error);
    // In each of these the server has sent all that it announced.
    const std::string packed = Gzip("whole body");
    // The bodies are a stream short of its last byte, a whole one followed by the start of
    // another, one whose 8 closing bytes of checksum and length are overwritten, and an empty one.
    // The empty one fails here in chunks, though it passes without them in the test above.
    for (const std::string& body : {packed.substr(0, packed.size() - 1), packed + packed.substr(0, 12),
                                    packed.substr(0, packed.size() - 8) + "checksum", std::string()}) {
        server.Answer({.Body = body, .ContentEncoding = "gzip", .Chunks = 1});
        expectFailure({.Url = server.Url()}, HttpState::Error);
    }
    server.Answer({.Delay = 60s});
    // The first limit covers the whole request, the second only the silence, and the delay of 60
    // seconds outlasts both.
    expectFailure({.Url = server.Url(), .Timeout = 500ms}, HttpState::TimedOut);
    expectFailure({.Url = server.Url(), .StallTimeout = 1s}, HttpState::TimedOut);
}

TEST_F(HttpTest, ASlowNameLookupHoldsUpNothing) {
    isNameServerSilent = true;
    EXPECT_EQ(Send({.Url = "http://slow.invalid", .Timeout = 100ms}).State, HttpState::ConnectionTimedOut);
    EXPECT_EQ(Send({.Url = server.Url()}).Status, 404);
    EXPECT_THROW(Ftp::Retrieve({.Url = "ftp://slow.invalid/a", .BlockSize = 2048, .StallTimeout = 1s}, {}), IoError);
    // Both callers have given up, yet their lookups still hang, as a running getaddrinfo cannot be
    // called off.
    ASSERT_EQ(waitingLookups, 2);

    engine->Http().Send({.Url = "http://slow.invalid"}, [](const HttpResponse&) { FAIL(); });
    RunUntil([] { return waitingLookups == 3; });
    Restart();
    // All three are still waiting, so the restart did not wait for the lookup to end.
    EXPECT_EQ(waitingLookups, 3);
    isNameServerSilent = false;
    // Lets the held threads leave before the test ends, so that none is counted in another test.
    RunUntil([] { return waitingLookups == 0; });
}

TEST_F(HttpTest, ProgressShowsAndAnEndingEngineDropsTheRequest) {
    const std::string packed = Gzip("whole");
    // The second answer stops exactly after its first gzip stream, which unpacks to "whole". Both
    // cases therefore show 5 bytes, since the progress counts unpacked ones.
    for (const auto& answer : std::vector<LoopbackServer::Response>{
             {.Body = "whole body", .CutAfter = 5, .Stall = 60s},
             {.Body = packed + packed, .ContentEncoding = "gzip", .CutAfter = packed.size(), .Stall = 60s}}) {
        server.Answer(answer);
        const auto transfer = engine->Http().Send({.Url = server.Url()}, [](const HttpResponse&) { FAIL(); });
        RunUntil([&] { return transfer->DownloadedBytes() == 5; });
        Restart();
        // Gives a callback that was wrongly left over a frame to run in, where it would fail the
        // test.
        RunFrames();
    }
}

TEST_F(HttpTest, OnlyATrustedCertificateForTheRightNameIsAccepted) {
    const ScopeExit restore([] { HttpClient::SetTrustStore({}); });
    const auto right = MakeCertificate("right", "IP:127.0.0.1");
    const auto wrong = MakeCertificate("wrong", "DNS:other.example");
    const LoopbackServer rightServer({}, right);
    const LoopbackServer wrongServer({}, wrong);

    // Nothing vouches for the self-signed certificate yet, so it fails although its name is right.
    EXPECT_THAT(Send({.Url = rightServer.Url()}).Failure, testing::HasSubstr("certificate"));
    HttpClient::SetTrustStore(wrong.CertificateFile);
    // This certificate is trusted now, but it was made for other.example and not for 127.0.0.1.
    EXPECT_THAT(Send({.Url = wrongServer.Url()}).Failure, testing::HasSubstr("host name"));
    HttpClient::SetTrustStore(right.CertificateFile);
    EXPECT_EQ(Send({.Url = rightServer.Url()}).Status, 404);
}

}  // namespace
}  // namespace Host
