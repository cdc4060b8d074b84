#pragma once

#include <functional>
#include <optional>
#include <string>

#include <gmock/gmock.h>

#include "Host/Engine/Engine.h"
#include "Host/Engine/Task.h"
#include "StandIns/TemporaryFolder.h"
#include "Support/LogRecorder.h"

namespace Support {

/// A test with an engine of its own, in a temporary folder, and a record of the log.
class EngineTest : public testing::Test {
protected:
    static constexpr float FrameTime = 1.0f / 60;

    EngineTest() { Restart(); }

    /// Ends the engine and starts another with `options`, as a new launch does.
    void Restart();

    void RunFrames(int count = 1, float seconds = FrameTime);

    /// Runs frames until the condition holds. When that takes too long in real time, the test fails.
    void RunUntil(const std::function<bool()>& condition);

    /// Runs frames until the task has ended, and gives its value or raises its failure.
    template <class T>
    T Finish(const Host::Task<T>& task) {
        RunUntil([&] { return task.IsDone(); });
        return task.Result();
    }

    StandIns::TemporaryFolder folder;
    LogRecorder log;
    Host::EngineOptions options{.PersistentDataPath = folder / "data", .DataPath = folder / "base.apk"};
    std::optional<Host::Engine> engine;
};

}  // namespace Support
