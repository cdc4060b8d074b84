/*
 * Collects the registered figures, measures those that the command line selects and prints a table
 * with a verdict for each. The constructors of Ratio and Figure append a row to Rows() that holds
 * a function giving one number. Since the benchmarks are namespace-scope constants, this happens
 * before main, which then only picks rows and keeps pointers to them. PrintInOwnProcess forks for
 * each picked row; the child measures and prints, and its exit status carries the outcome back.
 */
#include "Figures.h"

#include <malloc.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <limits>
#include <regex>
#include <string>
#include <thread>
#include <vector>

#include <fmt/core.h>

#include "Host/Engine/Log.h"
#include "Host/System/Errors.h"

namespace Bench {
namespace {

constexpr int Rounds = 5;
constexpr double SecondsPerRun = 0.1;

struct Row {
    std::string Title;
    double Target;
    std::function<double()> Measure;
};

// A static inside the function is built on the first call, so constants in other source files can
// register whatever the order in which those files are initialised.
std::vector<Row>& Rows() {
    static std::vector<Row> rows;
    return rows;
}

class LastTime final : public benchmark::BenchmarkReporter {
public:
    // Remains NaN if no run is reported. If that holds for both sides of a Ratio, the result is
    // NaN too, which fails the comparison with the target and counts as missed.
    double Seconds = std::numeric_limits<double>::quiet_NaN();

    bool ReportContext(const Context&) override { return true; }

    void ReportRuns(const std::vector<Run>& runs) override {
        if (runs.back().error_occurred) {
            throw Host::Error(runs.back().error_message);
        }
        // The accumulated time covers all iterations of the run: 0.1 s over 50 iterations is 0.002
        // s.
        Seconds = runs.back().real_accumulated_time / static_cast<double>(runs.back().iterations);
    }
};

double SecondsPerIteration(const Body& body) {
    // The library keeps its registrations between calls, so without this the bodies measured
    // earlier would run again.
    benchmark::ClearRegisteredBenchmarks();
    // Real time also counts the work of other processes, such as the tools that Shell starts,
    // which the CPU time of this process would leave out.
    benchmark::RegisterBenchmark("body", body)->UseRealTime()->MinTime(SecondsPerRun);
    LastTime reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    return reporter.Seconds;
}

double MebibytesInStatus(const std::string& field) {
    std::ifstream status("/proc/self/status");
    std::string word;
    // Reads word by word up to the label, after which the number follows: "VmRSS: 2048 kB" gives
    // 2.0. If the label is missing, the stream ends and the result is 0.
    while (status >> word && word != field) {
    }
    double kibibytes = 0;
    status >> kibibytes;
    return kibibytes / 1024;
}

enum class Outcome { Met, Missed, NotMeasured };

/// The exit status of a measuring process whose figure misses its target.
constexpr int MissedStatus = 3;

/// Measures in a new process, so that the heap that one figure leaves behind does not colour the next.
Outcome PrintInOwnProcess(const Row& row) {
    // Output still in the buffer would be copied into the child by fork and come out twice.
    std::fflush(stdout);
    const pid_t child = fork();
    if (child == 0) {
        // A game has threads, and once there has been one the standard library counts references atomically.
        std::thread([] {}).join();
        // Nothing in the child catches an exception from Measure, so it ends the child by a
        // signal. WIFEXITED is then false and the parent reports NotMeasured.
        const double figure = row.Measure();
        const bool met = figure <= row.Target;
        fmt::print("| {:<84} | {:6.2f} | {:7.2f} | {:6} |\n", row.Title, figure, row.Target, met ? "met" : "MISSED");
        // Leaves here so that the child does not go on with the parent's loop over the rows; exit
        // also flushes the row just printed.
        std::exit(met ? EXIT_SUCCESS : MissedStatus);
    }
    int status = 0;
    if (child <= 0 || waitpid(child, &status, 0) != child || !WIFEXITED(status)) {
        return Outcome::NotMeasured;
    }
    switch (WEXITSTATUS(status)) {
        case EXIT_SUCCESS:
            return Outcome::Met;
        case MissedStatus:
            return Outcome::Missed;
        default:
            return Outcome::NotMeasured;
    }
}

}  // namespace

Ratio::Ratio(const std::string& title, double target, Body subject, Body baseline) {
    // The row outlives the constructor's arguments, so the function takes both bodies over. The
    // rounds alternate between the sides, which spreads a slow spell of the machine over both.
    // Best times of 0.003 s and 0.002 s give 1.5.
    Rows().push_back({title, target, [subject = std::move(subject), baseline = std::move(baseline)] {
                          double bestSubject = std::numeric_limits<double>::infinity();
                          double bestBaseline = bestSubject;
                          for (int round = 0; round < Rounds; ++round) {
                              bestSubject = std::min(bestSubject, SecondsPerIteration(subject));
                              bestBaseline = std::min(bestBaseline, SecondsPerIteration(baseline));
                          }
                          return bestSubject / bestBaseline;
                      }});
}

Figure::Figure(const std::string& title, double target, std::function<double()> measure) {
    Rows().push_back({title, target, std::move(measure)});
}

void Shell(const std::string& command) {
    // The parentheses make the redirection cover the whole command and not just its last part.
    // Errors still reach the terminal, as only standard output is discarded.
    if (std::system(("(" + command + ") >/dev/null").c_str()) != 0) {
        throw Host::Error("Failed: " + command);
    }
}

double PeakMemoryGrowth(const std::function<void()>& action) {
    // Hands free heap pages back first. Otherwise the action could fill pages that `before`
    // already counts, and its growth would look too small.
    malloc_trim(0);
    std::ofstream("/proc/self/clear_refs") << 5;  // Starts the kernel's high-water mark anew.
    const double before = MebibytesInStatus("VmRSS:");
    action();
    return std::max(0.0, MebibytesInStatus("VmHWM:") - before);
}

}  // namespace Bench

/// Prints each figure whose title matches the pattern, if one is given, as a row of a Markdown table. Fails when a
/// figure misses its target, once every row has been printed.
int main(int argc, char** argv) {
    constexpr int WrongUse = 2;
    const std::string given = argc > 1 ? argv[1] : "";
    std::vector<const Bench::Row*> rows;
    try {
        const std::regex pattern(given, std::regex::icase);
        for (const Bench::Row& row : Bench::Rows()) {
            if (std::regex_search(row.Title, pattern)) {
                // The pointers hold only as long as Rows() does not grow, so nothing may register
                // a figure from here on.
                rows.push_back(&row);
            }
        }
    } catch (const std::regex_error& error) {
        fmt::print(stderr, "quor-bench: \"{}\" is no regular expression: {}\n", given, error.what());
        return WrongUse;
    }
    if (rows.empty()) {
        fmt::print(stderr, "quor-bench: no row's title matches \"{}\"\n", given);
        return WrongUse;
    }

    Host::Log::SetPrinting(false);
    fmt::print("| {:<84} | figure | at most |        |\n|{:-<86}|-------:|--------:|--------|\n", "what", "");
    int missed = 0;
    for (const Bench::Row* row : rows) {
        switch (Bench::PrintInOwnProcess(*row)) {
            case Bench::Outcome::Met:
                break;
            case Bench::Outcome::Missed:
                ++missed;
                break;
            case Bench::Outcome::NotMeasured:
                fmt::print(stderr, "Could not measure: {}\n", row->Title);
                // A figure that cannot be measured ends the run at once, whereas a missed one is
                // counted and the remaining rows still follow.
                return EXIT_FAILURE;
        }
    }
    if (missed > 0) {
        fmt::print(stderr, "quor-bench: {} of {} figures missed their targets\n", missed, rows.size());
        return EXIT_FAILURE;
    }
}
