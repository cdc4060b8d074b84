#include <chrono>
#include <iostream>
#include <thread>
#include <utility>

#include "Host/Engine/Application.h"
#include "Host/Engine/Engine.h"
#include "Host/System/Errors.h"
#include "Launcher.h"
#include "Options.h"
#include "StandIns/TemporaryFolder.h"
#include "Terminal.h"
#include "World.h"

namespace Sample {
namespace {

enum ExitStatus { Succeeded = 0, StepFailed = 1, WrongUse = 2 };

/// The frame loop, which a real engine has of its own. Raises what the launch failed with.
void RunFrames(Host::Engine& engine, const Host::Task<>& launch) {
    using Seconds = std::chrono::duration<float>;
    const Seconds frameTime(1.0f / static_cast<float>(Host::Application::TargetFrameRate()));
    auto lastFrame = std::chrono::steady_clock::now();
    while (!launch.IsDone()) {
        // A forced update never lets the launch go on: it opens the store, or quits.
        if (const auto& opened = Host::Application::OpenedUrls(); !opened.empty()) {
            throw Host::Error("a new package is needed, from " + opened.front());
        }
        if (Host::Application::IsQuitRequested()) {
            throw Host::Error("the application was asked to quit");
        }
        std::this_thread::sleep_for(frameTime - (std::chrono::steady_clock::now() - lastFrame));
        const auto now = std::chrono::steady_clock::now();
        engine.Frame(Seconds(now - std::exchange(lastFrame, now)).count());
    }
    launch.Result();
}

ExitStatus Run(std::span<const char* const> arguments) {
    ExitStatus failure = WrongUse;
    try {
        const Options options = Options::Parse(arguments);
        if (options.Help) {
            std::cout << Options::Usage;
            return Succeeded;
        }
        const TerminalLog log(options.Verbose);
        const StandIns::TemporaryFolder folder;
        Host::Engine engine(
            {.PersistentDataPath = options.DataDir.value_or(folder / "data"), .DataPath = folder / "base.apk"});
        Host::Application::SetTargetFrameRate(60);
        const World world(options);

        failure = StepFailed;
        RunFrames(engine, Launch(world.Deployment(), world.Player(), options.Until));
        return Succeeded;
    } catch (const std::exception& error) {
        std::cerr << "quor-sample: " << error.what() << (failure == WrongUse ? " (see --help)\n" : "\n");
        return failure;
    }
}

}  // namespace
}  // namespace Sample

int main(int argc, char** argv) {
    return Sample::Run({argv + 1, argv + argc});
}
