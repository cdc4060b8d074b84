/*
 * Measures the installing, checking and loading of patches from a local file server, in time
 * against curl and md5sum, and in memory against fixed limits. An Installation holds the server,
 * an engine in its sandbox and a folder for the tools. Its Start methods drive the version flow
 * frame by frame until it is done, while Curl and Md5sum do comparable work through the shell.
 * After turns such steps into a timed body; the other figures create their Installation themselves
 * and call the steps in the order they need.
 */
#include <algorithm>
#include <chrono>
#include <thread>

#include "../tests/QuorVersionFlow/Deployment.h"
#include "Figures.h"
#include "Host/System/Errors.h"
#include "Host/System/Files.h"
#include "Host/System/Format.h"
#include "QuorVersionFlow/PatchedBundleLoader.h"
#include "QuorVersionFlow/VersionFlow.h"
#include "StandIns/FileServer.h"

namespace {

using namespace QuorCommon;

constexpr int FileCount = 16;
constexpr int FileMebibytes = 16;

using Files = std::vector<StandIns::FileServer::File>;

// Numbering starts at 1 to match the range that Curl requests. Each file is filled with its own
// number, so the 16 files of the default patch differ in content.
Files NumberedFiles(int count, std::size_t size) {
    Files files;
    for (int i = 1; i <= count; ++i) {
        files.push_back({Host::Format("{0}.bundle", i), std::string(size, static_cast<char>(i))});
    }
    return files;
}

struct SilentView final : IVersionFlowView {
    void SetTextInfo(const std::string&) override {}
    void SetProgress(float) override {}
    void SetTotalProgress(float) override {}
    // Nobody is there to answer a dialog, so asking for one throws instead of returning a task to
    // wait for.
    Task<bool> OnShowDialog(std::string info, bool) override { throw Host::Error(info); }
};

/// A device with build 1.0.0.0, and a server whose released version is a large patch and whose pending one is the
/// build's own.
class Installation {
public:
    // 16 << 20 is 16 MiB a file, and 16 files make the 256 MiB that the titles mention.
    explicit Installation(const Files& files = NumberedFiles(FileCount, FileMebibytes << 20)) {
        _server.Publish("1.0.1.0", files);
        _server.Put("pending.txt", "1.0.0.0");
        SetBuildVersion("1.0.0.0");
    }

    StandIns::FileServer& Server() { return _server; }

    void StartWithPatch() { Run(false); }
    void StartWithoutPatch() { Run(true); }

    /// Fetches the patch's files into the folder "tools".
    void Curl() const {
        // curl expands [1-16] itself and puts the number in place of #1. With -f an HTTP error
        // makes the command fail, which Shell turns into an exception.
        Bench::Shell(
            Host::Format("curl -sf --noproxy '*' --create-dirs -o '{0}/#1' '{1}/sample/android/1.0.1.0/[1-{2}].bundle'",
                         _toolsFolder, _server.Url(), FileCount));
    }
    void Md5sum() const { Bench::Shell(Host::Format("md5sum {0}/*", _toolsFolder)); }

    // Clears the results of both sides, so that one set-up serves the flow as well as the tools.
    void RemoveAll() const {
        VersionFlow::UninstallPatch();
        Host::Files::RemoveFolder(_toolsFolder);
    }

private:
    /// At 60 frames a second, as a device does: a frame that is late is not made up for.
    void Run(bool isPendingRelease) {
        const auto start = VersionFlow::Start(std::make_shared<Deployment>(_server.Url(), _server.Url()), "",
                                              std::make_shared<SilentView>(), isPendingRelease);
        for (auto frameStart = std::chrono::steady_clock::now(); !start.IsDone();) {
            // The division is in whole numbers and gives 16,666 microseconds. After a frame of 20
            // ms the moment has already passed, so the next one starts at once and its successor
            // is timed from there.
            std::this_thread::sleep_until(frameStart + std::chrono::microseconds(1'000'000 / 60));
            frameStart = std::chrono::steady_clock::now();
            _sandbox.Engine.Frame(1.0f / 60);
        }
        // A flow that gave up early would otherwise pass for a quick one.
        if (!start.Result()) {
            throw Host::Error("The version flow failed");
        }
    }

    StandIns::FileServer _server;
    Bench::Sandbox _sandbox;
    // Built from _sandbox, so it has to be declared after it.
    std::string _toolsFolder = _sandbox.Folder / "tools";
};

using Step = std::function<void(Installation&)>;

/// Times `measured` on a device that has been emptied and then prepared.
Bench::Body After(Step prepare, Step measured) {
    // One Installation serves all iterations, so the patch is generated and published only once,
    // outside the timing.
    return [=](benchmark::State& state) {
        Installation installation;
        for (auto _ : state) {
            state.PauseTiming();
            installation.RemoveAll();
            prepare(installation);
            state.ResumeTiming();
            measured(installation);
        }
    };
}

void Nothing(Installation&) {}

// The server runs in this process, so its copy of the file that it is sending counts too. This figure comes
// first, before the others leave buffers of that size with the allocator.
const Bench::Figure installMemory("Patch of 256 MiB in 16 files installed: growth of memory in MiB", FileMebibytes + 64,
                                  [] {
                                      // Made before the measured action, so the memory that it
                                      // takes to set up the server belongs to the starting level
                                      // and not to the growth.
                                      Installation installation;
                                      return Bench::PeakMemoryGrowth([&] { installation.StartWithPatch(); });
                                  });

// std::function calls a pointer to a member function on its first argument, so the methods of
// Installation fit Step as they are.
const Bench::Ratio installTime("Patch of 256 MiB installed and verified / curl and md5sum", 0.8,
                               After(Nothing, &Installation::StartWithPatch), After(Nothing, [](Installation& device) {
                                   device.Curl();
                                   device.Md5sum();
                               }));

double BestSeconds(Installation& device, const Step& step) {
    // An hour is merely a start that any real step undercuts; the fastest of five rounds is what
    // counts.
    std::chrono::duration<double> best = std::chrono::hours(1);
    for (int round = 0; round < 5; ++round) {
        const auto start = std::chrono::steady_clock::now();
        step(device);
        best = std::min<std::chrono::duration<double>>(best, std::chrono::steady_clock::now() - start);
    }
    return best.count();
}

// The order matters. The start without a patch is timed while none is installed; then one untimed
// start installs it, so that the later ones find it in place, and Curl provides the files for
// md5sum. With 0.3 s, 0.1 s and 0.8 s the figure is (0.3 - 0.1) / 0.8 = 0.25.
const Bench::Figure startTime("Patch of 256 MiB: what it adds to a start / md5sum", 0.35, [] {
    Installation device;
    const double without = BestSeconds(device, &Installation::StartWithoutPatch);
    device.StartWithPatch();
    device.Curl();
    return (BestSeconds(device, &Installation::StartWithPatch) - without) / BestSeconds(device, &Installation::Md5sum);
});

constexpr std::size_t LargeFileMebibytes = 140;

/// The growth of memory while one large file is installed, whose length the answer does not announce.
double MemoryForChunks(bool isCompressed) {
    // The published file is all zeros, so that 140 chunks of 1 MiB of zeros add up to the same
    // content.
    Installation device({{"large.bundle", std::string(LargeFileMebibytes << 20, '\0')}});
    const StandIns::TemporaryFolder folder;
    // For the compressed case the chunk is a complete gzip member, and members placed one after
    // another unpack to their joined contents.
    Bench::Shell(Host::Format("head -c 1M /dev/zero | {0} >{1}", isCompressed ? "gzip" : "cat", folder / "chunk"));
    // Has to be arranged before the start below, which is what requests the file.
    device.Server().AnswerOnce("1.0.1.0/large.bundle",
                               {.Body = std::string(Host::AsChars(Host::Files::ReadBytes(folder / "chunk"))),
                                .ContentEncoding = isCompressed ? "gzip" : "",
                                .Chunks = LargeFileMebibytes});
    // By now the 140 MiB string and the chunk have been made, so neither adds to the growth.
    return Bench::PeakMemoryGrowth([&] { device.StartWithPatch(); });
}

const Bench::Figure chunkedMemory("Patch file of 140 MiB, sent in chunks: growth of memory in MiB",
                                  LargeFileMebibytes + 64, [] { return MemoryForChunks(false); });

const Bench::Figure compressedMemory("Patch file of 140 MiB, sent compressed: growth of memory in MiB",
                                     LargeFileMebibytes + 64, [] { return MemoryForChunks(true); });

Bench::Body MakeLoader(int names) {
    return [=](benchmark::State& state) {
        const Bench::Sandbox sandbox;
        SetBuildVersion("1.0.0.0");
        // The folder must exist before the list is written into it.
        Host::Files::CreateFolder(VersionFlow::PatchBundleLocalFolder());
        // The files are empty because only the number of names in the list matters here.
        Host::Files::Write(VersionFlow::LocalPatchPath(),
                           Host::AsBytes(StandIns::FileServer::PatchList("1.0.1.0", NumberedFiles(names, 0))));
        for (auto _ : state) {
            // The timed iteration is the loader's construction together with its destruction.
            const VersionFlow::AssetBundleLoader loader;
        }
    };
}

// With ten times the names, linear work gives about 10, and comparing each name with all the
// others would give about 100.
const Bench::Ratio loaderTime("Patched loader made over 20,000 names / 2,000", 12, MakeLoader(20'000),
                              MakeLoader(2'000));

}  // namespace
