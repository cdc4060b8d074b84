#pragma once

#include <concepts>
#include <utility>

#include "Host/Engine/Scheduler.h"
#include "Host/System/ScopeExit.h"

namespace Host {

/// What the running code works for, such as one login of the game. A task takes it from the code that starts it and
/// has it again whenever it resumes, whoever resumes it: so everything that a task awaits or calls works for the same
/// thing, at any depth and after any wait. Code that runs for no task (a frame's callbacks, an engine message) works
/// for nothing, which is 0.
///
/// The value is a number that Host does not read: the library that sets it gives it its meaning.
class TaskContext {
public:
    static TaskContextValue Current();

    /// Calls `start` working for `context`, and the tasks that begin during the call work for it to their end. Once
    /// the call has returned or raised, the caller works for what it did before. Keep such a call synchronous: a
    /// coroutine that awaits inside `start` works for it only until it suspends.
    template <std::invocable Start>
    static decltype(auto) Run(TaskContextValue context, Start&& start) {
        const ScopeExit restore([before = Set(context)] { Set(before); });
        return std::forward<Start>(start)();
    }

private:
    /// Gives what the running code worked for before.
    static TaskContextValue Set(TaskContextValue context);
};

}  // namespace Host
