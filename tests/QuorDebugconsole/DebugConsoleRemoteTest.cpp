/*
 * Plays the far end of the remote console over UDP on loopback, and checks login, sending,
 * splitting and shutdown. In a login, Connect sends a message with a loginStr, the receiver
 * answers with a digest of that string and the shared secret, and a callback on the main thread
 * adds the result to outcomes, so a test has to run frames to see it. After a success, SendLog
 * sends its texts to the address that gave the right answer, until Uninstall or a restart.
 */
#include "QuorDebugconsole/DebugConsoleRemote.h"

#include <thread>

#include "Host/Engine/Device.h"
#include "Host/Engine/Gui/Gui.h"
#include "Host/System/Cipher.h"
#include "Host/System/Digest.h"
#include "Host/System/Json.h"
#include "Host/System/UdpSocket.h"
#include "QuorCommon/Utils/StringUtils.h"
#include "QuorDebugconsole/CustomLogHandler.h"
#include "QuorDebugconsole/DebugConsole.h"
#include "QuorDebugconsole/Panels/Indicators.h"
#include "Support/EngineTest.h"
#include "Support/ScopedValue.h"

namespace QuorCommon {
namespace {

using namespace std::chrono_literals;
using Remote = DebugConsoleRemote;
using testing::ElementsAre;
using testing::MatchesRegex;
using testing::StartsWith;

// Set as HandshakeText on the console's side and used by Receiver::Challenge on the other; the
// digests match because both have the same text.
const std::string Secret(64, 's');

/// A receiver on a loopback address of its own, so that tests can run side by side on the one port.
class Receiver {
public:
    // Must stay declared above _socket, which binds to it: members are initialised in the order of
    // their declaration.
    const std::string Ip = RandomAddress();

    /// The next datagram, which must come.
    std::string Next() {
        // With no datagram in 20 seconds value() throws, so the test fails instead of hanging. The
        // datagram is kept because Answer needs its sender.
        _last = _socket.Receive(20s).value();
        return _last->Content;
    }

    std::string NextLog() { return Host::Json::Read<Remote::Message>(Next()).log.value(); }
    // Does not wait, and does not keep what it finds for Last, so it belongs at the end of a
    // check.
    bool HasMore() const { return _socket.Receive(0s).has_value(); }

    /// Waits for a login, and gives the answer that passes it.
    std::string Challenge() {
        return Host::Digest::Md5(Host::AsBytes(Host::Json::Read<Remote::Message>(Next()).loginStr.value() + Secret));
    }

    const Host::UdpSocket::Datagram& Last() const { return _last.value(); }
    void Answer(std::string_view text) const { Send(text, Last().Sender); }
    void Send(std::string_view text, const Host::IpEndPoint& to) const { _socket.Send(text, to); }

private:
    static std::string RandomAddress() {
        const Host::Bytes bytes = Host::Cipher::RandomBytes(3);
        // Keeps the second and the last number within 1 to 254: a byte of 0 gives 1, 253 gives
        // 254, and 254 gives 1 again. The third number may be any byte.
        return Host::Format("127.{0}.{1}.{2}", 1 + bytes[0] % 254, bytes[1], 1 + bytes[2] % 254);
    }

    Host::UdpSocket _socket{{Host::IpAddress::TryParse(Ip).value(), 32979}};
    std::optional<Host::UdpSocket::Datagram> _last;
};

class DebugConsoleRemoteTest : public Support::EngineTest {
protected:
    DebugConsoleRemoteTest() {
        Host::Device::Current().Name = "Phone";
        Host::Device::Current().UniqueIdentifier = "0123abc";
    }

    void Connect(std::string ip) {
        Remote::Connect(std::move(ip), "game", [this](bool isConnected, const std::string& message) {
            EXPECT_EQ(std::this_thread::get_id(), mainThread);
            outcomes.push_back(Host::Format("{0} {1}", isConnected, message));
        });
    }

    /// The next outcome, which must be the only one.
    std::string Outcome() {
        RunUntil([&] { return !outcomes.empty(); });
        // Gives a second callback time to arrive. Its text would be joined on with " and ", and
        // the comparison in the test would fail.
        RunFrames(2);
        return Host::Join(std::exchange(outcomes, {}), " and ");
    }

    void LogIn(Receiver& to) {
        Connect(to.Ip);
        to.Answer(to.Challenge());
        // A failed ASSERT_EQ leaves LogIn but not the test that called it.
        ASSERT_EQ(Outcome(), "True RemoteDebugConsoleSetup success");
    }

    static void SetUpConsole() {
        DebugConsole::Init({});
        DebugConsole::GetInstance()->SetupConsole();
    }

    const Support::ScopedValue<std::string> secret{Remote::HandshakeText, Secret};
    const std::thread::id mainThread = std::this_thread::get_id();
    Receiver receiver;
    std::vector<std::string> outcomes;
};

TEST_F(DebugConsoleRemoteTest, SendsOnlyBetweenTheLoginAndUninstall) {
    Remote::SendLog("too early");
    LogIn(receiver);
    const std::string header = R"(\{"appName":"game","deviceInfo":"Phone_abc","launchTime":"[0-9]{4}(_[0-9]{2}){5}",)";
    EXPECT_THAT(receiver.Last().Content, MatchesRegex(header + R"("loginStr":"[A-Z]{8}","log":null\})"));

    // Connecting again while connected does nothing: the next datagram is the log line, and no
    // outcome or second "start" line appears below.
    Connect(receiver.Ip);
    Remote::SendLog("{0} \xff");
    // The braces travel as they are, while the byte that is not valid UTF-8 becomes U+FFFD, since
    // JSON text has to be Unicode.
    EXPECT_THAT(receiver.Next(), MatchesRegex(header + "\"loginStr\":null,\"log\":\"\\{0\\} \uFFFD\"\\}"));

    Remote::Uninstall();
    Remote::SendLog("too late");
    RunFrames(2);
    EXPECT_FALSE(Remote::Enabled() || receiver.HasMore() || !outcomes.empty());
    EXPECT_THAT(log.Infos(), ElementsAre("RemoteDebugConsoleSetup start"));
}

TEST_F(DebugConsoleRemoteTest, OnlyTheExactDigestPasses) {
    using Spoil = std::string (*)(std::string);
    // Near misses first: one character too many, one too few, and the wrong case. A digest without
    // a lower-case letter would pass through ToUpper unchanged and be right, so the third entry
    // then sends an empty text. The last one, at 60,000 bytes, still fits in a single UDP
    // datagram.
    for (const Spoil spoil : std::initializer_list<Spoil>{
             [](std::string digest) { return digest + '\n'; },
             [](std::string digest) { return digest.substr(1); },
             [](std::string digest) { return digest == Host::ToUpper(digest) ? "" : Host::ToUpper(digest); },
             [](std::string) { return std::string(); },
             [](std::string) { return std::string(60'000, '\xff'); },
         }) {
        Connect(receiver.Ip);
        receiver.Answer(spoil(receiver.Challenge()));
        EXPECT_EQ(Outcome(), "False RemoteDebugConsoleSetup failed");
        EXPECT_FALSE(Remote::Enabled());
    }
}

TEST_F(DebugConsoleRemoteTest, OtherFailuresGiveTheExceptionText) {
    const auto exception = StartsWith("False RemoteDebugConsoleSetup Exception\n");
    // A host name and an empty text are not addresses. The receiver's own address is valid, but
    // nobody answers there, so that attempt ends by running out of time.
    for (const std::string& ip : {std::string("localhost"), std::string(), receiver.Ip}) {
        Connect(ip);
        EXPECT_THAT(Outcome(), exception) << ip;
    }
    // Also takes the login message off the socket, so that HasMore below can show that an attempt
    // without a HandshakeText sends nothing.
    receiver.Answer(receiver.Challenge());  // Too late.

    Remote::HandshakeText.clear();
    Connect(receiver.Ip);
    EXPECT_THAT(Outcome(), AllOf(exception, testing::HasSubstr("HandshakeText")));
    EXPECT_FALSE(Remote::Enabled() || receiver.HasMore());
}

TEST_F(DebugConsoleRemoteTest, LogsGoToWhoeverPassedWhateverAnOverlappingAttemptDoes) {
    Receiver impostor;
    Receiver deputy;
    Connect(receiver.Ip);
    Connect(impostor.Ip);
    impostor.Challenge();
    const std::string digest = receiver.Challenge();
    // The answer is judged by its content and not by where it comes from, so the logs then go to
    // deputy, although the login was sent to receiver.
    deputy.Send(digest, receiver.Last().Sender);
    EXPECT_EQ(Outcome(), "True RemoteDebugConsoleSetup success");

    // This digest belongs to the other attempt's loginStr, so it fails here, and that failure must
    // not end the connection already made.
    impostor.Answer(digest);
    EXPECT_EQ(Outcome(), "False RemoteDebugConsoleSetup failed");
    Remote::SendLog("line");
    EXPECT_EQ(deputy.NextLog(), "line");
    EXPECT_FALSE(impostor.HasMore() || receiver.HasMore());
}

TEST_F(DebugConsoleRemoteTest, UninstallOrTheEnginesEndStopsALogin) {
    Connect(receiver.Ip);
    const std::string digest = receiver.Challenge();
    Remote::Uninstall();
    receiver.Answer(digest);
    EXPECT_EQ(Outcome(), "False RemoteDebugConsoleSetup Exception\nThe remote console was uninstalled");
    EXPECT_FALSE(Remote::Enabled());

    for (const bool isAnswered : {false, true}) {
        Connect(receiver.Ip);
        // Challenge runs in both rounds, because it also waits until the login is under way; the
        // rounds differ in whether the answer is sent before the restart.
        if (const std::string answer = receiver.Challenge(); isAnswered) {
            receiver.Answer(answer);
        }
        Restart();
        RunFrames(2);
        EXPECT_FALSE(Remote::Enabled() || !outcomes.empty());
    }
}

TEST_F(DebugConsoleRemoteTest, AMessageOfMoreThan9000BytesIsSplitBetweenCharacters) {
    LogIn(receiver);
    Remote::SendLog("");
    // The message with an empty log gives the size of everything around the text. If that were 120
    // bytes, longest would have 8880 characters and fill the 9000 bytes exactly.
    const std::string longest(9000 - receiver.Next().size(), 'x');
    Remote::SendLog(longest);
    EXPECT_EQ(receiver.NextLog(), longest);

    Remote::SendLog(longest + 'y');
    // With 8880 characters and the 'y', 8881 / 2 gives a first part of 4440 and leaves 4441 for
    // the second. The number in "Too Long Log" counts the split texts, not their parts.
    const std::size_t half = (longest.size() + 1) / 2;
    EXPECT_EQ(receiver.NextLog(), "Too Long Log 1: " + longest.substr(0, half));
    EXPECT_EQ(receiver.NextLog(), "Too Long Log 1: " + longest.substr(half) + 'y');

    Remote::SendLog(StringUtils::ToRepeatStr("日", 7001));
    // The text has 7001 characters of 3 bytes, 21003 bytes in all, so three parts of 7001 bytes.
    // That is not a multiple of 3, so a cut moves back to 6999 bytes, or 2333 characters, and the
    // last part takes the remaining 2335.
    for (const int count : {2333, 2333, 2335}) {
        EXPECT_EQ(receiver.NextLog(), "Too Long Log 2: " + StringUtils::ToRepeatStr("日", count));
    }
    EXPECT_FALSE(receiver.HasMore());
}

TEST_F(DebugConsoleRemoteTest, TheLogWindowForwardsEachLineWhileConnected) {
    SetUpConsole();
    DebugConsole::GetInstance()->AddConsoleComponent(std::make_shared<ConsoleRemoteDeviceInfo>());
    RunFrames();
    const std::size_t drawnBefore = Host::Gui::Drawn().size();
    LogIn(receiver);
    EXPECT_TRUE(Host::Gui::Find("Phone_abc / " + Remote::LaunchTime()));
    EXPECT_EQ(Host::Gui::Drawn().size(), drawnBefore + 5) << "two shadowed texts, and the login's line in the window";

    const std::string time = "[0-9]{2}时[0-9]{2}分[0-9]{2}秒 [0-9]{3}";
    // The same line twice in a row has to be sent twice.
    for (int repeat = 0; repeat < 2; ++repeat) {
        Host::Log::Info("hello");
        EXPECT_THAT(receiver.NextLog(), MatchesRegex("\\[Log\\] " + time + " :hello \n "));
    }
    Host::Log::Error("broken");
    EXPECT_THAT(receiver.NextLog(), MatchesRegex("\\[Error\\] " + time + " :broken \n .+"));

    // The connection outlasts the console's window. The new window must forward its setup line
    // once, with nothing left of the old window to send it again.
    DebugConsole::GetInstance()->UninstallConsole();
    DebugConsole::GetInstance()->SetupConsole();
    EXPECT_THAT(receiver.NextLog(), testing::HasSubstr("**Setup**"));
    EXPECT_FALSE(receiver.HasMore());
}

TEST_F(DebugConsoleRemoteTest, SendingGoesOnWhenTheReceiverHasGone) {
    {
        Receiver leaving;
        LogIn(leaving);
    }
    // A send to a closed port may fail only later, when the system has heard back from it, so one
    // send would prove little.
    for (int i = 0; i < 200; ++i) {
        Remote::SendLog(std::string(8000, 'x'));
    }
    EXPECT_TRUE(Remote::Enabled());
}

TEST_F(DebugConsoleRemoteTest, OtherThreadsMayLogThroughout) {
    const auto chatter = [](const std::stop_token& stop) {
        while (!stop.stop_requested()) {
            Host::Log::Info("line");
            Remote::SendLog(Remote::DeviceInfo());
            std::this_thread::sleep_for(200us);
        }
    };
    const std::jthread first(chatter);
    const std::jthread second(chatter);
    for (int launch = 0; launch < 3; ++launch) {
        CustomLogHandler::Init();
        for (int round = 0; round < 3; ++round) {
            Receiver fresh;
            SetUpConsole();
            LogIn(fresh);
            // The "] " comes from CustomLogHandler's prefix and the ending from the log window, so
            // such a line has passed through both. The texts that chatter gives straight to
            // SendLog are skipped.
            while (!fresh.NextLog().ends_with("] line \n ")) {
            }
            DebugConsole::OpenLog(false);
            Remote::Uninstall();
            DebugConsole::OpenLog(true);
            DebugConsole::GetInstance()->UninstallConsole();
        }
        Receiver last;
        SetUpConsole();
        Connect(last.Ip);
        last.Answer(last.Challenge());
        // Does not wait for the outcome, so the restart can fall at any point of the login's
        // completion while both threads go on logging.
        Restart();
    }
}

}  // namespace
}  // namespace QuorCommon
