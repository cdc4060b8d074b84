#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>

#include <csignal>
#include <thread>

#include "Host/System/Errors.h"
#include "Host/System/Files.h"
#include "Host/System/Ftp.h"
#include "Host/System/ScopeExit.h"
#include "QuorCommon/Net/FTPUtils.h"
#include "QuorCommon/Net/IPStringParser.h"
#include "QuorCommon/Net/NetBufferExtension.h"
#include "QuorCommon/Net/WebUtils.h"
#include "StandIns/FileServer.h"
#include "Support/EngineTest.h"

namespace QuorCommon {
namespace {

using namespace std::chrono_literals;
using testing::AllOf;
using testing::ElementsAre;
using testing::EndsWith;
using testing::IsEmpty;
using testing::StartsWith;
using testing::ThrowsMessage;

class WebUtilsTest : public Support::EngineTest {
protected:
    StandIns::FileServer server{"files"};
    std::string url = server.Url() + "/files/a";
};

TEST_F(WebUtilsTest, TriesAgainUntilStatus200AndLogsOnlyErrors) {
    // The one-off answers are used up in order before the stored file is served. 404 is logged and
    // tried again, 204 is tried again without a log line, and the answer cut after 3 bytes is
    // logged as a failed transfer, which makes two errors in all.
    server.AnswerOnce("a", {.Status = 404, .Body = "no"});
    server.AnswerOnce("a", {.Status = 204});
    server.AnswerOnce("a", {.Body = "content", .CutAfter = 3});
    server.Put("a", "content");

    EXPECT_EQ(Host::AsChars(Finish(WebUtils::DownloadFromUrl(url))), "content");
    EXPECT_THAT(log.Errors(), ElementsAre("DownloadFromUrl error HTTP status 404 \n" + url,
                                          AllOf(StartsWith("DownloadFromUrl error "), EndsWith(" \n" + url))));
    // Empty content with status 200 is a result and is not tried again.
    server.Put("a", "");
    EXPECT_THAT(Finish(WebUtils::DownloadFromUrl(url)), IsEmpty());
    // A malformed address throws, as no further attempt could help.
    EXPECT_THROW(Finish(WebUtils::DownloadFromUrl("no address")), Host::ArgumentError);
}

TEST_F(WebUtilsTest, WaitsTwoSecondsOfGameTimeBetweenAttempts) {
    int updates = 0;
    WebUtils::DownloadFromUrl(url, [&](const Host::HttpTransfer&) { ++updates; });
    // The first attempt starts within the call itself. It fails because the server has no file of
    // that name.
    EXPECT_EQ(updates, 1);
    RunUntil([&] { return !log.Errors().empty(); });
    updates = 0;
    // 1.99 seconds are too short, and 2.01 in total start the next attempt.
    RunFrames(1, 1.99f);
    EXPECT_EQ(updates, 0);
    RunFrames(1, 0.02f);
    EXPECT_EQ(updates, 1);
}

/// A real FTP server over a folder, on a free port.
class FtpServer {
public:
    /// It never answers the command `ignored`.
    FtpServer(const std::string& root, const std::vector<const char*>& login, const std::string& ignored = "none") {
        // Replaces one command handler of the Python server with a function that sends no reply.
        // The default name matches no FTP command, so that server behaves normally.
        const std::string program = "from pyftpdlib import __main__, handlers\nhandlers.FTPHandler.ftp_" + ignored +
                                    " = lambda *_: None\n__main__.main()";
        std::vector<const char*> words{"/usr/bin/python3", "-c", program.c_str(), "-i", "127.0.0.1", "-p", "0", "-d",
                                       root.c_str()};
        words.insert(words.end(), login.begin(), login.end());
        words.push_back(nullptr);
        // The spawn action opens the log without O_CREAT, so the file must exist beforehand.
        Host::Files::Write(_logFile, {});
        posix_spawn_file_actions_t actions;
        posix_spawn_file_actions_init(&actions);
        posix_spawn_file_actions_addopen(&actions, STDERR_FILENO, _logFile.c_str(), O_WRONLY, 0);
        const int failure =
            posix_spawn(&_process, words[0], &actions, nullptr, const_cast<char**>(words.data()), environ);
        posix_spawn_file_actions_destroy(&actions);

        const std::string host = "127.0.0.1:";
        // The server picks its own port, so its start line in the log has to be awaited. waitpid
        // with WNOHANG returns 0 while the process runs; anything else means that it ended without
        // getting ready.
        while (Log().find("pid=") == std::string::npos) {
            if (failure != 0 || waitpid(_process, nullptr, WNOHANG) != 0) {
                throw Host::IoError("The FTP server did not start: " + Log());
            }
            std::this_thread::sleep_for(10ms);
        }
        // stoi stops at the first character after the digits of the port.
        Url = "ftp://" + host + std::to_string(std::stoi(Log().substr(Log().find(host) + host.size())));
    }

    ~FtpServer() {
        kill(_process, SIGKILL);
        // Collects the ended process, so that it is gone before the members, among them the folder
        // with its log, are destroyed.
        waitpid(_process, nullptr, 0);
    }

    std::string Log() const { return Host::Files::ReadText(_logFile); }

    std::string Url;

private:
    // Declared first because the path of the log is built from it.
    StandIns::TemporaryFolder _folder;
    std::string _logFile = _folder / "log";
    pid_t _process = 0;
};

class FtpUtilsTest : public testing::Test {
protected:
    FtpUtilsTest() {
        // 60,000 bytes that hold every byte value and many line ends, which a transfer in text
        // mode could alter. The space in the file name checks that addresses are decoded.
        for (int i = 0; i < 20'000; ++i) {
            content.insert(content.end(), {static_cast<std::uint8_t>(i), '\r', '\n'});
        }
        Host::Files::Write(folder / "a b.bin", content);
        Host::Files::Write(folder / "empty", {});
    }

    StandIns::TemporaryFolder folder;
    Host::Bytes content;
};

TEST_F(FtpUtilsTest, DownloadsIntoMemoryOrAFileOverOneConnection) {
    const FtpServer server(folder.Path(), {});
    // Neither folder exists yet; the download has to create them.
    const std::string saved = folder / "new/folder/saved";

    EXPECT_EQ(FTPUtils::Download(server.Url + "/a b.bin"), content);
    EXPECT_EQ(FTPUtils::Download(server.Url + "/a b.bin", saved), std::nullopt);
    EXPECT_EQ(Host::Files::ReadBytes(saved), content);
    // An empty file must also replace what was saved, and not leave the old content standing.
    FTPUtils::Download(server.Url + "/empty", saved);
    EXPECT_THAT(Host::Files::ReadBytes(saved), IsEmpty());
    const std::string serverLog = server.Log();
    // The first and the last mention are the same one, so all three downloads shared a login.
    EXPECT_EQ(serverLog.find("session opened"), serverLog.rfind("session opened"));
}

TEST_F(FtpUtilsTest, EveryFailureReachesTheCallerAndARefusalSparesTheSavedFile) {
    const FtpServer server(folder.Path(), {"-u", "ann", "-P", "secret"});
    const std::string file = server.Url + "/a b.bin";
    const std::string saved = folder / "saved";
    // Saves a good copy first; every failing call below must leave it as it is.
    FTPUtils::Download(file, saved, "ann", "secret");

    EXPECT_THROW(FTPUtils::Download(server.Url + "/missing", saved, "ann", "secret"), Host::IoError);
    EXPECT_THROW(FTPUtils::Download(file, saved, "ann", "wrong"), Host::IoError);
    EXPECT_THROW(FTPUtils::Download("ftp://127.0.0.1:1/a", saved), Host::IoError);
    // Every write to /dev/full fails for lack of space, so this error arises on the local side.
    EXPECT_THROW(FTPUtils::Download(file, "/dev/full", "ann", "secret"), Host::IoError);
    // A line break would end the FTP command and begin another, so it is refused as an argument
    // before it is sent.
    EXPECT_THROW(FTPUtils::Download(file, saved, "ann", "secret\r\nDELE empty"), Host::ArgumentError);
    EXPECT_THROW(FTPUtils::Download("file://" + saved), Host::ArgumentError);
    EXPECT_EQ(Host::Files::ReadBytes(saved), content);
}

TEST_F(FtpUtilsTest, OnlyAFileIsRetrievedAndOnlyInBinary) {
    const FtpServer server(folder.Path(), {});
    // Saving into dir makes it a real directory of the served folder, so the paths below are
    // refused for their form and not because they are missing.
    const std::string saved = folder / "dir/saved";
    FTPUtils::Download(server.Url + "/a b.bin", saved);
    // None of these names a file: the last part is empty, a dot segment, or becomes empty once the
    // escape, fragment or type is taken off.
    for (const char* path : {"", "/", "?x", "/dir/.", "/dir/..", "/dir%2F", "/dir/#x", "/dir/;type=i"}) {
        EXPECT_THROW(FTPUtils::Download(server.Url + path, saved), Host::ArgumentError) << path;
    }
    EXPECT_THROW(FTPUtils::Download(server.Url + "/dir;type=d", saved), Host::IoError);
    EXPECT_TRUE(Host::Files::ReadBytes(saved) == content);
    // Even when the address asks for text mode, the line ends must arrive unchanged.
    for (const char* path : {"/a b.bin;type=a", "/a b.bin;type=i"}) {
        EXPECT_TRUE(FTPUtils::Download(server.Url + path) == content) << path;
    }
}

TEST_F(FtpUtilsTest, AnInvalidAddressIsQuotedWithoutItsPassword) {
    // Everything up to the last @ is masked, since a password may itself contain a slash or an @.
    // The scheme stays readable only if it is well formed: in the third address the :// comes
    // after an earlier colon, so the whole front is masked.
    for (const auto& [url, quoted] : {std::pair{"ftp://ann:secret@a b/x", "ftp://***@a b/x"},
                                      {"ftp://ann:se/c@r#et@host/x\n", "ftp://***@host/x\n"},
                                      {"ann:se://cret@host/x", "***@host/x"},
                                      {"ftp://a b/x", "ftp://a b/x"}}) {
        EXPECT_THAT([&] { FTPUtils::Download(url); },
                    ThrowsMessage<Host::ArgumentError>("Invalid address '" + std::string(quoted) + "'"));
    }
}

TEST_F(FtpUtilsTest, ASilentServerHoldsNeitherTheCallerNorTheEndOfItsThread) {
    const FtpServer ignoresRetr(folder.Path(), {}, "RETR");
    const FtpServer ignoresQuit(folder.Path(), {}, "QUIT");
    const auto start = std::chrono::steady_clock::now();
    // The work runs in a thread of its own because its connections are closed when it ends. The
    // join therefore includes the time spent on servers that never answer the farewell.
    std::thread([&] {
        EXPECT_THROW(
            Host::Ftp::Retrieve({.Url = ignoresRetr.Url + "/empty", .BlockSize = 2048, .StallTimeout = 1s}, {}),
            Host::IoError);
        for (const char* user : {"", "anonymous"}) {  // Each login has a connection of its own.
            FTPUtils::Download(ignoresQuit.Url + "/empty", "", user, user);
        }
    }).join();
    EXPECT_LT(std::chrono::steady_clock::now() - start, 25s);  // Any one wait for the server would be longer.
}

TEST_F(FtpUtilsTest, WhatEndsWithItsThreadAsTheEngineDoesMayStillDownload) {
    const FtpServer server(folder.Path(), {});
    std::optional<Host::Bytes> last;
    std::thread([&] {
        // Objects of a thread are destroyed in reverse order of their creation. This one is
        // created before the first download, so its own download runs after anything which that
        // one keeps for the thread has been destroyed.
        thread_local const Host::ScopeExit atTheEnd([&] { last = FTPUtils::Download(server.Url + "/a b.bin"); });
        FTPUtils::Download(server.Url + "/empty");
    }).join();
    EXPECT_EQ(last, content);
}

TEST(IPStringParserTest, ReadsAnEndPointOrSaysWhatIsWrong) {
    struct Case {
        Text Input;
        int DefaultPort;
        std::string Outcome;
    };
    // A default port of -1 stands for none and is fine while the text has a port. Several colons
    // without brackets are read as an address alone, so in ::1:80 the 80 is the last group,
    // 0x0080, which prints as 0.128.
    const Case sound[] = {
        {"127.0.0.1:8080", 80, "127.0.0.1:8080"},
        {"127.0.0.1", 80, "127.0.0.1:80"},
        {"10.0.0.1:65535", -1, "10.0.0.1:65535"},
        {"[::1]:443", -1, "[::1]:443"},
        {"0:0::1", 443, "[::1]:443"},
        {"[::1]", 0, "[::1]:0"},
        {"::1:80", 443, "[::0.1.0.128]:443"},
    };
    for (const auto& [input, defaultPort, outcome] : sound) {
        EXPECT_EQ(IPStringParser::Parse(input, defaultPort).ToString(), outcome);
    }
    EXPECT_THAT(IPStringParser::Parse("localhost:1").ToString(), testing::AnyOf("127.0.0.1:1", "[::1]:1"));

    // The rows also fix the order of the checks: empty text is reported before a bad default port,
    // and a bad default port even when the text carries its own.
    const Case bad[] = {
        {std::nullopt, -1, "Endpoint descriptor may not be empty."},
        {" \t", 70000, "Endpoint descriptor may not be empty."},
        {"127.0.0.1:1", 65536, "Invalid default port '65536'"},
        {"127.0.0.1:1", -2, "Invalid default port '-2'"},
        {"127.0.0.1", -1, "No port specified: '127.0.0.1'"},
        {"host:70000", -1, "Invalid end point port '70000'"},
        {"[::1]:-1", 80, "Invalid end point port '-1'"},
        {"127.0.0.1:", 80, "Invalid end point port ''"},
        {"1:2:3", 80, "Invalid IP address '1:2:3'"},
        {"no such host:80", -1, "Host not found: no such host"},
    };
    for (const Case& c : bad) {
        EXPECT_THAT([&] { IPStringParser::Parse(c.Input, c.DefaultPort); }, ThrowsMessage<Host::Error>(c.Outcome));
    }
    // The 12 characters include a zero byte. Reading only up to it would find a valid address, so
    // the rest must not be dropped.
    EXPECT_THROW(IPStringParser::Parse(std::string("127.0.0.1\0.x", 12), 80), Host::ArgumentError);
}

using Net = NetBufferExtension;

TEST(NetBufferTest, WritesAndReadsMostSignificantByteFirst) {
    Host::Bytes buffer(9);
    std::int32_t offset = 0;
    Net::WriteInt32(buffer, offset, 0x01020304);
    Net::WriteInt16(buffer, offset, -2);
    Net::WriteByte(buffer, offset, 0x41);
    // The count of 2 takes only the first two letters, which fills the buffer exactly: 4 + 2 + 1 +
    // 2 = 9.
    Net::WriteBytes(buffer, offset, Host::AsBytes("BOX"), 2);
    EXPECT_THAT(buffer, ElementsAre(1, 2, 3, 4, 0xFF, 0xFE, 0x41, 0x42, 0x4F));
    EXPECT_EQ(offset, 9);

    offset = 0;
    EXPECT_EQ(Net::ReadInt32(buffer, offset), 0x01020304);
    // Reads FF FE 41 42 across two fields and leaves the offset at 4, so the next read still finds
    // -2.
    EXPECT_EQ(Net::ReadInt32At(buffer, offset), -114366);
    EXPECT_EQ(Net::ReadInt16(buffer, offset), -2);
    EXPECT_EQ(Net::ReadString(buffer, offset, 3), "41-42-4F");
    EXPECT_EQ(Net::ReadInt16At(buffer), 0x0102);
    offset = 6;
    EXPECT_EQ(Net::ReadByte(buffer, offset), 0x41);
    EXPECT_THAT(Net::ReadBytes(buffer, offset, 2), ElementsAre(0x42, 0x4F));
}

TEST(NetBufferTest, ReachingOutsideRaisesAndChangesNothing) {
    Host::Bytes buffer(4);
    // With four bytes, start 1 leaves only three for an Int32. INT32_MAX would overflow if offset
    // and count were simply added in 32 bits.
    for (const std::int32_t start : {-1, 1, 4, INT32_MAX}) {
        std::int32_t offset = start;
        EXPECT_THROW(Net::WriteInt32(buffer, offset, -1), Host::RangeError);
        EXPECT_THROW(Net::ReadString(buffer, offset, INT32_MAX), Host::RangeError);
        EXPECT_THROW(Net::ReadBytes(buffer, offset, -1), Host::RangeError);
        // At start 1 the buffer has room for two bytes, but the source holds one, so the source
        // has to be checked as well.
        EXPECT_THROW(Net::WriteBytes(buffer, offset, Host::AsBytes("a"), 2), Host::RangeError);
        EXPECT_EQ(offset, start);
    }
    EXPECT_THAT(buffer, ElementsAre(0, 0, 0, 0));
}

}  // namespace
}  // namespace QuorCommon
