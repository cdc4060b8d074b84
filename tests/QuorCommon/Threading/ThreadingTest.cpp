/*
 * Checks how work reaches the main thread and how coroutines wait on a component. RunFrames and
 * RunUntil advance the engine by hand, and queued work and pending waits go on only then. Work
 * that runs at once throws to its caller, while an error from queued work ends up in the log.
 */
#include <thread>

#include "Host/Engine/SceneObject.h"
#include "Host/Engine/Time.h"
#include "Host/System/Errors.h"
#include "Host/System/Threads.h"
#include "QuorCommon/Threading/AsyncWaitExtension.h"
#include "QuorCommon/Threading/MainThreadSynchronizer.h"
#include "Support/EngineTest.h"

namespace QuorCommon {
namespace {

using DispatchTest = Support::EngineTest;

TEST_F(DispatchTest, RunsAtOnceOnlyUnderTheCapturedContext) {
    const auto fail = [] { throw Host::Error("failed"); };
    EXPECT_THROW(MainThreadSynchronizer::Dispatch(fail), Host::Error);

    // With another context current on the same thread, Dispatch queues the call instead of running
    // it, so the throw turns into a log entry once frames run.
    Host::SynchronizationContext::SetCurrent(std::make_shared<Host::WorkQueue>());
    MainThreadSynchronizer::Dispatch(fail);
    EXPECT_EQ(log.All(), "");
    RunFrames();
    EXPECT_EQ(log.All(), "failed\n");
}

TEST_F(DispatchTest, WorkersReachTheMainThreadInPostingOrder) {
    constexpr int Count = 300;
    // Filled and measured on the main thread alone, so no lock is needed. They are declared before
    // the threads, whose destructors join, and so outlive both workers.
    std::vector<int> seen[2];
    const auto work = [](std::vector<int>* list) {
        for (int i = 0; i < Count; ++i) {
            MainThreadSynchronizer::Dispatch([list, i] {
                EXPECT_EQ(Host::ManagedThreadId(), MainThreadSynchronizer::MainThreadId());
                list->push_back(i);
            });
        }
    };
    const std::jthread first(work, &seen[0]);
    const std::jthread second(work, &seen[1]);
    RunUntil([&] { return seen[0].size() + seen[1].size() == 2 * Count; });
    EXPECT_TRUE(std::ranges::is_sorted(seen[0]) && std::ranges::is_sorted(seen[1]));
}

TEST_F(DispatchTest, AWorkerMayOutliveTheEngine) {
    int runs = 0;
    const std::jthread worker([&](const std::stop_token& stop) {
        while (!stop.stop_requested()) {
            MainThreadSynchronizer::Dispatch([&] { ++runs; });
            std::this_thread::yield();
        }
    });
    for (int launch = 0; launch < 5; ++launch) {
        Restart();
        // Cleared after the restart, so that the wait below ends through a call that the new
        // engine ran.
        runs = 0;
        RunUntil([&] { return runs > 0; });
    }
}

class RunnerWaitTest : public Support::EngineTest {
protected:
    static Task<> Await(auto wait) { co_await wait; }

    Ref<Host::Component> runner = SceneObject::Create("Hero")->AddComponent<Host::Component>();
};

TEST_F(RunnerWaitTest, WaitsForTheNextFrameOrForScaledTime) {
    // At half speed a frame of 1 second adds 0.5, so the wait for 2 seconds stands at 1.5 after
    // three frames and ends in the fourth. Disabling the component stops neither wait.
    Host::Time::SetTimeScale(0.5f);
    const auto update = Await(AsyncWaitExtension::WaitForUpdate(runner));
    const auto seconds = Await(AsyncWaitExtension::WaitForSeconds(runner, 2));
    runner->SetEnabled(false);
    EXPECT_FALSE(update.IsDone());
    RunFrames(1, 1);
    EXPECT_TRUE(update.IsDone());
    RunFrames(2, 1);
    EXPECT_FALSE(seconds.IsDone());
    RunFrames(1, 1);
    EXPECT_TRUE(seconds.IsDone());
}

TEST_F(RunnerWaitTest, StopsWithItsRunnerWithoutAWord) {
    const auto interrupted = Await(AsyncWaitExtension::WaitForUpdate(runner));
    runner->Owner()->SetActive(false);
    // Activating the owner again does not revive the wait that its deactivation broke off.
    runner->Owner()->SetActive(true);
    const auto destroyed = Await(AsyncWaitExtension::WaitForSeconds(runner, 2));
    RunFrames(1, 1);
    Host::DestroyImmediate(runner);
    const auto neverBegun = Await(AsyncWaitExtension::WaitForUpdate(runner));
    RunFrames(3, 1);
    EXPECT_FALSE(interrupted.IsDone() || destroyed.IsDone() || neverBegun.IsDone());
    EXPECT_EQ(log.All(), "");
}

TEST_F(RunnerWaitTest, AnInactiveRunnerIsReplacedWithAWarning) {
    runner->Owner()->SetActive(false);
    Finish(Await(AsyncWaitExtension::WaitForUpdate(runner)));
    EXPECT_THAT(log.Warnings(),
                testing::ElementsAre("Hero Hero 没有激活，会导致协程启动失败。使用全局runner替换之，请速处理!"));
}

}  // namespace
}  // namespace QuorCommon
