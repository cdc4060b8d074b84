/*
 * Checks how tasks pass on results and failures, how waits follow the engine's frames, and what
 * becomes of suspended tasks when the engine ends. A task runs from its call to its first wait
 * that is not over, and a source resumes its waiters inside SetResult, so many checks need no
 * frame in between. Relay and Await put one more coroutine between a test and what it awaits.
 * Where time matters, RunFrames moves it on.
 */
#include "Host/Engine/Task.h"

#include "Host/Engine/SceneObject.h"
#include "Host/Engine/TaskContext.h"
#include "Host/Engine/Time.h"
#include "Host/Engine/Waits.h"
#include "Host/System/Bytes.h"
#include "Host/System/Errors.h"
#include "Host/System/ScopeExit.h"
#include "Support/EngineTest.h"

namespace Host {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;
using TaskTest = Support::EngineTest;

template <class T>
Task<T> Relay(Task<T> task) {
    // Moving gives up this coroutine's own hold on the task, without which a sole owner could not
    // be told from one of several.
    co_return co_await std::move(task);
}

template <class Wait>
Task<> Await(Wait wait) {
    co_await wait;
}

Task<> FailNextFrame(std::string message) {
    co_await NextFrame();
    throw Error(message);
}

TEST_F(TaskTest, SourceAnswersEveryWaiterOnceWhetherItCameEarlyOrLate) {
    const TaskSource<std::string> source;
    const auto first = Relay(source.GetTask());
    const auto second = Relay(source.GetTask());
    EXPECT_THROW(first.Result(), InvalidOperationError);

    // A refused null leaves the source unanswered, so the result set next still counts.
    EXPECT_THROW(source.SetFailure(nullptr), ArgumentError);
    source.SetResult("answer");
    // The first answer stands, and later ones are ignored without raising.
    source.SetResult("too late");
    source.SetFailure(std::make_exception_ptr(Error("too late")));
    for (const auto& task : {first, second, Relay(source.GetTask())}) {
        EXPECT_EQ(task.Result(), "answer");
    }
}

TEST_F(TaskTest, AResultThatOnlyOneCanSeeIsNotCopied) {
    const std::uint8_t* made = nullptr;
    const auto make = [](const std::uint8_t** where) -> Task<Bytes> {
        co_await NextFrame();
        // The buffer's address is noted here and compared at the far end of two awaits. A copy on
        // the way would have a buffer of its own.
        Bytes bytes(100);
        *where = bytes.data();
        co_return bytes;
    };
    const auto receive = [](Task<Bytes> task) -> Task<const std::uint8_t*> {
        const Bytes bytes = co_await std::move(task);
        co_return bytes.data();
    };
    const auto received = receive(Relay(make(&made)));
    RunFrames();
    EXPECT_EQ(received.Result(), made);
}

TEST_F(TaskTest, AResultThatCannotBeCopiedGoesToTheFirstWaiter) {
    const TaskSource<std::unique_ptr<int>> source;
    const auto first = Relay(source.GetTask());
    const auto second = Relay(source.GetTask());
    source.SetResult(std::make_unique<int>(7));
    EXPECT_THAT(first.Result(), testing::Pointee(7));
    // The first waiter has moved the pointer out, so the second gets an error instead of a null
    // pointer.
    EXPECT_THROW(second.Result(), InvalidOperationError);
}

TEST_F(TaskTest, AFailureReachesItsWaiterOrElseTheLog) {
    // Nobody holds or awaits this task, so its failure can only go to the log, while the awaited
    // ones below must stay out of it.
    FailNextFrame("dropped");
    EXPECT_THAT([&] { Finish(Relay(FailNextFrame("awaited"))); }, testing::ThrowsMessage<Error>("awaited"));
    // The condition itself raises here, and that has to surface in the coroutine that waits on it.
    EXPECT_THROW(Finish(Await(WaitUntil([] { return Time::FrameCount() > 2 ? throw RangeError("") : false; }))),
                 RangeError);
    EXPECT_THAT(log.Exceptions(), ElementsAre("dropped"));
}

TEST_F(TaskTest, AMillionAwaitsOfFinishedTasksDoNotGrowTheStack) {
    const auto sum = []() -> Task<int> {
        int total = 0;
        for (int i = 0; i < 1'000'000; ++i) {
            // Awaiting a finished task has to go straight on. If each await left a call on the
            // stack, a million of them would overflow it.
            total += co_await CompletedTask(1);
        }
        co_return total;
    };
    EXPECT_EQ(sum().Result(), 1'000'000);
}

TEST_F(TaskTest, WaitsFollowFramesAndScaledTime) {
    EXPECT_TRUE(Await(WaitUntil([] { return true; })).IsDone());
    // Even a wait of zero seconds does not end at once, unlike a condition that already holds.
    EXPECT_FALSE(Await(WaitSeconds(0)).IsDone());

    Time::SetTimeScale(0.5f);
    const auto twoSeconds = Await(WaitSeconds(2));
    // Three frames of one second at half speed make 1.5 of the 2 seconds. The ten at scale 0 add
    // nothing, and the last one adds the missing 0.5.
    RunFrames(3, 1);
    Time::SetTimeScale(0);
    RunFrames(10, 1);
    EXPECT_FALSE(twoSeconds.IsDone());
    EXPECT_EQ(Time::UnscaledDeltaTime(), 1);
    Time::SetTimeScale(0.5f);
    RunFrames(1, 1);
    EXPECT_TRUE(twoSeconds.IsDone());
}

TEST_F(TaskTest, NextFrameBegunInAnUpdateSkipsThatFramesWaits) {
    struct Starter : Component {
        std::optional<Task<>> Waiting;
        // Start runs inside the first frame, so the wait must last into the second instead of
        // ending later in the same one.
        void Start() override { Waiting = Await(NextFrame()); }
    };
    const auto starter = SceneObject::Create("Starter")->AddComponent<Starter>();
    RunFrames();
    EXPECT_FALSE(starter->Waiting->IsDone());
    RunFrames();
    EXPECT_TRUE(starter->Waiting->IsDone());
}

TEST_F(TaskTest, AnEndingEngineFreesSuspendedTasksAndResumesNone) {
    struct AnswersAsItGoes : Component {
        TaskSource<> Source;
        void OnDestroy() override { Source.SetResult(); }
    };
    std::vector<std::string> events;
    const auto wait = [](Task<> task, std::vector<std::string>* seen) -> Task<> {
        // Runs when the coroutine's frame is destroyed, whether or not the body got past its wait.
        const ScopeExit note([seen] { seen->push_back("freed"); });
        co_await task;
        seen->push_back("resumed");
    };
    const TaskSource<> survivor;
    // The four tasks wait on a source that outlives the engine, on engine time, on something that
    // nothing resumes, and on a source answered during the shutdown itself.
    wait(survivor.GetTask(), &events);
    wait(Await(WaitSeconds(100)), &events);
    wait(Await(std::suspend_always()), &events);  // As a wait of the game's own making.
    wait(SceneObject::Create("Object")->AddComponent<AnswersAsItGoes>()->Source.GetTask(), &events);

    Restart();
    // The waiter's frame is already gone, so this late answer must not try to resume it.
    survivor.SetResult();
    EXPECT_THAT(events, ElementsAre("freed", "freed", "freed", "freed"));
    EXPECT_THAT(log.All(), IsEmpty());
}

TEST_F(TaskTest, AFailureWithoutAnExceptionCanStillBeReported) {
    // Rethrowing a null exception pointer is undefined, so null has to be dealt with before the
    // message is looked up.
    Log::Exception(nullptr);
    EXPECT_EQ(MessageOf(nullptr), "No exception");
    EXPECT_THAT(log.Exceptions(), testing::ElementsAre("No exception"));
}

/// Writes down what it works for at its start and after each of its waits: a task, a source and a frame wait.
Task<> NoteWhatItWorksFor(std::vector<TaskContextValue>* notes, Task<> task, Task<> source) {
    notes->push_back(TaskContext::Current());
    co_await task;
    notes->push_back(TaskContext::Current());
    co_await source;
    notes->push_back(TaskContext::Current());
    co_await NextFrame();
    notes->push_back(TaskContext::Current());
}

TEST_F(TaskTest, ATaskWorksForWhatItsStarterDidAfterEveryWaitAndItsResumerGetsItsOwnBack) {
    const TaskSource<> first;
    const TaskSource<> second;
    std::vector<TaskContextValue> notes;
    // Run(7) is over as soon as the task first suspends, so the later notes read 7 only if the
    // task carries the value along.
    const auto task =
        TaskContext::Run(7, [&] { return NoteWhatItWorksFor(&notes, Relay(first.GetTask()), second.GetTask()); });
    EXPECT_EQ(TaskContext::Current(), 0U);

    TaskContext::Run(8, [&] {
        // The task resumes inside this call, under 7, and 8 must be back when the call returns.
        first.SetResult();
        EXPECT_EQ(TaskContext::Current(), 8U) << "the resumer's own";
    });
    second.SetResult();
    EXPECT_EQ(TaskContext::Current(), 0U);
    RunFrames(2);
    EXPECT_TRUE(task.IsDone());
    EXPECT_THAT(notes, ElementsAre(7U, 7U, 7U, 7U));
    // Run also has to restore the previous value when its function raises.
    EXPECT_THROW(TaskContext::Run(9, [] { throw Error("raised"); }), Error);
    EXPECT_EQ(TaskContext::Current(), 0U);
}

}  // namespace
}  // namespace Host
