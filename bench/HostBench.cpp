#include "Figures.h"
#include "Host/Engine/Task.h"
#include "Host/Engine/Waits.h"
#include "Host/System/Files.h"
#include "QuorCommon/Utils/CommonUtils.h"

namespace {

Host::Task<> WaitForEver() {
    co_await Host::WaitUntil([] { return false; });
}

Bench::Body FrameWithWaitingTasks(int count) {
    return [count](benchmark::State& state) {
        Bench::Sandbox sandbox;
        for (int i = 0; i < count; ++i) {
            WaitForEver();
        }
        for (auto _ : state) {
            sandbox.Engine.Frame(0.01f);
        }
    };
}

const Bench::Ratio waitingTasks("Frame with 1,000 waiting tasks / with 100", 12, FrameWithWaitingTasks(1'000),
                                FrameWithWaitingTasks(100));

struct LargeFile {
    StandIns::TemporaryFolder Folder;
    std::string Path = Folder / "large";

    LargeFile() { Host::Files::Write(Path, Host::Bytes(256 << 20, 7)); }
};

void ComputeHash(benchmark::State& state) {
    const LargeFile file;
    for (auto _ : state) {
        benchmark::DoNotOptimize(QuorCommon::CommonUtils::ComputeHash(file.Path));
    }
}

void Md5sum(benchmark::State& state) {
    const LargeFile file;
    for (auto _ : state) {
        Bench::Shell("md5sum " + file.Path);
    }
}

const Bench::Ratio hashTime("ComputeHash of 256 MiB / md5sum", 1.1, ComputeHash, Md5sum);

const Bench::Figure hashMemory("ComputeHash of 256 MiB: growth of memory in MiB", 4, [] {
    const LargeFile file;
    return Bench::PeakMemoryGrowth([&] { QuorCommon::CommonUtils::ComputeHash(file.Path); });
});

}  // namespace
