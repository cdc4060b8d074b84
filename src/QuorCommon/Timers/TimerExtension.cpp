/*
 * Kills timers and lets a coroutine wait for one to end.
 */
#include "QuorCommon/Timers/TimerExtension.h"

namespace QuorCommon {
namespace {

bool IsEnd(Timer::State state) {
    return state == Timer::State::Killed || state == Timer::State::Completed;
}

}  // namespace

void TimerExtension::TryKill(const TimerPtr& timer) {
    if (timer) {
        timer->TryKill();
    }
}

Task<Timer::State> TimerExtension::GetAwaiter(const TimerPtr& timer) {
    // A null timer counts as killed, so past this check the timer can be used without another
    // test.
    if (const auto state = timer ? timer->CurrentState() : Timer::State::Killed; IsEnd(state)) {
        return Host::CompletedTask(state);
    }
    const Host::TaskSource<Timer::State> end;
    // The callback holds its own copy of the task source, which outlives this function.
    timer->SetOnStateChanged([end](Timer::State state, Timer&) {
        if (IsEnd(state)) {
            end.SetResult(state);
        }
    });
    return end.GetTask();
}

}  // namespace QuorCommon
