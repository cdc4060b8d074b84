/*
 * Sends lines through Host::Log and checks which of them CustomLogHandler lets out, how it marks
 * them, and what it does when the handler behind it throws. Init puts the handler in place and
 * loads the log switch, which is kept in Preferences.json. Several tests therefore call Restart,
 * which drops the state in memory, and then Init, which brings it back from the file. Whether
 * warnings and plain lines pass depends on that switch and on the DebugConsole's setup.
 */
#include "QuorDebugconsole/CustomLogHandler.h"

#include "Host/Engine/Preferences.h"
#include "Host/System/DateTime.h"
#include "Host/System/Errors.h"
#include "Host/System/Files.h"
#include "QuorDebugconsole/DebugConsole.h"
#include "Support/Allocations.h"
#include "Support/EngineTest.h"
#include "Support/Outage.h"

namespace QuorCommon {
namespace {

using Host::Log;
using testing::ElementsAre;
using testing::EndsWith;

/// Keeps the lines that it is given, and always fails.
struct FailingHandler : Host::ILogHandler {
    std::vector<std::string> Calls;

    void LogFormat(Host::LogType type, const Host::Object*, std::string_view,
                   std::span<const std::string_view> args) override {
        // Recorded before the throw, so that a failed call still counts. args must hold at least
        // one text.
        Calls.push_back(Host::Format("{0} {1}", type, args.front()));
        throw Host::Error("disk full");
    }
    void LogException(const std::exception&, const Host::Object*) override { throw Host::Error("no exceptions"); }
};

class CustomLogHandlerTest : public Support::EngineTest {
protected:
    void SetUpConsole() {
        DebugConsole::Init({});
        DebugConsole::GetInstance()->SetupConsole();
    }

    /// The types of line that get through.
    std::string Passing() {
        log.Clear();
        for (const auto& [type, name] : Host::EnumEntries<Host::LogType>) {
            Log::Handler()->LogFormat(type, nullptr, name, {});
        }
        std::vector<std::string> names;
        for (const std::string& line : Host::Split(Host::Trim(log.All()), '\n')) {
            // Cuts off the time prefix: "[05-17 10:20:30:7] Error" leaves "Error".
            names.push_back(line.substr(line.find("] ") + 2));
        }
        return Host::Join(names, " ");
    }
};

TEST_F(CustomLogHandlerTest, OnlyErrorsPassUnlessTheConsoleIsSetUpAndLoggingIsOn) {
    CustomLogHandler::Init();
    EXPECT_EQ(Passing(), "Error Exception");
    SetUpConsole();
    EXPECT_EQ(Passing(), "Error Assert Warning Log Exception");
    DebugConsole::OpenLog(false);
    EXPECT_EQ(Passing(), "Error Exception");

    // Too long for a std::string to hold without the heap, so a copy made for a line that is then
    // dropped would be counted.
    const std::string line(200, 'x');
    EXPECT_EQ(Support::CountAllocations([&] { Log::Warning(line); }), 0u);
}

TEST_F(CustomLogHandlerTest, ALineGetsOneTimePrefixAndNothingElse) {
    CustomLogHandler::Init();
    // A second Init must not wrap the handler from the first. EndsWith would miss a doubled
    // prefix, but the regex below has to match the whole line.
    CustomLogHandler::Init();
    const std::string_view args[] = {"a", "b"};
    Log::Handler()->LogFormat(Host::LogType::Error, nullptr, "{1}{0}", args);
    Log::Error("{0} } {\xff\xfe");
    Log::Exception(std::make_exception_ptr(Host::Error("{thrown}")));

    EXPECT_THAT(log.Errors(), ElementsAre(EndsWith("] ba"), EndsWith("] {0} } {\xff\xfe")));
    EXPECT_THAT(log.Exceptions(), ElementsAre("{thrown}"));

    // Begins early in a second, where leading zeros would show.
    const auto shift =
        std::chrono::seconds(1) - Host::WallClock::LocalNow().time_since_epoch() % std::chrono::seconds(1);
    // At 0.7 s into a second the shift is 0.3 s, so the milliseconds start again from 0, and 7 of
    // them must read "7", not "007".
    Host::WallClock::Advance(shift);
    Log::Error("line");
    Host::WallClock::Advance(-shift);
    EXPECT_THAT(
        log.Errors().back(),
        testing::MatchesRegex(R"(\[[01][0-9]-[0-3][0-9] [0-2][0-9](:[0-5][0-9]){2}:(0|[1-9][0-9]{0,2})\] line)"));
}

TEST_F(CustomLogHandlerTest, TheSwitchIsSavedAtOnceAndSurvivesARestart) {
    CustomLogHandler::Init();
    EXPECT_TRUE(CustomLogHandler::IsLogOpen());
    EXPECT_EQ(Host::Preferences::GetInt("CustomLogHandler_IsLogOpen", -1), 1);
    EXPECT_TRUE(Host::Files::Exists(options.PersistentDataPath + "/Preferences.json"));

    Restart();
    EXPECT_FALSE(CustomLogHandler::IsLogOpen());
    {
        const Support::Outage outage(options.PersistentDataPath + "/Preferences.json");
        EXPECT_ANY_THROW(CustomLogHandler::Init());
    }
    CustomLogHandler::Init();
    CustomLogHandler::OpenLog(false);
    Restart();
    // Has to load the stored 0, and not switch the log on as the very first Init did.
    CustomLogHandler::Init();
    EXPECT_FALSE(CustomLogHandler::IsLogOpen());
    EXPECT_EQ(Host::Preferences::GetInt("CustomLogHandler_IsLogOpen", -1), 0);
}

TEST_F(CustomLogHandlerTest, ASwitchThatCannotBeSavedJustNowIsNotMadeAndTheNextOneIsSaved) {
    const std::string file = options.PersistentDataPath + "/Preferences.json";
    CustomLogHandler::Init();
    CustomLogHandler::OpenLog(false);
    for (const auto kind : {Support::Outage::Kind::Unreachable, Support::Outage::Kind::Unreadable}) {
        // Forgets the loaded preferences, so that OpenLog needs the file during the outage.
        Restart();
        {
            const Support::Outage outage(file, kind);
            EXPECT_THROW(CustomLogHandler::OpenLog(true), Host::IoError);
        }
        EXPECT_FALSE(CustomLogHandler::IsLogOpen());
        CustomLogHandler::OpenLog(true);
        EXPECT_TRUE(CustomLogHandler::IsLogOpen());
        Restart();
        CustomLogHandler::Init();
        EXPECT_TRUE(CustomLogHandler::IsLogOpen());

        // Writes to /dev/full fail for lack of space, so the save breaks off at its temporary file
        // and the earlier state must stay in force.
        std::filesystem::create_symlink("/dev/full", file + ".tmp");
        EXPECT_THROW(CustomLogHandler::OpenLog(false), Host::IoError);
        EXPECT_TRUE(CustomLogHandler::IsLogOpen());
        std::filesystem::remove(file + ".tmp");
        CustomLogHandler::OpenLog(false);
        Restart();
        CustomLogHandler::Init();
        EXPECT_FALSE(CustomLogHandler::IsLogOpen());
    }
}

TEST_F(CustomLogHandlerTest, AFailureIsReportedOnceHoweverOftenTheHandlerFails) {
    const auto previous = std::make_shared<FailingHandler>();
    // Comes first for two reasons: the reports are warnings, which need the console set up to
    // pass, and the setup's own log line must not reach FailingHandler.
    SetUpConsole();
    Log::SetHandler(previous);
    CustomLogHandler::Init();

    Log::Error("first");
    Log::Exception(std::make_exception_ptr(Host::Error("second")));
    // A report goes to the same failing handler, and its own failure is not reported again, or the
    // two would go round without end. LogException keeps no entry, so there the report stands
    // alone.
    EXPECT_THAT(previous->Calls, ElementsAre("Error first", "Warning disk full", "Warning no exceptions"));
}

}  // namespace
}  // namespace QuorCommon
