/*
 * Runs the built launcher and platform server as child processes, and checks what they print and
 * how they end. Each test puts together a shell command line, and RunProgram folds the output and
 * the ending into one string, so a single matcher covers both. The servers and folders that a run
 * needs belong to the test and must live until its last run has ended.
 */
#include <sys/wait.h>

#include <cstdio>
#include <filesystem>
#include <string>
#include <utility>
#include <vector>

#include <gmock/gmock.h>

#include "StandIns/FileServer.h"
#include "StandIns/PlatformServer.h"
#include "StandIns/TemporaryFolder.h"

namespace {

using testing::AllOf;
using testing::ContainsRegex;
using testing::EndsWith;
using testing::HasSubstr;
using testing::MatchesRegex;
using testing::Not;
using testing::StartsWith;

/// Runs a program of the sample as a user does, and gives all that it printed and then "exit" and its status, or
/// "signal" and the number of the signal that ended it.
std::string RunProgram(const std::string& program, const std::string& arguments, const std::string& environment = "") {
    // env -i empties the environment, so no QUOR_ variable of the caller's own shell can change a
    // result. Only the program's path is quoted here: the shell splits and expands the other two
    // strings, so callers must quote inside them.
    const std::string command = "env -i " + environment + " '" + program + "' " + arguments + " 2>&1";
    FILE* pipe = popen(command.c_str(), "r");
    std::string output;
    // The int keeps EOF apart from a byte of 0xFF. Reading to the end before pclose also keeps a
    // talkative program from blocking on a full pipe.
    for (int c = 0; (c = std::fgetc(pipe)) != EOF;) {
        output += static_cast<char>(c);
    }
    // This is the status of the shell that popen starts. A signal shows as "signal 11" only if
    // that shell has replaced itself with the program; a shell that stays reports it as "exit
    // 139", which is 128 + 11.
    const int status = pclose(pipe);
    return output + (WIFSIGNALED(status) ? "signal " + std::to_string(WTERMSIG(status))
                                         : "exit " + std::to_string(WEXITSTATUS(status)));
}

/// Runs the launcher.
std::string RunSample(const std::string& arguments, const std::string& environment = "") {
    return RunProgram(QUOR_SAMPLE, arguments, environment);
}

TEST(SampleTest, PatchesOnceAndPlaysTwice) {
    const StandIns::TemporaryFolder folder;
    // Both runs share this folder, so the second finds what the first has saved.
    const std::string arguments = "--data-dir '" + folder / "data" + "'";
    const auto plays = AllOf(HasSubstr("Hello from patch 1.0.1.0"), HasSubstr("then reused"), HasSubstr("order-1 paid"),
                             EndsWith("signed out\nexit 0"));

    EXPECT_THAT(RunSample(arguments),
                AllOf(plays, ContainsRegex("local version +1.0.0.0, from the package"), HasSubstr("正在下载")));
    // An up-to-date start has nothing to save, so it plays also when the disk is full.
    std::filesystem::create_symlink("/dev/full", folder / "data/Preferences.json.tmp");
    // A write to /dev/full fails with ENOSPC. Creating the link throws if its name is taken, so
    // the first run must also have left no temporary file behind.
    EXPECT_THAT(RunSample(arguments), AllOf(plays, ContainsRegex("local version +1.0.1.0, from the patch"),
                                            HasSubstr("reported at an earlier start"), Not(HasSubstr("正在下载"))));
}

TEST(SampleTest, SignsInToAnotherPlatformServerAndShowsNoSecret) {
    // Both secrets, and the wrong ones below, begin with SECRET, so one search of the output
    // covers them all.
    const StandIns::PlatformServer server({"game", "SECRET-client", "bob", "SECRET-password"});
    const auto run = [&](const std::string& clientSecret, const std::string& password) {
        return RunSample(
            "--verbose --until login --platform-server " + server.Url(),
            "QUOR_CLIENT_ID=game QUOR_ACCOUNT=bob QUOR_CLIENT_SECRET=" + clientSecret + " QUOR_PASSWORD=" + password);
    };
    EXPECT_THAT(run("SECRET-client", "SECRET-password"),
                AllOf(HasSubstr("bob is user 100001"), HasSubstr("Misty Vale"), Not(HasSubstr("payment")),
                      Not(HasSubstr("SECRET")), EndsWith("exit 0")));
    // One secret is wrong at a time, and both cases must end in the same message.
    for (const std::string& output : {run("SECRET-client", "SECRET-wrong"), run("SECRET-wrong", "SECRET-password")}) {
        EXPECT_THAT(output,
                    AllOf(HasSubstr("the sign-in failed with code"), Not(HasSubstr("SECRET")), EndsWith("exit 1")));
    }
}

TEST(SampleTest, EndsAsTheVersionFlowDoes) {
    StandIns::FileServer server;
    const auto run = [&] { return RunSample("--until version --version-server " + server.Url()); };

    server.Put("version.txt", "no version");
    EXPECT_THAT(run(), EndsWith("the version flow failed\nexit 1"));

    // This equals the package's own version, so there is nothing to patch and the flow succeeds.
    server.Put("version.txt", "1.0.0.0");
    EXPECT_THAT(run(), EndsWith("1.0.0.0, from the package\nexit 0"));

    server.Put("version.txt", "2.0.0.0");
    EXPECT_THAT(run(), AllOf(HasSubstr("a new package is needed"), EndsWith("exit 1")));
}

TEST(SampleTest, ExplainsItsCommandLine) {
    EXPECT_THAT(RunSample("--help"), AllOf(HasSubstr("--data-dir DIR"), EndsWith("exit 0")));
    // The second row shows that an option's name is not taken as the value of the option before
    // it. The last row relies on the emptied environment.
    for (const auto& [arguments, complaint] : std::vector<std::pair<std::string, std::string>>{
             {"--fast", "unknown option '--fast'"},
             {"--data-dir --verbose", "--data-dir needs a value"},
             {"--until noon", "--until takes 'version' or 'login', not 'noon'"},
             {"--until login --until version", "--until is given more than once"},
             {"--verbose --data-dir a --verbose", "--verbose is given more than once"},
             {"--version-server localhost", "--version-server takes an http:// or https:// address, not 'localhost'"},
             {"--platform-server http://127.0.0.1:1", "--platform-server needs QUOR_CLIENT_ID in the environment"},
         }) {
        // Comparing the whole output proves that nothing is printed before the complaint. Status 2
        // marks a wrong command line, 1 a run that failed.
        EXPECT_EQ(RunSample(arguments), "quor-sample: " + complaint + " (see --help)\nexit 2");
    }
}

TEST(SampleTest, ThePlatformServerRunsAProgramAndEndsAsItDid) {
    const auto run = [](const std::string& arguments) { return RunProgram(QUOR_PLATFORM_SERVER, arguments); };
    EXPECT_THAT(run("--help"), AllOf(StartsWith("usage: platform-server [PROGRAM [ARGS...]]\n"), EndsWith("exit 0")));
    // The program gets the address as its last argument, and the secret in its environment.
    EXPECT_THAT(run(R"(sh -c 'test -n "$QUOR_CLIENT_SECRET" && echo "$0"; exit 3')"),
                MatchesRegex(R"(http://127\.0\.0\.1:[0-9]+\sexit 3)"));
    // $$ is the shell's own process number, so the first two programs end themselves by a signal.
    // The server outlives them, names the signal and exits with 1.
    for (const auto& [arguments, output] : std::vector<std::pair<std::string, std::string>>{
             {"sh -c 'kill -SEGV $$'", "platform-server: sh was ended by signal 11 (Segmentation fault)\nexit 1"},
             {"sh -c 'kill $$'", "platform-server: sh was ended by signal 15 (Terminated)\nexit 1"},
             {"./no-such-program", "platform-server: cannot run ./no-such-program\nexit 1"},
             {"--verbose", "platform-server: unknown option '--verbose' (see --help)\nexit 2"},
             {"--help extra words", "platform-server: --help takes no arguments, not 'extra words'\nexit 2"},
         }) {
        EXPECT_EQ(run(arguments), output) << arguments;
    }
}

}  // namespace
