/*
 * Checks who owns the function object inside a Callback and how long it lives: when copies share
 * it, when it destroys its own wrapper, and when it is a coroutine that is still waiting. The
 * later tests hand such functions to the engine as posted work, routines and log listeners.
 * Lifetimes are mostly read from the use count of a shared pointer, after RunFrames has let a task
 * end or Restart has freed it.
 */
#include "Host/System/Callback.h"

#include "Host/Engine/Routine.h"
#include "Host/Engine/SceneObject.h"
#include "Host/Engine/SynchronizationContext.h"
#include "Host/Engine/Waits.h"
#include "Host/System/ScopeExit.h"
#include "Support/Allocations.h"
#include "Support/EngineTest.h"

namespace Host {
namespace {

using CallbackTest = Support::EngineTest;

TEST_F(CallbackTest, CopiesRunTheOneObjectAndAllocateNothing) {
    // Copying a closure with a string of this length would allocate, so a count of zero shows that
    // the copy shares the object.
    const Callback<int()> counter = [count = 0, ballast = std::string(100, 'x')]() mutable { return ++count; };
    int last = 0;
    EXPECT_EQ(Support::CountAllocations([&] { last = counter() + Callback<int()>(counter)(); }), 0);
    // The copy counts on from the original. Whichever operand runs first, the two calls give 1 and
    // 2.
    EXPECT_EQ(last, 1 + 2);
}

TEST_F(CallbackTest, WhatIsEmptyGivesAnUnsetOne) {
    // An empty function, an unset Callback of another signature and a null function pointer must
    // not be wrapped as if they could be called.
    for (const auto& unset : {Callback<void()>(std::function<void()>()), Callback<void()>(Callback<int()>()),
                              Callback<void()>(static_cast<void (*)()>(nullptr))}) {
        EXPECT_FALSE(unset);
        EXPECT_THROW(unset(), InvalidOperationError);
        unset.CallIfSet();
    }
}

TEST_F(CallbackTest, ItsObjectMayDestroyItWhileItRunsOrAsItIsReplaced) {
    auto owner = std::make_unique<Callback<std::string()>>();
    *owner = [&owner, text = std::string(100, 'x')] {
        // Destroys the Callback whose call is still running. The text is read after that, so the
        // call itself has to keep the closure alive.
        owner.reset();
        return text;
    };
    EXPECT_EQ((*owner)(), std::string(100, 'x'));

    // A shared pointer runs its deleter even for a null pointer. Replacing the closure therefore
    // destroys the very Callback that is being assigned to.
    owner = std::make_unique<Callback<std::string()>>();
    *owner = [guard = std::shared_ptr<void>(nullptr, [&](void*) { owner.reset(); })] { return ""; };
    const Callback<std::string()> other = [] { return ""; };
    *owner = other;
    EXPECT_FALSE(owner);
}

TEST_F(CallbackTest, ACapturingCoroutineLivesUntilItsTaskHasEndedOrIsFreed) {
    std::vector<long> holdersAtTheEnd;
    const auto captured = std::make_shared<int>();
    // NOLINTNEXTLINE(cppcoreguidelines-avoid-capturing-lambda-coroutines): as a game may write it
    const auto hook = [&holdersAtTheEnd, held = std::shared_ptr<int>()](std::shared_ptr<int> toHold) mutable -> Task<> {
        // Moves the pointer from the coroutine's parameter into the closure, so its use count now
        // tells how long the closure lives.
        held = std::move(toHold);
        // Runs when the coroutine ends and also when it is freed while waiting. It reads the
        // capture, so the closure must still exist at that moment.
        const ScopeExit note([&] { holdersAtTheEnd.push_back(held.use_count()); });
        co_await NextFrame();
    };

    // The Callback is a temporary and gone after this statement, while the coroutine still waits
    // for its frame.
    const Task<> task = Callback<Task<>(std::shared_ptr<int>)>(hook)(captured);
    RunFrames();
    EXPECT_EQ(captured.use_count(), 1);

    // Here the signature returns nothing, so no task is handed back, and the restart frees the
    // coroutine in the middle of its wait.
    Callback<void(std::shared_ptr<int>)>{hook}(captured);
    Restart();
    EXPECT_EQ(captured.use_count(), 1);
    // One entry comes from the task that ended and one from the task that was freed. Both count
    // two holders: the variable in this test and the closure.
    EXPECT_THAT(holdersAtTheEnd, testing::ElementsAre(2, 2));
}

TEST_F(CallbackTest, HooksThatHoldTheirOwnEndlessTaskGoWithTheEngine) {
    const auto captured = std::make_shared<int>();
    {
        // The closure owns the source whose task it returns. That task never completes, so waiting
        // for its end would keep the closure for good.
        const auto hook = [captured, source = TaskSource<>()] { return source.GetTask(); };
        Callback<Task<>()>{hook}();
        Callback<Task<>()>{hook}();
    }
    // The variable here and one closure for each of the two calls; the hook itself went with its
    // scope.
    EXPECT_EQ(captured.use_count(), 3);
    Restart();
    EXPECT_EQ(captured.use_count(), 1);
}

TEST_F(CallbackTest, PostedWorkAndRoutinesMayBeCapturingCoroutines) {
    const std::string text(100, 'x');
    // NOLINTNEXTLINE(cppcoreguidelines-avoid-capturing-lambda-coroutines): as a game may write it
    const auto work = [text]() -> Task<> {
        // The text is read only after this wait, when the call that began the coroutine has
        // returned.
        co_await NextFrame();
        Log::Info(text);
    };
    SynchronizationContext::Current()->Post(work);
    StartRoutine(SceneObject::Create("Runner")->AddComponent<Component>(), 0, work);
    RunFrames(2);
    EXPECT_THAT(log.Infos(), testing::ElementsAre(text, text));
}

TEST_F(CallbackTest, ALogListenerMayEndItselfAndOthersAndMakeNewOnes) {
    std::optional<LogListener> first, second, third, late;
    std::string heard;
    first.emplace([&, name = std::string(20, 'a')](LogType, const std::string&) {
        // Ends the listener that is running; its captured name is still read further down.
        first.reset();
        second.reset();
        late.emplace([&](LogType, const std::string& line) { heard += " late" + line; });
        heard += name.front();
    });
    second.emplace([&](LogType, const std::string&) { heard += " ended"; });
    third.emplace([&](LogType, const std::string& line) { heard += " third" + line; });
    Log::Info("1");
    Log::Info("2");
    // On "1" the first listener ends itself and the second, so only "a" and " third1" are heard.
    // The listener made during that line hears nothing until "2".
    EXPECT_EQ(heard, "a third1 third2 late2");
}

TEST_F(CallbackTest, ALineThatALogListenerLogsIsHeardAtOnce) {
    std::string heard;
    // The nested line comes back to this listener too, and the comparison with "1" keeps it from
    // echoing without end.
    const LogListener echo([](LogType, const std::string& line) {
        if (line == "1") {
            Log::Info("echo");
        }
    });
    const LogListener after([&](LogType, const std::string& line) { heard += line + ' '; });
    Log::Info("1");
    // The nested line is delivered in full while "1" is still on its way, so the second listener
    // hears it first.
    EXPECT_EQ(heard, "echo 1 ");
}

}  // namespace
}  // namespace Host
