#include <chrono>
#include <thread>

#include "../tests/QuorVersionFlow/Deployment.h"
#include "Figures.h"
#include "Host/System/Errors.h"
#include "Host/System/Files.h"
#include "Host/System/Format.h"
#include "QuorVersionFlow/VersionFlow.h"
#include "StandIns/FileServer.h"

namespace {

using namespace QuorCommon;

constexpr int FileCount = 16;
constexpr int FileMebibytes = 16;

struct SilentView final : IVersionFlowView {
    void SetTextInfo(const std::string&) override {}
    void SetProgress(float) override {}
    void SetTotalProgress(float) override {}
    Task<bool> OnShowDialog(std::string info, bool) override { throw Host::Error(info); }
};

/// A device with build 1.0.0.0, and a server whose released version is a large patch and whose pending one is the
/// build's own.
class Installation {
public:
    Installation() {
        std::vector<StandIns::FileServer::File> files;
        for (int i = 1; i <= FileCount; ++i) {
            files.push_back({Host::Format("{0}.bundle", i), std::string(FileMebibytes << 20, static_cast<char>(i))});
        }
        _server.Publish("1.0.1.0", files);
        _server.Put("pending.txt", "1.0.0.0");
        SetBuildVersion("1.0.0.0");
    }

    void StartWithPatch() { Run(false); }
    void StartWithoutPatch() { Run(true); }

    /// Fetches the patch's files into the folder "tools".
    void Curl() const {
        Bench::Shell(
            Host::Format("curl -sf --noproxy '*' --create-dirs -o '{0}/#1' '{1}/sample/android/1.0.1.0/[1-{2}].bundle'",
                         _toolsFolder, _server.Url(), FileCount));
    }
    void Md5sum() const { Bench::Shell(Host::Format("md5sum {0}/*", _toolsFolder)); }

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
            std::this_thread::sleep_until(frameStart + std::chrono::microseconds(1'000'000 / 60));
            frameStart = std::chrono::steady_clock::now();
            _sandbox.Engine.Frame(1.0f / 60);
        }
        if (!start.Result()) {
            throw Host::Error("The version flow failed");
        }
    }

    StandIns::FileServer _server;
    Bench::Sandbox _sandbox;
    std::string _toolsFolder = _sandbox.Folder / "tools";
};

using Step = std::function<void(Installation&)>;

/// Times `measured` on a device that has been emptied and then prepared.
Bench::Body After(Step prepare, Step measured) {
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
                                      Installation installation;
                                      return Bench::PeakMemoryGrowth([&] { installation.StartWithPatch(); });
                                  });

const Bench::Ratio installTime("Patch of 256 MiB installed and verified / curl and md5sum", 1.25,
                               After(Nothing, &Installation::StartWithPatch), After(Nothing, [](Installation& device) {
                                   device.Curl();
                                   device.Md5sum();
                               }));

const Bench::Ratio startTime("Patch of 256 MiB: a start with it / md5sum and a start without it", 1.1,
                             After(&Installation::StartWithPatch, &Installation::StartWithPatch),
                             After(&Installation::Curl, [](Installation& device) {
                                 device.Md5sum();
                                 device.StartWithoutPatch();
                             }));

}  // namespace
