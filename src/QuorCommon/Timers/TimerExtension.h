#pragma once

#include "Host/Engine/Task.h"
#include "QuorCommon/Timers/Timer.h"

namespace QuorCommon {

/// Operations on a timer that may be absent.
class TimerExtension {
public:
    static bool IsRunning(const TimerPtr& timer) { return timer && timer->CurrentState() == Timer::State::Running; }

    /// Kills the timer unless it is killed already. It needs no engine, so a destructor may call it.
    static void TryKill(const TimerPtr& timer);

    /// The state in which the timer first ends, `Completed` or `Killed`. This replaces its state-changed callback.
    /// A timer that has ended gives its state at once, and an absent one `Killed`.
    static Task<Timer::State> GetAwaiter(const TimerPtr& timer);
};

/// `co_await Timer::DelayAction(2)`.
inline auto operator co_await(const TimerPtr& timer) {
    return TimerExtension::GetAwaiter(timer).operator co_await();
}

}  // namespace QuorCommon
