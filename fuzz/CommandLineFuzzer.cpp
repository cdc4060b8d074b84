/*
 * Runs the input through the debug console twice, as a whole line and as the argument of say, and
 * checks by counting that no line is dropped or run twice.
 */
#include "Fuzzing.h"
#include "QuorDebugconsole/DebugConsole.h"

namespace {

using QuorCommon::DebugConsole;

int runs = 0;
std::string heard;

void Say(std::string text) {
    ++runs;
    heard = std::move(text);
}

void Give(const std::string&, std::int32_t, std::int64_t, float, double, bool) {
    ++runs;
}

}  // namespace

void Fuzz(std::string_view input) {
    const Host::Engine engine(FuzzingOptions());
    DebugConsole::Init({});
    DebugConsole::GetInstance()->RegisterCommands({{"say", Say, {"", false, true}}, {"give", Give}, {"give", Say}});

    int errors = 0;
    // Listens until Fuzz returns, so an exception logged during the second command breaks the
    // promise too.
    const Host::LogListener listener([&](Host::LogType type, const std::string&) {
        Expect(type == Host::LogType::Error, "a bad line raises no exception");
        ++errors;
    });

    // The globals outlive one input, so the count has to start again.
    runs = 0;
    DebugConsole::ExecuteCommand(input);
    Expect(runs + errors == (Host::Trim(input).empty() ? 0 : 1), "a line runs one command or logs one error");

    runs = 0;
    DebugConsole::ExecuteCommand("say " + std::string(input));
    Expect(runs == 1 && heard == input, "a list-string command gets any text whole");
}
