/*
 * Drives timers through hand-run frames and compares what their callbacks say with an expected
 * trace. Say and SayState append to one string; Frames closes each frame with a full stop, hands
 * the string over and empties it. Text from calls made before Frames therefore stands ahead of the
 * first frame's own. Registered shows which timers the manager still holds, which tells a finished
 * timer from an idle one.
 */
#include "QuorCommon/Timers/Timer.h"

#include "Host/Engine/Scene.h"
#include "Host/Engine/SceneObject.h"
#include "Host/Engine/Time.h"
#include "Host/Engine/Waits.h"
#include "Host/System/DateTime.h"
#include "Host/System/Errors.h"
#include "Host/System/Format.h"
#include "QuorCommon/Timers/TimerExtension.h"
#include "QuorCommon/Timers/TimerManager.h"
#include "Support/Allocations.h"
#include "Support/EngineTest.h"

namespace QuorCommon {
namespace {

using namespace std::chrono_literals;
using enum Timer::State;
using testing::ElementsAre;
using testing::IsEmpty;

class TimerTest : public Support::EngineTest {
protected:
    static const std::vector<TimerPtr>& Registered() { return TimerManager::Instance()->GetCurrentList(); }
    static Task<Timer::State> Await(TimerPtr timer) { co_return co_await timer; }

    /// A callback of any kind that adds to the trace.
    auto Say(std::string text) {
        return [this, text = std::move(text)](auto&&...) { trace += text; };
    }

    Timer::StateCallback SayState() {
        return [this](Timer::State state, Timer&) { trace += Host::ToString(state) + ' '; };
    }

    /// What the callbacks have said, with a full stop after each frame.
    std::string Frames(int count, float seconds = 1) {
        for (int i = 0; i < count; ++i) {
            RunFrames(1, seconds);
            trace += '.';
        }
        return std::exchange(trace, {});
    }

    std::string trace;
};

TEST_F(TimerTest, CompletesInTheTickAfterItsSpanIsUsedUp) {
    Timer::DelayAction(1, Say("a"));
    Timer::DelayActionNextFrame(Say("n"));
    const auto idle = Timer::DelayAction(0, Say("never"), "", false);
    engine->CurrentScene().Unload();
    // Two frames of 0.5 use up the span of 1, and the action follows in frame 3. The idle timer
    // was not started, so even its span of 0 does not end it and it stays in the list.
    EXPECT_EQ(Frames(4, 0.5f), "n..a..");
    EXPECT_THAT(Registered(), ElementsAre(idle));
    EXPECT_EQ(TimerManager::Instance()->Name(), "[TimerManager]");
}

TEST_F(TimerTest, RepeatsAtMostOnceATickOnScaledTime) {
    Timer::Repeat(3, 1, Say("r"), Say("c"));
    EXPECT_EQ(Frames(5), "r.r.r.c..");

    const auto endless = Timer::EndlessRepeat(1, Say("e"));
    // One frame of 2.5 seconds passes two intervals but calls back once. At a quarter of the speed
    // the time then goes 2.75, 3, 3.25, so the third interval falls in the second frame.
    EXPECT_EQ(Frames(1, 2.5f), "e.");
    EXPECT_EQ(endless->RepeatCount(), 2);
    Host::Time::SetTimeScale(0.25f);
    EXPECT_EQ(Frames(3), ".e..");
    EXPECT_EQ(endless->Progress(), 0);
}

TEST_F(TimerTest, TheRepeatCountIsDefinedForEveryInterval) {
    const auto none = Timer::EndlessRepeat(0, Say("0"));
    const auto tiny = Timer::EndlessRepeat(1e-20f);
    // With no time gone by, an interval of 0 reports nothing. After that its count sits at the
    // lowest int and no longer changes, so the callback speaks once in two frames.
    EXPECT_EQ(Frames(1, 0), ".");
    EXPECT_EQ(Frames(2), "0..");
    EXPECT_EQ(none->RepeatCount(), -2147483648);
    EXPECT_EQ(tiny->RepeatCount(), 2147483647);
}

TEST_F(TimerTest, ATweenEndsOnOneAlsoWithoutASpan) {
    const auto report = [this](float progress) { trace += Host::ToString(progress) + ' '; };
    Timer::Tween(2, report);
    // 1.5 of 2 seconds is 0.75. The next frame brings the time to 3, reported as 1, and the tick
    // that completes the timer reports 1 once more.
    EXPECT_EQ(Frames(4, 1.5f), "0.75 .1 .1 ..");
    Timer::Tween(0, report);
    EXPECT_EQ(Frames(2), "1 ..");

    const auto curved = Timer::Tween(2, report, Host::AnimationCurve::Linear(10, 20));
    // Sets the elapsed time to 1.5 * 2 = 3 without a cap, so 2 - 3 = -1 is left, and reports at
    // once. The curve gives its end value 20 beyond 1, and 15 halfway.
    curved->SetProgress(1.5f);
    EXPECT_EQ(curved->TimeLeft(), -1);
    curved->Restart();
    EXPECT_EQ(Frames(1), "20 15 .");
}

TEST_F(TimerTest, TellsEachRealChangeOfState) {
    const auto timer = Timer::Create()->SetTimeSpan(1)->SetOnStateChanged(SayState())->SetOnComplete(Say("done "));
    // Pause on an idle timer and a second Run say nothing. The last Restart finds the timer
    // running and so passes through Idle.
    timer->Pause()->Run()->Run()->Pause()->Restart()->Restart();
    EXPECT_EQ(Frames(3), "Running Idle Running Idle Running .Completed done ..");
    // The elapsed time is still 1, so the timer completes in its next tick, which keeps a fixed
    // order: state, completion, kill, then progress.
    timer->Pause()->Run()->SetIsAutoKill(true)->SetOnProgressUpdate(Say("progress"));
    EXPECT_EQ(Frames(1), "Running Completed done Killed progress.");
    TimerExtension::TryKill(timer->Pause());
    EXPECT_TRUE(TimerExtension::IsRunning(timer->Run()));
    EXPECT_EQ(Frames(1), "Running .") << "a timer that has been removed is never ticked again";
}

TEST_F(TimerTest, AStateCallbackThatRestartsTheTimerAvertsItsCompletion) {
    Timer::DelayAction(1, Say("done"))->SetOnStateChanged([this](Timer::State state, Timer& timer) {
        if (state == Completed) {
            // The timer is no longer Completed when this callback returns, so "done" waits for the
            // restarted span, which is used up in frame 3 and completes in frame 4.
            timer.SetOnStateChanged(SayState())->Restart();
        }
    });
    EXPECT_EQ(Frames(4), ".Idle Running ..Completed doneKilled .");
}

TEST_F(TimerTest, EndsWithItsHostOrItsCondition) {
    const auto host = SceneObject::Create("Host");
    Timer::UpdateInEveryFrame(Say("h"))->BindHost(host);
    Timer::UpdateInEveryFrame(Say("never"))->BindHost({});
    Timer::UpdateUntilReturnTrue([&] {
        trace += 'u';
        return !host;
    });
    // The host still exists during the next frame's callbacks, so h speaks once, and u needs a
    // second frame to see the host gone.
    Host::Destroy(host);
    EXPECT_EQ(Frames(3), "hu.u..");
    EXPECT_THAT(Registered(), IsEmpty());
}

TEST_F(TimerTest, KillByLayerTellsAbsentFromEmptyAndSparesNewTimers) {
    const auto absent = Timer::Create();
    const auto named = Timer::Endless("ui");
    TimerPtr heir;
    // Killing this timer makes heir in the same layer while the kill is under way, and heir must
    // not be caught by it.
    Timer::Endless()->SetOnStateChanged([&](Timer::State, Timer&) { heir = Timer::Endless(); });
    TimerExtension::TryKill(Timer::Endless());
    TimerExtension::TryKill(nullptr);
    Timer::KillTimerByLayer("");
    RunFrames();
    EXPECT_THAT(Registered(), ElementsAre(absent, named, heir));
    Timer::KillTimerByLayer(std::nullopt);
    RunFrames();
    EXPECT_THAT(Registered(), ElementsAre(named, heir));
}

TEST_F(TimerTest, CallbacksMayMakeKillAndReplaceDuringThePass) {
    TimerPtr victim;
    // Replaces itself while it runs and reads its capture afterwards, so the running callback has
    // to outlive its own replacement.
    Timer::UpdateInEveryFrame([&, farewell = std::string(40, 'a')](Timer& timer) {
        timer.SetOnProgressUpdate(Say("b"));
        // The victim comes later in this pass and must not be called any more. The exchange also
        // drops the test's pointer, which leaves the manager to release the timer.
        TimerExtension::TryKill(std::exchange(victim, nullptr));
        for (int i = 0; i < 100; ++i) {
            Timer::DelayActionNextFrame(i == 99 ? Timer::PlainAction(Say("n")) : nullptr);
        }
        trace += farewell.back();
    });
    // What the victim captured makes a timer as the manager lets go of it.
    victim = Timer::UpdateInEveryFrame([will = std::shared_ptr<void>(nullptr, [this](void*) {
                                            // A shared_ptr runs its deleter even for a null
                                            // pointer, as soon as the last copy is gone.
                                            Timer::DelayActionNextFrame(Say("w"));
                                        })](Timer&) { FAIL(); });
    EXPECT_EQ(Frames(3), "a.bnw.b.");
}

TEST_F(TimerTest, ANestedCallRunsTheLatestCallback) {
    const auto timer = Timer::UpdateInEveryFrame([this, depth = 0](Timer& self) mutable {
        if (++depth == 2) {
            self.SetOnProgressUpdate([this, farewell = std::string(40, 'b')](Timer& again) {
                again.SetOnProgressUpdate(nullptr)->SetProgress(0);
                trace += farewell.back();
            });
        }
        self.SetProgress(0);
        // Nested calls share one closure and its depth. The outer call sets 1, the inner one sets
        // 2 and swaps the callback, whose b comes first; then both calls say 2.
        trace += Host::ToString(depth);
    });
    EXPECT_EQ(Frames(2), "b22..");
}

TEST_F(TimerTest, ACapturingCoroutineOutlivesItsTimer) {
    // A lambda coroutine reads its captures from the closure, not from its own frame. For text to
    // be valid two frames later, the closure must live on after its timer has been killed.
    const auto sayLater = [this](char letter) {
        // NOLINTNEXTLINE(cppcoreguidelines-avoid-*): as a game may write it
        return [this, text = std::string(40, letter)](auto&&...) -> Task<> {
            co_await Host::NextFrame();
            co_await Host::NextFrame();
            trace += text.back();
        };
    };
    Timer::DelayAction(0, sayLater('d'));
    Timer::Tween(0, sayLater('t'));
    Timer::EndlessRepeat(1, sayLater('r'));
    Timer::UpdateInEveryFrame([this, say = std::string(40, 'p')](Timer& timer) -> Task<> {  // NOLINT(*-avoid-*)
        timer.SetOnProgressUpdate(nullptr);
        co_await Host::NextFrame();
        trace += say.back();
    });
    Timer::Endless()->SetOnStateChanged(sayLater('s'));
    RunFrames(1, 1);
    Timer::KillTimerByLayer("");
    RunFrames(3, 1);
    std::ranges::sort(trace);
    EXPECT_EQ(trace, "dprst");
}

TEST_F(TimerTest, ASetterMayReleaseTheTimersLastOwner) {
    const auto check = [this](auto setter) {
        TimerPtr kept = Timer::Create();
        // After the kill and a frame, kept is the one owner. The setter stores it in the timer's
        // own callback, and clearing that callback drops it while the setter still runs, so the
        // returned pointer must keep the timer alive.
        Timer& timer = *kept;
        TimerExtension::TryKill(kept);
        RunFrames();
        (timer.*setter)([kept = std::move(kept)](auto&&...) {});
        EXPECT_EQ((timer.*setter)(nullptr).use_count(), 1);
    };
    check(&Timer::SetOnStateChanged);
    check(&Timer::SetOnProgressUpdate);
    check(&Timer::SetOnRepeatChanged);
    check(&Timer::SetOnComplete);
}

TEST_F(TimerTest, AnExceptionEndsOnlyThatFramesPass) {
    Timer::UpdateInEveryFrame([](Timer& timer) {
        TimerExtension::TryKill(timer.shared_from_this());
        throw Host::Error("failed");
    });
    const auto later = Timer::UpdateInEveryFrame(Say("a"));
    // The throw in frame 1 cuts the pass short before the second timer, which first speaks in
    // frame 2. The kill made before the throw still counts.
    EXPECT_EQ(Frames(2), ".a.");
    EXPECT_THAT(log.Exceptions(), ElementsAre("failed"));
    EXPECT_THAT(Registered(), ElementsAre(later));
}

TEST_F(TimerTest, TimeOutOfFocusCountsOnceForTimersThatAskForIt) {
    const auto stopwatch = Timer::Endless();
    const auto paused = Timer::Endless("", false);
    Timer::Repeat(60, 1, Say("never"));
    Timer::Repeat(60, 1, Say("r"))->SetIsCountSleepTime(true);
    engine->SetFocus(true);
    EXPECT_EQ(stopwatch->TimeElapsed(), 0);

    engine->SetFocus(false);
    Host::WallClock::Advance(100s);
    engine->SetFocus(true);
    engine->SetFocus(true);
    EXPECT_NEAR(stopwatch->TimeElapsed(), 100, 10);

    engine->SetFocus(false);
    Host::WallClock::Advance(-100s);
    engine->SetFocus(true);
    EXPECT_NEAR(stopwatch->TimeElapsed(), 100, 10) << "a clock that is set back takes nothing away";
    EXPECT_EQ(paused->TimeElapsed(), 0);
    // No frame has run, so the regained focus itself ticks the timers. 100 seconds span many
    // intervals, yet r is said once.
    EXPECT_EQ(trace, "r");
}

TEST_F(TimerTest, AwaitingGivesTheFirstEnd) {
    const auto completing = Timer::DelayAction(1)->SetOnStateChanged(SayState());
    const auto endless = Timer::Endless();
    // Awaiting takes the place of the state callback, which is why SayState leaves no trace below.
    const auto completion = Await(completing);
    const auto kill = Await(endless);
    endless->Pause();
    EXPECT_EQ(Finish(completion), Completed);
    EXPECT_FALSE(kill.IsDone());
    TimerExtension::TryKill(endless);
    EXPECT_EQ(kill.Result(), Killed);
    EXPECT_EQ(trace, "");

    const auto completed = Timer::Create();
    completed->SetCurrentState(Completed);
    EXPECT_EQ(Await(completed).Result(), Completed);
    // This timer completed and was then killed automatically: the earlier wait got the first end,
    // a late one gets the final state.
    EXPECT_EQ(Await(completing).Result(), Killed);
    EXPECT_EQ(Await(nullptr).Result(), Killed);
}

TEST_F(TimerTest, DescribesItself) {
    Timer::DelayAction(4, {}, "ui")->SetName("fade");
    const auto traced = Timer::Create()->SetIsEndless(true);
    traced->EnableCallStack();
    RunFrames(1, 1);
    EXPECT_THAT(TimerManager::Instance()->ToString(),
                testing::MatchesRegex(" fade ui Running 0\\.25\n[0-9]{2}_[0-9]{2}_[0-9]{2}   Idle 0"));
    const auto elsewhere = Timer::Create();
    elsewhere->EnableCallStack();
    EXPECT_THAT(traced->CallStack(), testing::Optional(testing::Ne(elsewhere->CallStack().value())));
}

TEST_F(TimerTest, ATimerMayOutliveItsManagerAndTheEngine) {
    const auto timer = Timer::Endless();
    Host::DestroyImmediate(TimerManager::Instance());
    Timer::DelayActionNextFrame(Say("n"));
    EXPECT_EQ(Frames(1), "n.");
    engine.reset();
    TimerExtension::TryKill(timer);
    EXPECT_EQ(timer->CurrentState(), Killed);
}

TEST_F(TimerTest, ThePassAllocatesNothing) {
    int calls = 0;
    // Copying the closure copies bulk and so allocates, which would expose a pass that copies
    // callbacks.
    const auto count = [&, bulk = std::string(100, ' ')](auto&&...) { ++calls; };
    for (int i = 0; i < 100; ++i) {
        Timer::Repeat(2, 1, count, count)->SetOnProgressUpdate(count);
    }
    RunFrames(1, 1);
    EXPECT_EQ(Support::CountAllocations([&] { RunFrames(2, 1); }), 0u);
    // Each timer reports progress in three ticks, repeats twice and completes once: 6 calls, 600
    // for the hundred.
    EXPECT_EQ(calls, 600);
    EXPECT_THAT(Registered(), IsEmpty());
}

}  // namespace
}  // namespace QuorCommon
