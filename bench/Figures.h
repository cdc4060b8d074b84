#pragma once

#include <functional>
#include <string>

#include <benchmark/benchmark.h>

#include "Host/Engine/Engine.h"
#include "StandIns/TemporaryFolder.h"

namespace Bench {

using Body = std::function<void(benchmark::State&)>;

/// Registers a target on speed: an iteration of `subject` takes at most `target` times as long as one of `baseline`.
/// Both run in turn, several times, and their best real times are compared.
struct Ratio {
    Ratio(const std::string& title, double target, Body subject, Body baseline);
};

/// Registers a target on anything else: what `measure` gives, once, is at most `target`.
struct Figure {
    Figure(const std::string& title, double target, std::function<double()> measure);
};

/// An engine in a temporary folder.
struct Sandbox {
    StandIns::TemporaryFolder Folder;
    Host::Engine Engine{{.PersistentDataPath = Folder / "data", .DataPath = Folder / "base.apk"}};
};

/// Runs a shell command, without its output, and raises when it fails.
void Shell(const std::string& command);

/// The most memory that the process holds at any moment of the action beyond what it held before, in MiB.
double PeakMemoryGrowth(const std::function<void()>& action);

}  // namespace Bench
